# The editor in each of the seven languages, on a phone and on a tablet; the choice
# survives a restart.
game_autopilot_test(menus_idiomas menus_idiomas.txt 0 ARGS --scene Editor)
game_autopilot_test(menus_idiomas_tableta menus_idiomas.txt 0 ARGS --scene Editor --screen 1536x2048)
