# Runs one autopilot script against the built game in a fresh folder and checks its exit
# status (and, for scripts that must fail, the message on standard error).
#   -DLIRABELLE=path -DSCRIPT=path -DASSETS=dir -DWORK=dir -DEXPECT=status
#   [-DMESSAGE=text] [-DARGS=extra|arguments] [-DSKIN=generated resource store]
# With SKIN, the test store is copied and given the skin sheet and look file of the
# generated store, so that the controls wear the game's skin in screenshots.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/gallery")
if(DEFINED SKIN AND EXISTS "${SKIN}/Sprites/ui/skin.png" AND EXISTS "${SKIN}/Data/skin.xml")
  file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
  file(COPY "${SKIN}/Sprites/ui/skin.png" "${SKIN}/Sprites/ui/skin.xml" DESTINATION "${WORK}/assets/Sprites/ui")
  file(COPY "${SKIN}/Data/skin.xml" DESTINATION "${WORK}/assets/Data")
  set(ASSETS "${WORK}/assets")
endif()
execute_process(
  COMMAND "${LIRABELLE}" --headless --script "${SCRIPT}" --assets "${ASSETS}"
          --data-dir "${WORK}/data" --gallery-dir "${WORK}/gallery" ${ARGS}
  WORKING_DIRECTORY "${WORK}/gallery"
  RESULT_VARIABLE status
  ERROR_VARIABLE err
  OUTPUT_VARIABLE out
  TIMEOUT 300)
if(NOT "${status}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\n${err}")
endif()
if(DEFINED MESSAGE AND NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "standard error lacks \"${MESSAGE}\":\n${err}")
endif()
message(STATUS "exit status ${status} as expected")
