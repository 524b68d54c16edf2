# A GIF recorded on the scene of characters while a figure is dragged, saved into the
# gallery's album and checked with a second decoder, at phone, tablet and tall-phone sizes.
game_autopilot_test(grabar_escena grabar_escena.txt 0 ARGS --scene Editor)
game_autopilot_test(grabar_escena_tableta grabar_escena.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(grabar_escena_alto grabar_escena.txt 0 ARGS --scene Editor --screen 1080x2400)
# Each recorded GIF read back by a second decoder.
foreach(size grabar_escena grabar_escena_tableta grabar_escena_alto)
  add_test(NAME autopilot_${size}_gif
           COMMAND ${CMAKE_COMMAND} -DGIF=${CMAKE_CURRENT_BINARY_DIR}/work/${size}/gallery/lirabelle_20240101_120000_1.gif
                   -DFPS=15 -DSECONDS=4 -P ${CMAKE_CURRENT_SOURCE_DIR}/comprobar_gif.cmake)
  set_tests_properties(autopilot_${size}_gif PROPERTIES DEPENDS autopilot_${size} LABELS "autopilot;game")
endforeach()
