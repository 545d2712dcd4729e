# Preview and page checking, part of the editor library.
target_sources(tramelle_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/browserpathdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/browserpathdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/browsersearch.cpp ${CMAKE_CURRENT_LIST_DIR}/browsersearch.h
  ${CMAKE_CURRENT_LIST_DIR}/checkresults.cpp ${CMAKE_CURRENT_LIST_DIR}/checkresults.h
  ${CMAKE_CURRENT_LIST_DIR}/displaylines.cpp ${CMAKE_CURRENT_LIST_DIR}/displaylines.h
  ${CMAKE_CURRENT_LIST_DIR}/externalbrowser.cpp ${CMAKE_CURRENT_LIST_DIR}/externalbrowser.h
  ${CMAKE_CURRENT_LIST_DIR}/pagecheck.cpp ${CMAKE_CURRENT_LIST_DIR}/pagecheck.h
  ${CMAKE_CURRENT_LIST_DIR}/preview.cpp ${CMAKE_CURRENT_LIST_DIR}/preview.h
  ${CMAKE_CURRENT_LIST_DIR}/viewer.cpp ${CMAKE_CURRENT_LIST_DIR}/viewer.h
  ${CMAKE_CURRENT_LIST_DIR}/viewerhistory.cpp ${CMAKE_CURRENT_LIST_DIR}/viewerhistory.h
  ${CMAKE_CURRENT_LIST_DIR}/viewerpanel.cpp ${CMAKE_CURRENT_LIST_DIR}/viewerpanel.h
)

# The embedded web engine is a large package; the editor is built with it only when the system
# has it, and its automatic viewer choice then takes it.
find_package(Qt6 QUIET COMPONENTS WebEngineWidgets)
if(Qt6WebEngineWidgets_FOUND)
  target_sources(tramelle_editor PRIVATE ${CMAKE_CURRENT_LIST_DIR}/webengineviewer.cpp)
  target_link_libraries(tramelle_editor PUBLIC Qt6::WebEngineWidgets)
  target_compile_definitions(tramelle_editor PRIVATE TRAMELLE_WEB_ENGINE)
endif()
