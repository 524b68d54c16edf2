# A gallery photo becomes the scene background, scaled to 1080 on its longer side, and is
# kept in the data folder; a file that is no picture changes nothing and is told. At
# phone, tablet and tall-phone sizes: the kept photo is the same on every screen.
game_autopilot_test(imagenes_fondo imagenes_fondo.txt 0 ARGS --scene Editor)
game_autopilot_test(imagenes_fondo_tableta imagenes_fondo.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(imagenes_fondo_alta imagenes_fondo.txt 0 ARGS --scene Editor --screen 1080x2400)
