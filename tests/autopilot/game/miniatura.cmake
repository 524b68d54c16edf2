# An imported character's card shows its thumbnail at once and after a restart, at phone,
# tablet, tall-phone and landscape sizes.
game_autopilot_test(miniatura miniatura.txt 0 ARGS --scene Editor)
game_autopilot_test(miniatura_tableta miniatura.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(miniatura_alto miniatura.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(miniatura_horizontal miniatura.txt 0 ARGS --scene Editor --screen 1920x1080)
