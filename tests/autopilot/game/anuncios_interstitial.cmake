# The banner and the interstitials of the editor, with ads that fill, at phone, tablet and
# tall-phone sizes, in English and Arabic.
game_autopilot_test(anuncios_interstitial anuncios_interstitial.txt 0 ARGS --scene Editor)
game_autopilot_test(anuncios_interstitial_tableta anuncios_interstitial.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(anuncios_interstitial_alto anuncios_interstitial.txt 0 ARGS --scene Editor --screen 1080x2400)
