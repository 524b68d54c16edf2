# No banner or interstitial once a pack is bought, and the rewarded video still works, at
# phone, tablet and tall-phone sizes.
game_autopilot_test(anuncios_apagados anuncios_apagados.txt 0 ARGS --scene Editor)
game_autopilot_test(anuncios_apagados_tableta anuncios_apagados.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(anuncios_apagados_alto anuncios_apagados.txt 0 ARGS --scene Editor --screen 1080x2400)
