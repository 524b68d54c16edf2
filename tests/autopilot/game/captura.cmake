# The saved scene picture holds no control, in the editor and on the scene, at phone,
# tablet and tall-phone sizes.
game_autopilot_test(captura_telefono captura_telefono.txt 0 ARGS --scene Editor)
game_autopilot_test(captura_tableta captura_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(captura_alta captura_alta.txt 0 ARGS --scene Editor --screen 1080x2400)
