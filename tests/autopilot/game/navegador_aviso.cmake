# The item panel's hint while no category is open: phone, tall phone and tablet.
game_autopilot_test(navegador_aviso navegador_aviso.txt 0 ARGS --scene Editor)
game_autopilot_test(navegador_aviso_alto navegador_aviso.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(navegador_aviso_tableta navegador_aviso.txt 0 ARGS --scene Editor --screen 1536x2048)
