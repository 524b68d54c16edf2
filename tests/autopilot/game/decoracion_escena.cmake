# Decorating the scene from the item panel and finding everything again after a restart,
# at phone, tablet and tall-phone sizes: one script, with the places and drags that differ
# between the sizes given for each. The script goes to the scene of characters, chooses
# the decoration categories (sticker, comida, texto, fondo, piso) with their category
# buttons and presses the item browser's buttons.
game_autopilot_test(decoracion_escena decoracion_escena.txt 0 ARGS --scene Editor
  VALUES PANTALLA=telefono TEXTO_DY=150 TEXTO_X=440 TEXTO_Y=1310 COMIDA_DY=560 PEGATINA_X=-300)
# The tablet's canvas is 1080 x 1440 and drawn at 1536 / 1080, which leaves the stored
# places a rounding step off: the box at 440, 970 and the sticker at -300.
game_autopilot_test(decoracion_escena_tableta decoracion_escena.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES PANTALLA=tableta TEXTO_DY=100 TEXTO_X=439.99997 TEXTO_Y=969.99994 COMIDA_DY=470 PEGATINA_X=-300.00006)
game_autopilot_test(decoracion_escena_alta decoracion_escena.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES PANTALLA=alta TEXTO_DY=150 TEXTO_X=440 TEXTO_Y=1550 COMIDA_DY=800 PEGATINA_X=-300)
