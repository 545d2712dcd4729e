# The site tools' readers of outside input: the link scanners on any page and the site list
# "sites.dat". Their sources are built here on their own, as the fuzzing build has no editor.
add_library(tramelle_site_fuzzed STATIC
  ${CMAKE_SOURCE_DIR}/editor/site/linkscan.cpp
  ${CMAKE_SOURCE_DIR}/editor/site/pageanalysis.cpp
  ${CMAKE_SOURCE_DIR}/editor/site/sitetable.cpp)
target_include_directories(tramelle_site_fuzzed PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/editor)
target_link_libraries(tramelle_site_fuzzed PUBLIC tramelle_platform_core)

tramelle_fuzzer(link_scan_fuzzer ${CMAKE_CURRENT_LIST_DIR}/link_scan_fuzzer.cpp)
target_link_libraries(link_scan_fuzzer PRIVATE tramelle_site_fuzzed)
tramelle_fuzzer(sites_dat_fuzzer ${CMAKE_CURRENT_LIST_DIR}/sites_dat_fuzzer.cpp)
target_link_libraries(sites_dat_fuzzer PRIVATE tramelle_site_fuzzed)
