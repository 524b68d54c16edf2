# Characters dragged on the scene are stored at their places in the scene container and
# stand there again after a restart, at phone, tablet and tall-phone sizes. On the
# phones the container is unscaled, so a place is the drag itself (a drag's DY counts
# downwards, the container's y upwards); on the tablet the container is scaled by 0.86
# and each place is the drag / 0.86, compared to three decimals.
game_autopilot_test(escena_posiciones escena_posiciones.txt 0 ARGS --scene Editor
  VALUES PANTALLA=telefono LUNA_X=-200</x> LUNA_Y=100</y> SOL_X=300</x> SOL_Y=40</y>
         LUNA_X2=-150</x> LUNA_Y2=70</y> SOL_X2=280</x> SOL_Y2=-20</y>)
game_autopilot_test(escena_posiciones_tableta escena_posiciones.txt 0 ARGS --scene Editor --screen 1536x2048
  VALUES PANTALLA=tableta LUNA_X=-232.558 LUNA_Y=116.279 SOL_X=348.837 SOL_Y=46.511
         LUNA_X2=-174.418 LUNA_Y2=81.395 SOL_X2=325.581 SOL_Y2=-23.255)
game_autopilot_test(escena_posiciones_alta escena_posiciones.txt 0 ARGS --scene Editor --screen 1080x2400
  VALUES PANTALLA=alta LUNA_X=-200</x> LUNA_Y=100</y> SOL_X=300</x> SOL_Y=40</y>
         LUNA_X2=-150</x> LUNA_Y2=70</y> SOL_X2=280</x> SOL_Y2=-20</y>)
