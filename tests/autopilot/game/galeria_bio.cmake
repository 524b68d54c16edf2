# The biography form and saving under the name typed there.
game_autopilot_test(galeria_bio galeria_bio.txt 0 ARGS --scene Editor)
game_autopilot_test(galeria_bio_tableta galeria_bio.txt 0 ARGS --scene Editor --screen 1536x2048)
