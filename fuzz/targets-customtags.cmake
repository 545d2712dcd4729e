# The custom tags' files: the tree file "index.dat", the tag texts and the names that become file
# names. Their reader is built here on its own, as the fuzzing build has no editor.
add_library(tramelle_customtags_fuzzed STATIC ${CMAKE_SOURCE_DIR}/editor/customtags/tagfiles.cpp)
target_include_directories(tramelle_customtags_fuzzed PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/editor)
target_link_libraries(tramelle_customtags_fuzzed PUBLIC tramelle_platform_core)

tramelle_fuzzer(tree_file_fuzzer ${CMAKE_CURRENT_LIST_DIR}/tree_file_fuzzer.cpp)
target_link_libraries(tree_file_fuzzer PRIVATE tramelle_customtags_fuzzed)
