# The avatar picture of a saved character from its card, at phone, tablet and tall-phone
# sizes: each size's picture is twice the example's size on that screen (1.1175, 1.0752 and
# 1.35 pixels to a figure unit: 2 x the character area's 0.745, 0.54 x 1.4222 and 0.9 times
# the body view's 0.75, 0.7 and 0.75), its visible 1203 units tall, with a clear margin of
# 4 % of its larger side (MARGEN pixels) on every side.
game_autopilot_test(avatar_telefono avatar.txt 0 ARGS --scene Editor PREFS avatar_almacen.txt
  VALUES PANTALLA=telefono ANCHO=851 ALTO=1452 MARGEN=54 DERECHA=797 ABAJO=1398)
game_autopilot_test(avatar_tableta avatar.txt 0 ARGS --scene Editor --screen 1536x2048 PREFS avatar_almacen.txt
  VALUES PANTALLA=tableta ANCHO=819 ALTO=1397 MARGEN=52 DERECHA=767 ABAJO=1345)
game_autopilot_test(avatar_alta avatar.txt 0 ARGS --scene Editor --screen 1080x2400 PREFS avatar_almacen.txt
  VALUES PANTALLA=alta ANCHO=1027 ALTO=1754 MARGEN=65 DERECHA=962 ABAJO=1689)
