# The same on a tall phone.
game_autopilot_test(galeria_escena_alto galeria_escena.txt 0 ARGS --scene Editor --screen 1080x2400)
