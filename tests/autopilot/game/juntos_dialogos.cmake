# The import's messages and questions answered with Escape and Return, on a phone, a
# tablet and two landscape screens. The files dropped are the ones beside the script.
game_autopilot_test(juntos_dialogos_telefono juntos_dialogos.txt 0 ARGS --scene Editor VALUES PANTALLA=telefono CARPETA=${CMAKE_CURRENT_SOURCE_DIR}/game)
game_autopilot_test(juntos_dialogos_tableta juntos_dialogos.txt 0 ARGS --scene Editor --screen 1536x2048 VALUES PANTALLA=tableta CARPETA=${CMAKE_CURRENT_SOURCE_DIR}/game)
game_autopilot_test(juntos_dialogos_1920x1080 juntos_dialogos.txt 0 ARGS --scene Editor --screen 1920x1080 VALUES PANTALLA=1920x1080 CARPETA=${CMAKE_CURRENT_SOURCE_DIR}/game)
game_autopilot_test(juntos_dialogos_2400x1080 juntos_dialogos.txt 0 ARGS --scene Editor --screen 2400x1080 VALUES PANTALLA=2400x1080 CARPETA=${CMAKE_CURRENT_SOURCE_DIR}/game)
