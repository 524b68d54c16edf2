# The scene picture at tablet and tall-phone proportions.
game_autopilot_test(imagenes_tableta imagenes_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(imagenes_alta imagenes_alta.txt 0 ARGS --scene Editor --screen 1080x2400)
