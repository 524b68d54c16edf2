# Runs the monkey player on the game in a fresh folder, then checks the data folder with
# lirabelle-comprobar (what the log reported saved is read from the run's log).
#   -DLIRABELLE=path -DCHECKER=path -DASSETS=dir -DRULES=file -DWORK=dir -DSEED=n -DEVENTS=n
#   [-DARGS=extra|arguments]
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/gallery")
file(WRITE "${WORK}/monkey.txt"
  "# The first-run panels are not part of this run.\n"
  "set-pref mostrarTutorial text <?xml version=\"1.0\" encoding=\"utf-16\"?><boolean>false</boolean>\n"
  "restart\n"
  "monkey ${SEED} ${EVENTS} ${RULES}\n")
# A slow machine plays a few events a second: the time limit grows with the run, so that a
# long run ends with its own result rather than the limit's.
math(EXPR limit "1500 + ${EVENTS} / 2")
execute_process(
  COMMAND "${LIRABELLE}" --headless --script "${WORK}/monkey.txt" --assets "${ASSETS}"
          --data-dir "${WORK}/data" --gallery-dir "${WORK}/gallery" --scene Editor ${ARGS}
  WORKING_DIRECTORY "${WORK}/gallery"
  RESULT_VARIABLE status
  OUTPUT_QUIET
  ERROR_FILE "${WORK}/stderr.txt"
  TIMEOUT ${limit})
if(NOT "${status}" STREQUAL "0")
  # The failure names the seed and the last events; the log holds every event.
  file(READ "${WORK}/stderr.txt" err)
  string(FIND "${err}" "monkey seed" at REVERSE)
  if(at LESS 0)
    string(LENGTH "${err}" n)
    math(EXPR at "${n} - 8000")
    if(at LESS 0)
      set(at 0)
    endif()
  endif()
  string(SUBSTRING "${err}" ${at} -1 tail)
  message(FATAL_ERROR "the monkey run ended with ${status} (replay: ${WORK}/monkey.txt; log ${WORK}/data/lirabelle.log)\n${tail}")
endif()
execute_process(
  COMMAND "${CHECKER}" "${WORK}/data" --log "${WORK}/data/lirabelle.log" --pictures "${WORK}/gallery"
  RESULT_VARIABLE check
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT "${check}" STREQUAL "0")
  message(FATAL_ERROR "after the monkey run (seed ${SEED}) the store is not whole:\n${out}")
endif()
message(STATUS "seed ${SEED}: ${EVENTS} events; ${out}")
