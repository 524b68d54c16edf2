# Buying a locked item with coins from the shop's items page: the price comes off the
# balance and the store, the card unlocks, a second item cannot be paid for (the message
# dialog says so and nothing changes), and the unlocked card dresses the character.
game_autopilot_test(tienda_comprar tienda_comprar.txt 0 ARGS --scene Editor)
game_autopilot_test(tienda_comprar_tableta tienda_comprar.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(tienda_comprar_alta tienda_comprar.txt 0 ARGS --scene Editor --screen 1080x2400)
