# The shipped HTML Configuration, compiled by the build: its shape checked against the W3C HTML 4.01
# DTDs it was derived from, and, once tramellehtml is built, the pages under data_pages/ checked by
# the real program with it.
if(TARGET tramellehtml_configuration)
  set(data_test_sources ${CMAKE_CURRENT_LIST_DIR}/data_config_test.cpp)
  if(TARGET tramellehtml)
    list(APPEND data_test_sources ${CMAKE_CURRENT_LIST_DIR}/data_pages_test.cpp)
  endif()
  tramelle_gtest(validator_data_tests ${data_test_sources})
  target_link_libraries(validator_data_tests PRIVATE tramellehtml_core)
  target_compile_definitions(validator_data_tests PRIVATE
    TRAMELLE_SHIPPED_CFG="${TRAMELLE_SHARE_DIR}/home/syntaxe/tramellehtml.cfg"
    TRAMELLE_HTML401_DTD_DIR="/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-html401-19991224"
    TRAMELLE_DATA_PAGES="${CMAKE_CURRENT_LIST_DIR}/data_pages")
  add_dependencies(validator_data_tests tramellehtml_configuration)
  if(TARGET tramellehtml)
    target_compile_definitions(validator_data_tests PRIVATE TRAMELLEHTML_EXE="$<TARGET_FILE:tramellehtml>")
    add_dependencies(validator_data_tests tramellehtml)
  endif()
endif()
