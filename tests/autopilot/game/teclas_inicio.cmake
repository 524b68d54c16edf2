# The start screen: Escape closes its menu and the other game's panel, and nothing else;
# the menu button's tooltip.
game_autopilot_test(teclas_inicio teclas_inicio.txt 0)
game_autopilot_test(teclas_inicio_tableta teclas_inicio.txt 0 ARGS --screen 1536x2048)
game_autopilot_test(teclas_inicio_alto teclas_inicio.txt 0 ARGS --screen 1080x2400)
