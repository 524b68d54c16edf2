# Undo and redo across a new character, an opacity gesture and opening a saved character,
# at phone, tablet and tall-phone sizes.
game_autopilot_test(deshacer_abrir deshacer_abrir.txt 0 ARGS --scene Editor)
game_autopilot_test(deshacer_abrir_tablet deshacer_abrir.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(deshacer_abrir_tall_phone deshacer_abrir.txt 0 ARGS --scene Editor --screen 1080x2400)
