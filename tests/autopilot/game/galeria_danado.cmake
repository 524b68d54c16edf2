# Saved characters that cannot be read, from a store written before the start, on a phone,
# a tablet and a tall phone.
game_autopilot_test(galeria_danado galeria_danado.txt 0 ARGS --scene Editor PREFS galeria_danado_almacen.txt)
game_autopilot_test(galeria_danado_tableta galeria_danado.txt 0 ARGS --scene Editor --screen 1536x2048
  PREFS galeria_danado_almacen.txt)
game_autopilot_test(galeria_danado_alto galeria_danado.txt 0 ARGS --scene Editor --screen 1080x2400
  PREFS galeria_danado_almacen.txt)
