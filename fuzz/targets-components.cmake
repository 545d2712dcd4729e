# The reader of JavaScript component files (".jck"), which users exchange and download. Its
# sources are built here on their own, as the fuzzing build has no editor.
add_library(tramelle_components_fuzzed STATIC
  ${CMAKE_SOURCE_DIR}/editor/components/javascript.cpp
  ${CMAKE_SOURCE_DIR}/editor/components/stylesheet.cpp)
target_include_directories(tramelle_components_fuzzed PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/editor)
target_link_libraries(tramelle_components_fuzzed PUBLIC tramelle_platform_core Qt6::Gui)

tramelle_fuzzer(jck_read_fuzzer ${CMAKE_CURRENT_LIST_DIR}/jck_read_fuzzer.cpp)
target_link_libraries(jck_read_fuzzer PRIVATE tramelle_components_fuzzed)
