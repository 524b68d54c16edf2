# A camera-sized JPEG picked as the background is used, fitted to the screen; one beyond
# the decoder's side limit is refused with a message. Phone, tablet and tall phone.
game_autopilot_test(fondo_grande fondo_grande.txt 0 ARGS --scene Editor)
game_autopilot_test(fondo_grande_tableta fondo_grande.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(fondo_grande_alto fondo_grande.txt 0 ARGS --scene Editor --screen 1080x2400)
