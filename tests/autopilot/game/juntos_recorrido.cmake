# The newer habits played together at the three portrait and the three landscape sizes,
# each turning the window to the other shape and back. The avatar picture keeps its rule
# in landscape: twice the editor's figure, whose body view there is 0.7 at scale 1 on a
# canvas 1440 units tall (1.05 pixels to a unit on a screen 1080 pixels tall, 1.4933 on
# one 1536 tall), against 1.1175, 1.0752 and 1.35 on the portrait screens.
game_autopilot_test(juntos_recorrido_telefono juntos_recorrido.txt 0 ARGS --scene Editor
  VALUES PANTALLA=telefono VENTANA=1080x1920 OTRA=1920x1080 AVATAR=595x1401)
game_autopilot_test(juntos_recorrido_tableta juntos_recorrido.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES PANTALLA=tableta VENTANA=1536x2048 OTRA=2048x1536 AVATAR=572x1347)
game_autopilot_test(juntos_recorrido_alto juntos_recorrido.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES PANTALLA=alto VENTANA=1080x2400 OTRA=2400x1080 AVATAR=719x1692)
game_autopilot_test(juntos_recorrido_1920x1080 juntos_recorrido.txt 0 ARGS --scene Editor --screen 1920x1080
  VALUES PANTALLA=1920x1080 VENTANA=1920x1080 OTRA=1080x1920 AVATAR=559x1316)
game_autopilot_test(juntos_recorrido_2048x1536 juntos_recorrido.txt 0 ARGS --scene Editor --screen 2048x1536
  VALUES PANTALLA=2048x1536 VENTANA=2048x1536 OTRA=1536x2048 AVATAR=794x1870)
game_autopilot_test(juntos_recorrido_2400x1080 juntos_recorrido.txt 0 ARGS --scene Editor --screen 2400x1080
  VALUES PANTALLA=2400x1080 VENTANA=2400x1080 OTRA=1080x2400 AVATAR=559x1316)
