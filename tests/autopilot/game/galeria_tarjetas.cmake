# The gallery list after saving again, saving another and deleting, on a phone, a tall
# phone and a tablet.
game_autopilot_test(galeria_tarjetas galeria_tarjetas.txt 0 ARGS --scene Editor)
game_autopilot_test(galeria_tarjetas_alto galeria_tarjetas.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(galeria_tarjetas_tableta galeria_tarjetas.txt 0 ARGS --scene Editor --screen 1536x2048)
