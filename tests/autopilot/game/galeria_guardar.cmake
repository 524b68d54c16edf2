# Saving characters under checked names, overwriting and renaming, then the list.
game_autopilot_test(galeria_guardar galeria_guardar.txt 0 ARGS --scene Editor)
