# A character saved again while it stands on the scene shows its new look there at once,
# on a phone, a tall phone and a tablet.
game_autopilot_test(escena_guardar_otra_vez escena_guardar_otra_vez.txt 0 ARGS --scene Editor)
game_autopilot_test(escena_guardar_otra_vez_alto escena_guardar_otra_vez.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(escena_guardar_otra_vez_tableta escena_guardar_otra_vez.txt 0 ARGS --scene Editor --screen 1536x2048)
