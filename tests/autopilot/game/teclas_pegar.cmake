# Ctrl+V and Shift+Insert paste the clipboard into text fields within their limits.
game_autopilot_test(teclas_pegar teclas_pegar.txt 0 ARGS --scene Editor)
game_autopilot_test(teclas_pegar_tableta teclas_pegar.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(teclas_pegar_alto teclas_pegar.txt 0 ARGS --scene Editor --screen 1080x2400)
