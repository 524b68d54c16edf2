# The item browser on a tablet-shaped screen: one row of items scrolling sideways.
game_autopilot_test(navegador_vestir_tableta navegador_vestir.txt 0 ARGS --scene Editor --screen 1536x2048)
