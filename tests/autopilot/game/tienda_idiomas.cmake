# The shop's chest page and reward dialog in each of the seven languages, with no ad fill
# (so the watch-video button says no video is ready), at phone, tablet and tall-phone sizes.
game_autopilot_test(tienda_idiomas tienda_idiomas.txt 0 ARGS --scene Editor)
game_autopilot_test(tienda_idiomas_tableta tienda_idiomas.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(tienda_idiomas_alto tienda_idiomas.txt 0 ARGS --scene Editor --screen 1080x2400)
