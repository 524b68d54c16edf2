# The top bar's coin label: 100 on a first start (and stored), the stored balance after a
# restart, a negative stored count shown as it is and left alone.
game_autopilot_test(monedas_saldo monedas_saldo.txt 0 ARGS --scene Editor)
game_autopilot_test(monedas_saldo_tableta monedas_saldo.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(monedas_saldo_alta monedas_saldo.txt 0 ARGS --scene Editor --screen 1080x2400)
