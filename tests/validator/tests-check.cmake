# Tests of the page check and of tramellehtml's command line.
set(CHECK_TEST_DEFINITIONS
  VALIDATOR="$<TARGET_FILE:tramellehtml>"
  CFG_TOOL="$<TARGET_FILE:tramellehtml-cfg>"
  GOLDEN_DIR="${CMAKE_CURRENT_LIST_DIR}/golden"
  SHIPPED_CONFIGURATION="${TRAMELLE_SHARE_DIR}/home/syntaxe/tramellehtml.cfg")

tramelle_gtest(check_golden_test ${CMAKE_CURRENT_LIST_DIR}/check_golden_test.cpp)
target_link_libraries(check_golden_test PRIVATE Qt6::Core)
target_compile_definitions(check_golden_test PRIVATE ${CHECK_TEST_DEFINITIONS})
add_dependencies(check_golden_test tramellehtml tramellehtml-cfg)
if(TARGET tramellehtml_configuration)
  add_dependencies(check_golden_test tramellehtml_configuration)
endif()

tramelle_gtest(check_app_test ${CMAKE_CURRENT_LIST_DIR}/check_app_test.cpp)
target_link_libraries(check_app_test PRIVATE tramellehtml_app Qt6::Network)
target_compile_definitions(check_app_test PRIVATE ${CHECK_TEST_DEFINITIONS})
add_dependencies(check_app_test tramellehtml)
if(TARGET tramellehtml_configuration)
  add_dependencies(check_app_test tramellehtml_configuration)
endif()

tramelle_gtest(check_engine_test ${CMAKE_CURRENT_LIST_DIR}/check_engine_test.cpp)
target_link_libraries(check_engine_test PRIVATE tramellehtml_app)
