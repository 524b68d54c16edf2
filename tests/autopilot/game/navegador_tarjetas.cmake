# Item cards show the item as worn, in the part's colours: phone, tall phone and tablet.
game_autopilot_test(navegador_tarjetas navegador_tarjetas.txt 0 ARGS --scene Editor)
game_autopilot_test(navegador_tarjetas_alto navegador_tarjetas.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(navegador_tarjetas_tableta navegador_tarjetas.txt 0 ARGS --scene Editor --screen 1536x2048)
