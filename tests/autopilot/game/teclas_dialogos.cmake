# Escape closes the topmost dialog or panel, Return confirms, Ctrl+S opens the save dialog.
game_autopilot_test(teclas_dialogos teclas_dialogos.txt 0 ARGS --scene Editor)
game_autopilot_test(teclas_dialogos_tableta teclas_dialogos.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(teclas_dialogos_alto teclas_dialogos.txt 0 ARGS --scene Editor --screen 1080x2400)
