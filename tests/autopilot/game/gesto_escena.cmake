# Two fingers and the wheel scale and turn a sticker, a text box and a figure on the scene
# of characters; they still drag, and a restart shows them as they were, at phone, tablet
# and tall-phone sizes.
game_autopilot_test(gesto_escena gesto_escena.txt 0 ARGS --scene Editor VALUES FIGURA_DX=-250 TEXTO_DY=450 PEGATINA_DY=50)
game_autopilot_test(gesto_escena_tableta gesto_escena.txt 0 ARGS --scene Editor --screen 1536x2048 VALUES FIGURA_DX=-200 TEXTO_DY=300 PEGATINA_DY=40)
game_autopilot_test(gesto_escena_alto gesto_escena.txt 0 ARGS --scene Editor --screen 1080x2400 VALUES FIGURA_DX=-250 TEXTO_DY=600 PEGATINA_DY=50)
