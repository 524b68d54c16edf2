# Characters named like objects of the editor or like parts of another figure stand on
# the scene and come back after a restart, on a phone, a tall phone and a tablet.
game_autopilot_test(escena_nombres escena_nombres.txt 0 ARGS --scene Editor)
game_autopilot_test(escena_nombres_alto escena_nombres.txt 0 ARGS --scene Editor --screen 1080x2400)
# The tablet's scene stands its figures smaller: a move of 330 to the left would reach the
# trash can there, so the figures move 220 aside.
set(nombres_fuente ${CMAKE_CURRENT_SOURCE_DIR}/game/escena_nombres.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${nombres_fuente})
file(READ ${nombres_fuente} nombres_texto)
string(REPLACE "/cuerpo -330 0" "/cuerpo -220 0" nombres_tableta "${nombres_texto}")
string(REPLACE "/cuerpo 330 0" "/cuerpo 220 0" nombres_tableta "${nombres_tableta}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/game/escena_nombres_tableta.txt "${nombres_tableta}")
game_autopilot_test(escena_nombres_tableta ${CMAKE_CURRENT_BINARY_DIR}/game/escena_nombres_tableta.txt 0
  ARGS --scene Editor --screen 1536x2048)
