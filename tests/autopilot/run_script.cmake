# Runs one autopilot script against the built game in a fresh folder and checks its exit
# status (and, for scripts that must fail, the message on standard error).
#   -DLIRABELLE=path -DSCRIPT=path -DASSETS=dir -DWORK=dir -DEXPECT=status
#   [-DMESSAGE=text] [-DARGS=extra|arguments] [-DDATA_FOLDERS=dir|dir]
# With DATA_FOLDERS, the resource store is made afresh in the work folder: ASSETS copied,
# then each of those folders copied into its Data folder.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/gallery")
if(DATA_FOLDERS)
  string(REPLACE "|" ";" DATA_FOLDERS "${DATA_FOLDERS}")
  file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
  file(MAKE_DIRECTORY "${WORK}/assets/Data")
  foreach(folder ${DATA_FOLDERS})
    file(COPY "${folder}" DESTINATION "${WORK}/assets/Data")
  endforeach()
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
