# The trash can on the scene of characters takes only a figure the finger drags onto it,
# never one under a tapped button, on a phone, a tall phone and a tablet. The can lies
# at a different height on each; the last drag goes from the figure's body to the can.
game_autopilot_test(escena_papelera escena_papelera.txt 0 ARGS --scene Editor)
set(papelera_fuente ${CMAKE_CURRENT_SOURCE_DIR}/game/escena_papelera.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${papelera_fuente})
file(READ ${papelera_fuente} papelera_texto)
string(REPLACE "personaje_ejemplo/cuerpo 20 180" "personaje_ejemplo/cuerpo 20 420" papelera_alto "${papelera_texto}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/game/escena_papelera_alto.txt "${papelera_alto}")
game_autopilot_test(escena_papelera_alto ${CMAKE_CURRENT_BINARY_DIR}/game/escena_papelera_alto.txt 0
  ARGS --scene Editor --screen 1080x2400)
# The tablet's scene stands its figures smaller, so the can is nearer: a shorter move left.
string(REPLACE "personaje_ejemplo/cuerpo 20 180" "personaje_ejemplo/cuerpo -60 125" papelera_tableta "${papelera_texto}")
string(REPLACE "personaje_ejemplo/cuerpo -440 0" "personaje_ejemplo/cuerpo -300 0" papelera_tableta "${papelera_tableta}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/game/escena_papelera_tableta.txt "${papelera_tableta}")
game_autopilot_test(escena_papelera_tableta ${CMAKE_CURRENT_BINARY_DIR}/game/escena_papelera_tableta.txt 0
  ARGS --scene Editor --screen 1536x2048)
