# The name question's field takes the keys typed as it opens; Return confirms it.
game_autopilot_test(nombre_foco nombre_foco.txt 0 ARGS --scene Editor)
game_autopilot_test(nombre_foco_tableta nombre_foco.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(nombre_foco_alto nombre_foco.txt 0 ARGS --scene Editor --screen 1080x2400)
