# The page scanner, the checks and the findings of a check.
list(APPEND TRAMELLE_VALIDATOR_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/byteset.h
  ${CMAKE_CURRENT_LIST_DIR}/checklookup.cpp ${CMAKE_CURRENT_LIST_DIR}/checklookup.h
  ${CMAKE_CURRENT_LIST_DIR}/checkrun.h
  ${CMAKE_CURRENT_LIST_DIR}/checks.cpp ${CMAKE_CURRENT_LIST_DIR}/checks.h
  ${CMAKE_CURRENT_LIST_DIR}/checks_entities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/checks_opening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/findings.cpp ${CMAKE_CURRENT_LIST_DIR}/findings.h
  ${CMAKE_CURRENT_LIST_DIR}/opentags.cpp ${CMAKE_CURRENT_LIST_DIR}/opentags.h
  ${CMAKE_CURRENT_LIST_DIR}/pagetext.cpp ${CMAKE_CURRENT_LIST_DIR}/pagetext.h
  ${CMAKE_CURRENT_LIST_DIR}/reporter.cpp ${CMAKE_CURRENT_LIST_DIR}/reporter.h
  ${CMAKE_CURRENT_LIST_DIR}/scanner.cpp ${CMAKE_CURRENT_LIST_DIR}/scanner.h
  ${CMAKE_CURRENT_LIST_DIR}/tagwords.cpp ${CMAKE_CURRENT_LIST_DIR}/tagwords.h
  ${CMAKE_CURRENT_LIST_DIR}/valuetypes.cpp ${CMAKE_CURRENT_LIST_DIR}/valuetypes.h)
