# A walk through the start screen, the editor, a panel or two, the gallery list and the
# scene on landscape screens (the column of controls on the right, the figure or the
# scene on its left) and on the three portrait ones, which keep their layout; the scene's
# picture reads the figure's side.
game_autopilot_test(ventana_recorrido_1920x1080 ventana_recorrido.txt 0 ARGS --screen 1920x1080 VALUES PANTALLA=1920x1080 FOTO=1110x1080)
game_autopilot_test(ventana_recorrido_2048x1536 ventana_recorrido.txt 0 ARGS --screen 2048x1536 VALUES PANTALLA=2048x1536 FOTO=896x1536)
game_autopilot_test(ventana_recorrido_2400x1080 ventana_recorrido.txt 0 ARGS --screen 2400x1080 VALUES PANTALLA=2400x1080 FOTO=1590x1080)
game_autopilot_test(ventana_recorrido_telefono ventana_recorrido.txt 0 VALUES PANTALLA=telefono FOTO=1080x1421)
game_autopilot_test(ventana_recorrido_tableta ventana_recorrido.txt 0 ARGS --screen 1536x2048 VALUES PANTALLA=tableta FOTO=1536x1516)
game_autopilot_test(ventana_recorrido_alto ventana_recorrido.txt 0 ARGS --screen 1080x2400 VALUES PANTALLA=alto FOTO=1080x1776)
