# The HTML Configuration: plain data and its binary file (no Qt), then the store, the text form
# and the boxed load and save (Qt).
list(APPEND TRAMELLE_VALIDATOR_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/stores.cpp ${CMAKE_CURRENT_LIST_DIR}/stores.h
  ${CMAKE_CURRENT_LIST_DIR}/cfgcontents.h
  ${CMAKE_CURRENT_LIST_DIR}/cfgfile.cpp ${CMAKE_CURRENT_LIST_DIR}/cfgfile.h
  ${CMAKE_CURRENT_LIST_DIR}/cfgimage.cpp ${CMAKE_CURRENT_LIST_DIR}/cfgimage.h
)
list(APPEND TRAMELLE_VALIDATOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cfgstore.cpp ${CMAKE_CURRENT_LIST_DIR}/cfgstore.h
  ${CMAKE_CURRENT_LIST_DIR}/cfgtext.cpp ${CMAKE_CURRENT_LIST_DIR}/cfgtext.h
  ${CMAKE_CURRENT_LIST_DIR}/cfgboxes.cpp ${CMAKE_CURRENT_LIST_DIR}/cfgboxes.h
)
