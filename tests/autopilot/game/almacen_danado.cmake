# A damaged store, one key at a time, at each screen shape: each case spoils KEY with a
# value of KIND, as a cut-off write, an empty value, a value of another kind or a number
# no reader takes would leave it, and the checks for that key's own value are dropped.
set(almacen_fuente ${CMAKE_CURRENT_SOURCE_DIR}/game/almacen_danado.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${almacen_fuente})
file(READ ${almacen_fuente} almacen_texto)
# name|KEY|KIND|VALUE
set(almacen_casos
  "lista_cortada|personajes|text|<ArrayOfString><string>Lu"
  "lista_numero|personajes|int|5"
  "contador_coma|n_personajes_creados|text|<int>1,5</int>"
  "contador_real|n_personajes_creados|float|1.5"
  "nombres_vacio|personajesString_escena|text|"
  "posiciones_cortadas|personajesVector3_escena|text|<ArrayOfVector3><Vector3><x>1,5</x>"
  "fondo_numero|fondo_escena|int|5"
  "piso_cortado|PISO_escena_|text|<string>piso_2"
  "pegatinas_vacio|drags_escena|text|"
  "fotos_enorme|fotosPersonajes|text|<int>3.5e38</int>"
  "fotos_infinito|fotosPersonajes|text|<int>-Infinity</int>"
  "paleta_cortada|Colores_addded_new|text|<ArrayOfColor><Color><r>1")
foreach(caso ${almacen_casos})
  string(REPLACE "|" ";" partes "${caso}")
  list(GET partes 0 nombre)
  list(GET partes 1 clave)
  list(GET partes 2 tipo)
  list(LENGTH partes n)
  set(valor "")
  if(n GREATER 3)
    list(GET partes 3 valor)
  endif()
  string(REGEX REPLACE "# holds ([^\n]* )?${clave}( [^\n]*)?\n[^\n]*\n" "" texto "${almacen_texto}")
  string(REPLACE "@CLAVE@" "${clave}" texto "${texto}")
  string(REPLACE "@TIPO@" "${tipo}" texto "${texto}")
  string(REPLACE "@VALOR@" "${valor}" texto "${texto}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/game/almacen_danado_${nombre}.txt "${texto}")
  set(guion ${CMAKE_CURRENT_BINARY_DIR}/game/almacen_danado_${nombre}.txt)
  game_autopilot_test(almacen_danado_${nombre} ${guion} 0 ARGS --scene Editor)
  game_autopilot_test(almacen_danado_${nombre}_tableta ${guion} 0 ARGS --scene Editor --screen 1536x2048)
  game_autopilot_test(almacen_danado_${nombre}_alto ${guion} 0 ARGS --scene Editor --screen 1080x2400)
endforeach()
