# The house ad's words in the seven languages, at phone, tablet and tall-phone sizes.
game_autopilot_test(anuncios_idiomas anuncios_idiomas.txt 0 ARGS --scene Editor)
game_autopilot_test(anuncios_idiomas_tableta anuncios_idiomas.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(anuncios_idiomas_alto anuncios_idiomas.txt 0 ARGS --scene Editor --screen 1080x2400)
