# The markup wizards. Their builders (values in, markup out) form a library of their own that needs
# no widgets; the dialogs and commands are part of the editor library.
add_library(tramelle_wizard_markup STATIC
  ${CMAKE_CURRENT_LIST_DIR}/linkmarkup.cpp ${CMAKE_CURRENT_LIST_DIR}/linkmarkup.h
  ${CMAKE_CURRENT_LIST_DIR}/pagemarkup.cpp ${CMAKE_CURRENT_LIST_DIR}/pagemarkup.h
)
target_include_directories(tramelle_wizard_markup PUBLIC ${CMAKE_SOURCE_DIR}/editor)
target_link_libraries(tramelle_wizard_markup PUBLIC Qt6::Gui)

target_link_libraries(tramelle_editor PUBLIC tramelle_wizard_markup)

target_sources(tramelle_editor PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/externallinkdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/externallinkdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/internallinkdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/internallinkdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/pagepropertiesdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/pagepropertiesdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/wizardbuttons.cpp ${CMAKE_CURRENT_LIST_DIR}/wizardbuttons.h
  ${CMAKE_CURRENT_LIST_DIR}/wizards.cpp ${CMAKE_CURRENT_LIST_DIR}/wizards.h
)
