# A player's first days with the economy, from a fresh data folder with ads that fill: the
# chest, the daily gift, five videos and the limit, an item by video and one by coins,
# worn, saved and found again after a restart; at phone, tablet and tall-phone sizes.
game_autopilot_test(economia_recorrido economia_recorrido.txt 0 ARGS --scene Editor)
game_autopilot_test(economia_recorrido_tableta economia_recorrido.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(economia_recorrido_alto economia_recorrido.txt 0 ARGS --scene Editor --screen 1080x2400)
