# Saving and the list on a tablet-shaped screen.
game_autopilot_test(galeria_guardar_tableta galeria_guardar.txt 0 ARGS --scene Editor --screen 1536x2048)
