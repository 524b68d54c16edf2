# A gallery photo becomes the scene background, scaled to 1080 on its longer side, and is
# kept in the data folder; a file that is no picture changes nothing and is told.
game_autopilot_test(imagenes_fondo imagenes_fondo.txt 0 ARGS --scene Editor)
