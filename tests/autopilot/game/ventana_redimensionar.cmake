# A window resized from portrait to landscape and back while a panel is open and a name
# is being typed.
game_autopilot_test(ventana_redimensionar ventana_redimensionar.txt 0 ARGS --scene Editor)
