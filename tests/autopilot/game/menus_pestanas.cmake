# The tabs of the category strip: choosing and cycling them.
game_autopilot_test(menus_pestanas menus_pestanas.txt 0 ARGS --scene Editor)
