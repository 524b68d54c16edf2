# The shop's reward dialog, message dialog and chest in Arabic, at phone and tablet size.
game_autopilot_test(tienda_arabe tienda_arabe.txt 0 ARGS --scene Editor)
game_autopilot_test(tienda_arabe_tableta tienda_arabe.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(tienda_arabe_alta tienda_arabe.txt 0 ARGS --scene Editor --screen 1080x2400)
