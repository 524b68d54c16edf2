# The same on a tablet-shaped screen.
game_autopilot_test(galeria_escena_tableta galeria_escena.txt 0 ARGS --scene Editor --screen 1536x2048)
