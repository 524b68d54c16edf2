# Runs one autopilot script against the built game in a fresh folder and checks its exit
# status (and, for scripts that must fail, the message on standard error).
#   -DLIRABELLE=path -DSCRIPT=path -DASSETS=dir -DWORK=dir -DEXPECT=status
#   [-DMESSAGE=text] [-DARGS=extra|arguments] [-DSKIN=generated resource store]
#   [-DDATA_FOLDERS=dir|dir] [-DPREFS=file -DPREFS_TOOL=lirabelle-prefs]
#   [-DVALUES=NAME=value|NAME=value]
# With PREFS, each line "COMMAND KEY VALUE" of the file (set-text, set-int, set-float; the
# value is the rest of the line; "#" lines are notes) is written to the store of the data
# folder with the prefs tool before the game starts, as a store left by an earlier run.
# With SKIN or DATA_FOLDERS, the resource store is made afresh in the work folder: ASSETS
# copied, then the skin sheet, look file and logo of the generated store (so that the controls
# wear the game's skin in screenshots), then each of those folders into its Data folder.
# With VALUES, the script is one of a table (one script run at several screen sizes, each
# with the values that hold on that screen): every @NAME@ in it is replaced by its value,
# and a placeholder left over is an error, so no check is silently dropped at one size. The
# filled-in script is run from the work folder, with the pictures beside the original
# copied next to it for its pick lines.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/gallery")
if(DEFINED VALUES)
  file(READ "${SCRIPT}" script_text)
  string(REPLACE "|" ";" VALUES "${VALUES}")
  foreach(pair IN LISTS VALUES)
    if(NOT pair MATCHES "^([A-Z_0-9]+)=(.*)$")
      message(FATAL_ERROR "VALUES: \"${pair}\" is not NAME=value")
    endif()
    set(value_name "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    string(FIND "${script_text}" "@${value_name}@" used)
    if(used EQUAL -1)
      message(FATAL_ERROR "${SCRIPT}: VALUES gives ${value_name}, which the script never uses")
    endif()
    string(REPLACE "@${value_name}@" "${value}" script_text "${script_text}")
  endforeach()
  if(script_text MATCHES "@([A-Z_0-9]+)@")
    message(FATAL_ERROR "${SCRIPT}: no value for @${CMAKE_MATCH_1}@ in VALUES")
  endif()
  get_filename_component(script_name "${SCRIPT}" NAME)
  get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
  file(GLOB beside "${script_dir}/*.png" "${script_dir}/*.jpg")
  if(beside)
    file(COPY ${beside} DESTINATION "${WORK}")
  endif()
  file(WRITE "${WORK}/${script_name}" "${script_text}")
  set(SCRIPT "${WORK}/${script_name}")
endif()
set(with_skin FALSE)
if(DEFINED SKIN AND EXISTS "${SKIN}/Sprites/ui/skin.png" AND EXISTS "${SKIN}/Data/skin.xml")
  set(with_skin TRUE)
endif()
if(with_skin OR DATA_FOLDERS)
  file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
  file(MAKE_DIRECTORY "${WORK}/assets/Data")
  if(with_skin)
    file(COPY "${SKIN}/Sprites/ui/skin.png" "${SKIN}/Sprites/ui/skin.xml" DESTINATION "${WORK}/assets/Sprites/ui")
    file(COPY "${SKIN}/Data/skin.xml" DESTINATION "${WORK}/assets/Data")
    # The logo the house-ad card shows.
    if(EXISTS "${SKIN}/Sprites/ui/logo.png")
      file(COPY "${SKIN}/Sprites/ui/logo.png" "${SKIN}/Sprites/ui/logo.xml" DESTINATION "${WORK}/assets/Sprites/ui")
    endif()
  endif()
  string(REPLACE "|" ";" DATA_FOLDERS "${DATA_FOLDERS}")
  foreach(folder ${DATA_FOLDERS})
    file(COPY "${folder}" DESTINATION "${WORK}/assets/Data")
  endforeach()
  set(ASSETS "${WORK}/assets")
endif()
if(DEFINED PREFS)
  file(STRINGS "${PREFS}" pref_lines ENCODING UTF-8)
  foreach(line IN LISTS pref_lines)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([a-z-]+) ([^ ]+) (.*)$")
      message(FATAL_ERROR "${PREFS}: a line is not \"COMMAND KEY VALUE\": ${line}")
    endif()
    execute_process(
      COMMAND "${PREFS_TOOL}" --data-dir "${WORK}/data" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}"
      RESULT_VARIABLE pref_status ERROR_VARIABLE pref_err)
    if(NOT pref_status EQUAL 0)
      message(FATAL_ERROR "${PREFS}: the prefs tool failed on \"${line}\": ${pref_err}")
    endif()
  endforeach()
endif()
execute_process(
  COMMAND "${LIRABELLE}" --headless --script "${SCRIPT}" --assets "${ASSETS}"
          --data-dir "${WORK}/data" --gallery-dir "${WORK}/gallery" ${ARGS}
  WORKING_DIRECTORY "${WORK}/gallery"
  RESULT_VARIABLE status
  ERROR_VARIABLE err
  OUTPUT_VARIABLE out
  TIMEOUT 300)
# In a sanitizer build a report fails the script whatever its status (a script that must
# fail could otherwise end with the status it expects).
if(err MATCHES "ERROR: (Address|Leak)Sanitizer|WARNING: ThreadSanitizer|: runtime error: ")
  message(FATAL_ERROR "a sanitizer reported a fault (exit status ${status}):\n${err}")
endif()
if(NOT "${status}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\n${err}")
endif()
if(DEFINED MESSAGE AND NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "standard error lacks \"${MESSAGE}\":\n${err}")
endif()
message(STATUS "exit status ${status} as expected")
