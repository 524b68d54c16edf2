# The colour panel closed while the full-screen view hides the interface: no panel is left
# standing over the tabs.
game_autopilot_test(color_pantalla_completa color_pantalla_completa.txt 0 ARGS --scene Editor)
game_autopilot_test(color_pantalla_completa_tablet color_pantalla_completa.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(color_pantalla_completa_tall_phone color_pantalla_completa.txt 0 ARGS --scene Editor --screen 1080x2400)
