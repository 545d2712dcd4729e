# Keeps the library non-empty while the pieces arrive.
list(APPEND TRAMELLE_VALIDATOR_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/version.cpp ${CMAKE_CURRENT_LIST_DIR}/version.h)
