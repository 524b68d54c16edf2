# Characters on the scene across a restart, clearing the scene and deleting a character.
game_autopilot_test(galeria_escena galeria_escena.txt 0 ARGS --scene Editor)
