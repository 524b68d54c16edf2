# Saving and the list on a tablet-shaped screen, where a thumbnail is a quarter of 1536
# pixels wide.
set(galeria_fuente ${CMAKE_CURRENT_SOURCE_DIR}/game/galeria_guardar.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${galeria_fuente})
file(READ ${galeria_fuente} galeria_texto)
string(REPLACE ".JPG 270x270" ".JPG 384x384" galeria_texto "${galeria_texto}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/game/galeria_guardar_tableta.txt "${galeria_texto}")
game_autopilot_test(galeria_guardar_tableta ${CMAKE_CURRENT_BINARY_DIR}/game/galeria_guardar_tableta.txt 0
  ARGS --scene Editor --screen 1536x2048)
