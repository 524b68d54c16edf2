# Names that look like a saved one, and names with direction controls or tabs, typed in the
# name dialog, at each screen shape.
game_autopilot_test(almacen_nombres almacen_nombres.txt 0 ARGS --scene Editor)
game_autopilot_test(almacen_nombres_tableta almacen_nombres.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(almacen_nombres_alto almacen_nombres.txt 0 ARGS --scene Editor --screen 1080x2400)
