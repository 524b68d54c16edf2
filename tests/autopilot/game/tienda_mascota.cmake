# An unlocked pet's card on the shop's items page puts the pet on the scene as a sticker
# and closes the shop.
game_autopilot_test(tienda_mascota tienda_mascota.txt 0 ARGS --scene Editor)
game_autopilot_test(tienda_mascota_tableta tienda_mascota.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(tienda_mascota_alta tienda_mascota.txt 0 ARGS --scene Editor --screen 1080x2400)
