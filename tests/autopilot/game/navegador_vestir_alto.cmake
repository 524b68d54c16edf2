# The item browser on a tall phone.
game_autopilot_test(navegador_vestir_alto navegador_vestir.txt 0 ARGS --scene Editor --screen 1080x2400)
