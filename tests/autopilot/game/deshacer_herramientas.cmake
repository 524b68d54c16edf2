# One step per tool change (free move, nudge, mirror, layer, RANDOM), undone and redone,
# at phone, tablet and tall-phone sizes.
game_autopilot_test(deshacer_herramientas deshacer_herramientas.txt 0 ARGS --scene Editor)
game_autopilot_test(deshacer_herramientas_tablet deshacer_herramientas.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(deshacer_herramientas_tall_phone deshacer_herramientas.txt 0 ARGS --scene Editor --screen 1080x2400)
