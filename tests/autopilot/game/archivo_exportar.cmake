# A saved character exported from its card's badge as a character file, shared through
# the share sheet, at phone, tablet and tall-phone sizes.
game_autopilot_test(archivo_exportar archivo_exportar.txt 0 ARGS --scene Editor)
game_autopilot_test(archivo_exportar_tableta archivo_exportar.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(archivo_exportar_alto archivo_exportar.txt 0 ARGS --scene Editor --screen 1080x2400)
