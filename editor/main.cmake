# The editor: a library holding the whole program (tests link it) and the tramelle executable.
find_package(QScintilla REQUIRED)

add_library(tramelle_editor STATIC
  shell/channellistener.cpp shell/channellistener.h
  shell/commands.cpp shell/commands.h
  shell/documents.cpp
  shell/editing.cpp
  shell/filedialogs.cpp shell/filedialogs.h
  shell/finddialogs.cpp shell/finddialogs.h
  shell/mainwindow.cpp shell/mainwindow.h
  shell/pageeditor.cpp shell/pageeditor.h
  shell/pagelexer.cpp shell/pagelexer.h
  shell/pagetext.cpp shell/pagetext.h
  shell/settings.cpp shell/settings.h
  shell/sitepaths.cpp shell/sitepaths.h
  shell/startup.cpp shell/startup.h
  shell/textsearch.cpp shell/textsearch.h
)
include(${CMAKE_CURRENT_LIST_DIR}/wizards/wizards.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/preview/preview.cmake OPTIONAL)
target_include_directories(tramelle_editor PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/editor)
target_link_libraries(tramelle_editor PUBLIC
  tramelle_platform Qt6::Widgets Qt6::PrintSupport Qt6::Network QScintilla::QScintilla)

add_executable(tramelle main.cpp)
target_link_libraries(tramelle PRIVATE tramelle_editor)
add_dependencies(tramelle tramelle_resources)
install(TARGETS tramelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
