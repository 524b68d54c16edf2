# Layering and art on the real editor: wings and pigtails over long back hair, collars
# under the chin, the scene's background and floor in full screen; phone, tablet and tall phone.
game_autopilot_test(arte_capas arte_capas.txt 0 ARGS --scene Editor)
game_autopilot_test(arte_capas_tableta arte_capas.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(arte_capas_alto arte_capas.txt 0 ARGS --scene Editor --screen 1080x2400)
