# The chest on the shop's chest page: ready on a first start, a locked item when opened,
# the countdown one second before the day is over and "SORRY!" when pressed then, open
# again once the day has passed.
game_autopilot_test(cofre_diario cofre_diario.txt 0 ARGS --scene Editor)
game_autopilot_test(cofre_diario_tableta cofre_diario.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(cofre_diario_alta cofre_diario.txt 0 ARGS --scene Editor --screen 1080x2400)
