# The same panels on a tablet-shaped screen.
game_autopilot_test(menus_paneles_tableta menus_paneles.txt 0 ARGS --scene Editor --screen 1536x2048)
