# The HTML Configuration: store, binary file, its image as a check reads it, text form, boxed loads
# and saves, and the tramellehtml-cfg tool run as a real process.
tramelle_gtest(validator_cfg_tests
  ${CMAKE_CURRENT_LIST_DIR}/cfg_testfiles.h
  ${CMAKE_CURRENT_LIST_DIR}/cfg_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cfg_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cfg_image_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cfg_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cfg_boxes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cfg_tool_test.cpp)
target_link_libraries(validator_cfg_tests PRIVATE tramellehtml_core)
target_compile_definitions(validator_cfg_tests PRIVATE TRAMELLEHTML_CFG="$<TARGET_FILE:tramellehtml-cfg>")
add_dependencies(validator_cfg_tests tramellehtml-cfg)
