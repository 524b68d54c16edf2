# Decorating the scene from the item panel and finding everything again after a restart,
# on a phone and on a tablet. The scripts go to the scene of characters, choose the
# decoration categories (sticker, comida, texto, fondo, piso) with their category buttons
# and press the item browser's buttons.
game_autopilot_test(decoracion_escena decoracion_escena.txt 0 ARGS --scene Editor)
game_autopilot_test(decoracion_escena_tableta decoracion_escena_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
