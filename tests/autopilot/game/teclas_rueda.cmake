# The mouse wheel scrolls the strip or list under the pointer, the way its content runs.
game_autopilot_test(teclas_rueda teclas_rueda.txt 0 ARGS --scene Editor)
game_autopilot_test(teclas_rueda_tableta teclas_rueda.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(teclas_rueda_alto teclas_rueda.txt 0 ARGS --scene Editor --screen 1080x2400)
