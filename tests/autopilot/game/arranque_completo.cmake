# A very first start through the intro, start and loading screens and the first-run panels
# into the editor, then the game started again and the way home and back, at phone, tablet
# and tall-phone sizes.
game_autopilot_test(arranque_completo arranque_completo.txt 0)
game_autopilot_test(arranque_completo_tableta arranque_completo.txt 0 ARGS --screen 1536x2048)
game_autopilot_test(arranque_completo_alto arranque_completo.txt 0 ARGS --screen 1080x2400)
