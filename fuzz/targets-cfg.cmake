# Readers of outside input: the HTML Configuration file and its text form, and profile files.
tramelle_fuzzer(cfg_load_fuzzer ${CMAKE_CURRENT_LIST_DIR}/cfg_load_fuzzer.cpp)
target_link_libraries(cfg_load_fuzzer PRIVATE tramellehtml_core)
# The same file as the check program reads it in place, against the decoder.
tramelle_fuzzer(cfg_image_fuzzer ${CMAKE_CURRENT_LIST_DIR}/cfg_image_fuzzer.cpp)
target_link_libraries(cfg_image_fuzzer PRIVATE tramellehtml_core)
tramelle_fuzzer(cfg_text_fuzzer ${CMAKE_CURRENT_LIST_DIR}/cfg_text_fuzzer.cpp)
target_link_libraries(cfg_text_fuzzer PRIVATE tramellehtml_core)
tramelle_fuzzer(profile_fuzzer ${CMAKE_CURRENT_LIST_DIR}/profile_fuzzer.cpp)
target_link_libraries(profile_fuzzer PRIVATE tramelle_platform_core)
# The plain registry reader of the check program, against the registry layer.
tramelle_fuzzer(registry_read_fuzzer ${CMAKE_CURRENT_LIST_DIR}/registry_read_fuzzer.cpp)
target_link_libraries(registry_read_fuzzer PRIVATE tramelle_platform_core)
