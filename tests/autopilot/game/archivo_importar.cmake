# A character file imported with the scene row's import button: back under its name, then
# the taken name's overwrite-or-rename question, at phone, tablet and tall-phone sizes.
game_autopilot_test(archivo_importar archivo_importar.txt 0 ARGS --scene Editor)
game_autopilot_test(archivo_importar_tableta archivo_importar.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(archivo_importar_alto archivo_importar.txt 0 ARGS --scene Editor --screen 1080x2400)
