# The validator's options dialog and HTML Configuration editor, driven through their real widgets.
tramelle_qtest(validator_dialogs_options_tests
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_testing.h
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_options_test.cpp)
target_link_libraries(validator_dialogs_options_tests PRIVATE tramellehtml_dialogs)
add_dependencies(validator_dialogs_options_tests tramelle_resources tramellehtml-gui)
target_compile_definitions(validator_dialogs_options_tests PRIVATE
  TRAMELLEHTML_GUI_MODULE="$<TARGET_FILE:tramellehtml-gui>")
tramelle_qtest(validator_dialogs_editor_tests
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_testing.h
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_editor_test.cpp)
target_link_libraries(validator_dialogs_editor_tests PRIVATE tramellehtml_dialogs)
add_dependencies(validator_dialogs_editor_tests tramelle_resources)
