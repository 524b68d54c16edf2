# The settings panel's sound and music switches and its link buttons (with the addresses
# they open), in the seven languages, at phone, tablet and tall-phone sizes.
game_autopilot_test(ajustes_enlaces ajustes_enlaces.txt 0 ARGS --scene Editor)
game_autopilot_test(ajustes_enlaces_tableta ajustes_enlaces.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(ajustes_enlaces_alto ajustes_enlaces.txt 0 ARGS --scene Editor --screen 1080x2400)
