# Scaled and turned objects into the trash can and a cleared scene take their transforms
# with them, at phone, tablet and tall-phone sizes (the trash can lies at another height
# on each, so the drags that reach it differ; the tablet's canvas, drawn at 1536 / 1080,
# leaves a moved sticker's stored place a rounding step off).
game_autopilot_test(gesto_papelera gesto_papelera.txt 0 ARGS --scene Editor
  VALUES PEGATINA_DY=560 FIGURA_DX=-300 TIRAR_DX=-120 TIRAR_DY=180 COMIDA_X=0 COMIDA_Y=400)
game_autopilot_test(gesto_papelera_tableta gesto_papelera.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES PEGATINA_DY=470 FIGURA_DX=-300 TIRAR_DX=-60 TIRAR_DY=125 COMIDA_X=-6.1035156e-05 COMIDA_Y=399.99994)
game_autopilot_test(gesto_papelera_alto gesto_papelera.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES PEGATINA_DY=800 FIGURA_DX=-300 TIRAR_DX=-120 TIRAR_DY=420 COMIDA_X=0 COMIDA_Y=400)
