# The figure's frame: the tallest headwear and the lowest shoes in view in the editor's
# body view and on the scene, at phone, tablet and tall-phone sizes.
game_autopilot_test(encuadre encuadre.txt 0 ARGS --scene Editor)
game_autopilot_test(encuadre_tableta encuadre_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(encuadre_alto encuadre.txt 0 ARGS --scene Editor --screen 1080x2400)
