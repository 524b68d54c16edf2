# The colour panel on the real editor: the ball dragged over the gradient, hexadecimal
# colours typed, swatches added and deleted with the store, at three screen proportions.
game_autopilot_test(color_selector color_selector.txt 0 ARGS --scene Editor)
game_autopilot_test(color_selector_tablet color_selector.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(color_selector_tall_phone color_selector.txt 0 ARGS --scene Editor --screen 1080x2400)
