# The page check on arbitrary page bytes.
tramelle_fuzzer(check_page_fuzzer ${CMAKE_CURRENT_LIST_DIR}/check_page_fuzzer.cpp)
target_link_libraries(check_page_fuzzer PRIVATE tramellehtml_app)
target_compile_definitions(check_page_fuzzer PRIVATE
  SHIPPED_CONFIGURATION="${TRAMELLE_SHARE_DIR}/home/syntaxe/tramellehtml.cfg")
if(TARGET tramellehtml_configuration)
  add_dependencies(check_page_fuzzer tramellehtml_configuration)
endif()
