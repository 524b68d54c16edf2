# Scene pictures go to the album as capture0.JPG, capture1.JPG ...; without the storage
# permission nothing is saved.
# At phone, tablet and tall-phone sizes, each picture the top of that screen.
game_autopilot_test(imagenes_guardar imagenes_guardar.txt 0 ARGS --scene Editor
  VALUES PANTALLA=telefono CAPTURA=1080x1421)
game_autopilot_test(imagenes_guardar_tableta imagenes_guardar.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES PANTALLA=tableta CAPTURA=1536x1516)
game_autopilot_test(imagenes_guardar_alta imagenes_guardar.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES PANTALLA=alta CAPTURA=1080x1776)
