# Colouring each layer of a part and of a hand from the palette, and the opacity slider on
# the selected layer, on the real editor. The open category comes from the item browser's
# part, which also declares the shared pictures (PartesRef) that dressing needs.
file(READ ${PROJECT_SOURCE_DIR}/data/scenes/editor/opciones.xml color_capas_opciones)
if(color_capas_opciones MATCHES "PartesRef")
  game_autopilot_test(color_capas color_capas.txt 0 ARGS --scene Editor)
  game_autopilot_test(color_capas_tablet color_capas.txt 0 ARGS --scene Editor --screen 1536x2048)
endif()
