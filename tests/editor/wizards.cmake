# The page-properties and link wizards: their builders with GoogleTest, their dialogs and
# commands with QtTest on the real main window and editor control.
tramelle_gtest(wizard_markup_test ${CMAKE_CURRENT_LIST_DIR}/wizard_markup_test.cpp)
target_link_libraries(wizard_markup_test PRIVATE tramelle_wizard_markup)

tramelle_qtest(wizard_dialogs_test ${CMAKE_CURRENT_LIST_DIR}/wizard_dialogs_test.cpp)
target_link_libraries(wizard_dialogs_test PRIVATE tramelle_editor)

# Not a test: opens a wizard over the main window for scripts/screenshots-wizards.
add_executable(wizard_screens ${CMAKE_CURRENT_LIST_DIR}/wizard_screens.cpp)
target_link_libraries(wizard_screens PRIVATE tramelle_editor)
