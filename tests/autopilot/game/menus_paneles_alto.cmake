# The same panels on a tall phone.
game_autopilot_test(menus_paneles_alto menus_paneles.txt 0 ARGS --scene Editor --screen 1080x2400)
