# The menu, the settings, the terms, the question dialog and the tool panels, opened and
# closed through their buttons.
game_autopilot_test(menus_paneles menus_paneles.txt 0 ARGS --scene Editor)
