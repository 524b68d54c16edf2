# Icon-only buttons show their words when the mouse rests on them.
game_autopilot_test(teclas_ayuda teclas_ayuda.txt 0 ARGS --scene Editor)
game_autopilot_test(teclas_ayuda_tableta teclas_ayuda.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(teclas_ayuda_alto teclas_ayuda.txt 0 ARGS --scene Editor --screen 1080x2400)
