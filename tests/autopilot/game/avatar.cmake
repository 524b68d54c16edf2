# The avatar picture of a saved character from its card, at phone, tablet and tall-phone
# sizes: each size's picture is twice the figure's size on that screen.
game_autopilot_test(avatar_telefono avatar.txt 0 ARGS --scene Editor PREFS avatar_almacen.txt
  VALUES PANTALLA=telefono ANCHO=1 ALTO=1)
