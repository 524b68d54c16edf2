# Undo and redo in the editor from the tool bar's two buttons and the keyboard, at phone,
# tablet and tall-phone sizes.
game_autopilot_test(deshacer deshacer.txt 0 ARGS --scene Editor)
game_autopilot_test(deshacer_tablet deshacer.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(deshacer_tall_phone deshacer.txt 0 ARGS --scene Editor --screen 1080x2400)
