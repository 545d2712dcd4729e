# The page check on a generated 10 MB page (bench/compare-tidy.sh compares whole processes).
add_executable(check_benchmark ${CMAKE_CURRENT_LIST_DIR}/check_benchmark.cpp)
target_link_libraries(check_benchmark PRIVATE tramellehtml_app benchmark::benchmark)
target_compile_definitions(check_benchmark PRIVATE
  SHIPPED_CONFIGURATION="${TRAMELLE_SHARE_DIR}/home/syntaxe/tramellehtml.cfg")
if(TARGET tramellehtml_configuration)
  add_dependencies(check_benchmark tramellehtml_configuration)
endif()
