# Characters named like objects of the editor or like parts of another figure stand on
# the scene and come back after a restart, on a phone, a tall phone and a tablet.
game_autopilot_test(escena_nombres escena_nombres.txt 0 ARGS --scene Editor)
game_autopilot_test(escena_nombres_alto escena_nombres.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(escena_nombres_tableta escena_nombres.txt 0 ARGS --scene Editor --screen 1536x2048)
