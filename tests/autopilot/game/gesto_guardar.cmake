# A figure's scale and turn survive its character saved over itself and a restart, and go
# with the character's deletion, on a phone, a tablet and a tall phone.
game_autopilot_test(gesto_guardar gesto_guardar.txt 0 ARGS --scene Editor)
game_autopilot_test(gesto_guardar_tableta gesto_guardar.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(gesto_guardar_alto gesto_guardar.txt 0 ARGS --scene Editor --screen 1080x2400)
