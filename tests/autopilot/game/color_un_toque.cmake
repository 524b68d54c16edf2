# Colouring in one tap from the fixed swatches and from the preview, with the face and the
# body in sight, at phone, tablet and tall-phone sizes.
game_autopilot_test(color_un_toque color_un_toque.txt 0 ARGS --scene Editor)
game_autopilot_test(color_un_toque_tablet color_un_toque.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(color_un_toque_tall_phone color_un_toque.txt 0 ARGS --scene Editor --screen 1080x2400)
