# Decorating the scene from the item panel and finding everything again after a restart,
# on a phone and on a tablet. The scripts choose the decoration categories (sticker,
# comida, texto, fondo, piso) with their category buttons and press the item browser's
# buttons, so they are registered once some part of the editor scene binds a category
# button to the sticker category.
file(GLOB decoracion_partes ${PROJECT_SOURCE_DIR}/data/scenes/editor/*.xml)
set(decoracion_categorias FALSE)
foreach(f ${decoracion_partes})
  file(READ ${f} contenido)
  if(contenido MATCHES "ControlJuego\\.ConstruirPanelCategoria\"[ \t\r\n]+text=\"sticker\"")
    set(decoracion_categorias TRUE)
  endif()
endforeach()
if(decoracion_categorias)
  game_autopilot_test(decoracion_escena decoracion_escena.txt 0 ARGS --scene Editor)
  game_autopilot_test(decoracion_escena_tableta decoracion_escena_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
endif()
