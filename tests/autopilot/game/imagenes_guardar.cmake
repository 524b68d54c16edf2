# Scene pictures go to the album as capture0.JPG, capture1.JPG ...; without the storage
# permission nothing is saved.
game_autopilot_test(imagenes_guardar imagenes_guardar.txt 0 ARGS --scene Editor)
