# A character opened for editing from the scene of characters, left with the position
# panel open, comes back with that panel put away.
game_autopilot_test(posicion_al_volver posicion_al_volver.txt 0 ARGS --scene Editor)
game_autopilot_test(posicion_al_volver_tableta posicion_al_volver.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(posicion_al_volver_alta posicion_al_volver.txt 0 ARGS --scene Editor --screen 1080x2400)
