# Swipes on the item panel scroll it from any point and choose nothing: phone, tall phone
# (the same layout) and tablet (one row scrolling sideways).
game_autopilot_test(navegador_deslizar navegador_deslizar.txt 0 ARGS --scene Editor)
game_autopilot_test(navegador_deslizar_alto navegador_deslizar.txt 0 ARGS --scene Editor --screen 1080x2400)
game_autopilot_test(navegador_deslizar_tableta navegador_deslizar_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
