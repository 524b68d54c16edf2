# The decoration of a fresh editor scene on the phone, a tablet and a tall phone.
game_autopilot_test(decoracion_inicio decoracion_inicio.txt 0 ARGS --scene Editor)
game_autopilot_test(decoracion_inicio_tableta decoracion_inicio.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(decoracion_inicio_alto decoracion_inicio.txt 0 ARGS --scene Editor --screen 1080x2400)
