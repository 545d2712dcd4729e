# Preview and page checking: their rules with GoogleTest, the viewer, the browsers and the page
# check through the real window offscreen, the page check running the real validator.
tramelle_gtest(preview_logic_test ${CMAKE_CURRENT_LIST_DIR}/preview_logic_test.cpp)
target_link_libraries(preview_logic_test PRIVATE tramelle_editor)

# The window tests run the real validator beside them, with the shipped configuration seeded
# into a temporary program folder.
foreach(test check_window_test check_configuration_test preview_window_test)
  tramelle_qtest(${test} ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp ${CMAKE_CURRENT_LIST_DIR}/preview_fixture.h)
  target_link_libraries(${test} PRIVATE tramelle_editor)
  add_dependencies(${test} tramellehtml tramelle_resources)
  if(TARGET tramellehtml_configuration)
    add_dependencies(${test} tramellehtml_configuration)
  endif()
endforeach()
