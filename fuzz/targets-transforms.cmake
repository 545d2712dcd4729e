# The editor's importers of outside files: RTF and plain text. The editor itself is not built in
# the fuzzing tree, so the target takes the importers' sources directly.
set(TRANSFORMS_DIR ${CMAKE_SOURCE_DIR}/editor/transforms)
tramelle_fuzzer(rtf_import_fuzzer ${CMAKE_CURRENT_LIST_DIR}/rtf_import_fuzzer.cpp
  ${TRANSFORMS_DIR}/pagetransforms.cpp ${TRANSFORMS_DIR}/rtfimport.cpp ${TRANSFORMS_DIR}/textimport.cpp)
target_include_directories(rtf_import_fuzzer PRIVATE ${CMAKE_SOURCE_DIR}/editor)
target_link_libraries(rtf_import_fuzzer PRIVATE tramelle_platform_core)
