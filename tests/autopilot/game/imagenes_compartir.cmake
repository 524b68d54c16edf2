# Sharing writes the scene picture to the share file in the data folder and hands it on.
game_autopilot_test(imagenes_compartir imagenes_compartir.txt 0 ARGS --scene Editor)
