# The validator's options and its bilingual message catalogue; the options' registry reading and
# writing needs Qt.
list(APPEND TRAMELLE_VALIDATOR_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.h
  ${CMAKE_CURRENT_LIST_DIR}/catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue.h
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_texts.inc)
list(APPEND TRAMELLE_VALIDATOR_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/options_registry.cpp)
