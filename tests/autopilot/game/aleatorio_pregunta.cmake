# RESET and RANDOM ask first in the question dialog, in the current language; closing the
# dialog changes nothing.
game_autopilot_test(aleatorio_pregunta aleatorio_pregunta.txt 0 ARGS --scene Editor)
