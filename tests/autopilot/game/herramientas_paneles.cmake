# The five tool panels opened and closed by tapping their buttons, and closed by Escape, a
# tab and the menu button, at phone, tablet and tall-phone sizes.
game_autopilot_test(herramientas_paneles herramientas_paneles.txt 0 ARGS --scene Editor)
game_autopilot_test(herramientas_paneles_tablet herramientas_paneles.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(herramientas_paneles_tall_phone herramientas_paneles.txt 0 ARGS --scene Editor --screen 1080x2400)
