# Hostile pictures picked as the background through the button: a damaged and a cut JPEG,
# a cut PNG, 30,000 x 30,000 declared, an empty file and one that is gone. Each is refused
# in the dialog and the background picked before stays. Phone, tablet and tall phone.
game_autopilot_test(hostil_fondo hostil_fondo.txt 0 ARGS --scene Editor)
game_autopilot_test(hostil_fondo_tableta hostil_fondo.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(hostil_fondo_alto hostil_fondo.txt 0 ARGS --scene Editor --screen 1080x2400)
