# The site tools on a generated site of 5,000 pages and 20,000 links.
add_executable(site_benchmark ${CMAKE_CURRENT_LIST_DIR}/site_benchmark.cpp)
target_link_libraries(site_benchmark PRIVATE tramelle_site_core benchmark::benchmark)
