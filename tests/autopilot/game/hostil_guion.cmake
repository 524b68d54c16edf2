# Hostile scripts are refused before the game moves (a number that would run for ever,
# binary bytes), or stop on the line that names a missing object, with status 2 and the
# line named on standard error.
game_autopilot_test(hostil_guion_numeros hostil_guion_numeros.txt 2 ARGS --scene Editor
  MESSAGE "line 7: 'wait' needs seconds from 0 to 3600")
game_autopilot_test(hostil_guion_binario hostil_guion_binario.txt 2 ARGS --scene Editor
  MESSAGE "line 7: unknown command '.x7fELF.x02.x01.x01.x00.x00.x01'")
game_autopilot_test(hostil_guion_nombre hostil_guion_nombre.txt 2 ARGS --scene Editor
  MESSAGE "line 7: nothing named \"Canvas/Interfaz/BotonesFoto/btnQueNoExiste\" is active")
