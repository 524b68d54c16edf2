# Decorating the scene from the item panel and finding everything again after a restart,
# on a phone and on a tablet. The scripts press the item browser's buttons and rely on the
# scene of characters to rebuild the decoration at start, so they are registered once both
# are part of the build.
if(EXISTS ${PROJECT_SOURCE_DIR}/src/editor/ObjetPooler.hpp AND EXISTS ${PROJECT_SOURCE_DIR}/src/editor/ControlBotones.hpp)
  game_autopilot_test(decoracion_escena decoracion_escena.txt 0 ARGS --scene Editor)
  game_autopilot_test(decoracion_escena_tableta decoracion_escena_tableta.txt 0 ARGS --scene Editor --screen 1536x2048)
endif()
