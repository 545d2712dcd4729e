# The editor's steps on a big page, on the real window offscreen (medians beside a 10 KB page).
add_executable(editor_steps ${CMAKE_CURRENT_LIST_DIR}/editor_steps.cpp)
target_link_libraries(editor_steps PRIVATE tramelle_preview Qt6::Test)
add_dependencies(editor_steps tramellehtml tramelle_resources tramellehtml_configuration)
