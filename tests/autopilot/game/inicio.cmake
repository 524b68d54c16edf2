# The start-up scenes from a fresh data folder, without --scene: the intro, the start
# screen with its menu, music switch and the other game's panel, the loading screen into
# the editor, and the editor's home button back to the start screen; in English and in
# Japanese, at phone, tablet and tall-phone sizes.
foreach(script inicio_recorrido inicio_menu inicio_japones)
  game_autopilot_test(${script}_telefono ${script}.txt 0)
  game_autopilot_test(${script}_tableta ${script}.txt 0 ARGS --screen 1536x2048)
  game_autopilot_test(${script}_alto ${script}.txt 0 ARGS --screen 1080x2400)
endforeach()
game_autopilot_test(inicio_salida inicio_salida.txt 0)
game_autopilot_test(inicio_salida_tableta inicio_salida.txt 0 ARGS --screen 1536x2048)
# The editor started on its own (as every editor script does) still reaches the start screen.
game_autopilot_test(inicio_salida_editor inicio_salida_editor.txt 0 ARGS --scene Editor)
# A language picked in the editor's settings is the start screen's on the way back.
game_autopilot_test(inicio_idioma inicio_idioma.txt 0)
