# RANDOM pressed twenty times on the real editor, each confirmed in the question dialog,
# with a picture of every character; RESET afterwards brings the default look back.
# Dressing needs the shared pictures (PartesRef) that the item browser's part declares.
file(READ ${PROJECT_SOURCE_DIR}/data/scenes/editor/opciones.xml aleatorio_opciones)
if(aleatorio_opciones MATCHES "PartesRef")
  game_autopilot_test(aleatorio_veinte aleatorio_veinte.txt 0 ARGS --scene Editor)
  game_autopilot_test(aleatorio_veinte_tablet aleatorio_veinte.txt 0 ARGS --scene Editor --screen 1536x2048)
endif()
