# The item browser on the real editor at phone proportions.
game_autopilot_test(navegador_vestir navegador_vestir.txt 0 ARGS --scene Editor)
