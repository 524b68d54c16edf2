# Character files dropped onto the window: one with unknown items left off and named, a
# picture and a later format refused, at phone, tablet and tall-phone sizes.
game_autopilot_test(archivo_soltar archivo_soltar.txt 0 ARGS --scene Editor)
game_autopilot_test(archivo_soltar_tableta archivo_soltar.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(archivo_soltar_alto archivo_soltar.txt 0 ARGS --scene Editor --screen 1080x2400)
