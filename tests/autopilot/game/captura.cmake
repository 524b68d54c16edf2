# The saved scene picture holds no control, in the editor and on the scene, at phone,
# tablet and tall-phone sizes: one script, with each size's picture (the top of the
# screen) and the bands at its sides where the button rows lie.
game_autopilot_test(captura_telefono captura.txt 0 ARGS --scene Editor
  VALUES PANTALLA=telefono ANCHO=1080 ALTO=1421 BANDA=250 DERECHA=830)
game_autopilot_test(captura_tableta captura.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES PANTALLA=tableta ANCHO=1536 ALTO=1516 BANDA=360 DERECHA=1176)
game_autopilot_test(captura_alta captura.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES PANTALLA=alta ANCHO=1080 ALTO=1776 BANDA=250 DERECHA=830)
