# The editor scene loads on the real resource store and draws its first frame.
game_autopilot_test(editor_start editor_start.txt 0 ARGS --scene Editor)
