# A walk through the main screens with a shot of each, at phone, tablet and tall-phone
# sizes; scripts/screenshots.sh copies the phone's shots into docs/screenshots.
game_autopilot_test(pantallas pantallas.txt 0 ARGS --scene Editor)
game_autopilot_test(pantallas_tableta pantallas.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(pantallas_alta pantallas.txt 0 ARGS --scene Editor --screen 1080x2400)
