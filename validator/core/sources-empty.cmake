# The validator's version text.
list(APPEND TRAMELLE_VALIDATOR_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/version.h)
