# The shipped HTML Configuration, compiled by the build, checked against the W3C HTML 4.01 DTDs it
# was derived from.
if(TARGET tramellehtml_configuration)
  tramelle_gtest(validator_data_tests ${CMAKE_CURRENT_LIST_DIR}/data_config_test.cpp)
  target_link_libraries(validator_data_tests PRIVATE tramellehtml_core)
  target_compile_definitions(validator_data_tests PRIVATE
    TRAMELLE_SHIPPED_CFG="${TRAMELLE_SHARE_DIR}/home/syntaxe/tramellehtml.cfg"
    TRAMELLE_HTML401_DTD_DIR="/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-html401-19991224")
  add_dependencies(validator_data_tests tramellehtml_configuration)
endif()
