# The whole-page transforms and imports on pages of several megabytes.
add_executable(transforms_benchmark ${CMAKE_CURRENT_LIST_DIR}/transforms_benchmark.cpp)
target_link_libraries(transforms_benchmark PRIVATE tramelle_transforms benchmark::benchmark)
