# The validator's options and its message catalogue.
tramelle_gtest(validator_options_tests
  ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.cpp)
target_link_libraries(validator_options_tests PRIVATE tramellehtml_core)
