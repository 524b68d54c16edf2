# Sharing writes the scene picture to the share file in the data folder and hands it on,
# at phone, tablet and tall-phone sizes, each picture the top of that screen.
game_autopilot_test(imagenes_compartir imagenes_compartir.txt 0 ARGS --scene Editor
  VALUES CAPTURA=1080x1421)
game_autopilot_test(imagenes_compartir_tableta imagenes_compartir.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES CAPTURA=1536x1516)
game_autopilot_test(imagenes_compartir_alta imagenes_compartir.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES CAPTURA=1080x1776)
