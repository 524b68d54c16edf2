# The tap effect is on screen after a tap and absent from the scene picture taken then, at
# phone, tablet and tall-phone sizes.
game_autopilot_test(toque_foto toque_foto.txt 0 ARGS --scene Editor)
game_autopilot_test(toque_foto_tableta toque_foto.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(toque_foto_alto toque_foto.txt 0 ARGS --scene Editor --screen 1080x2400)
