# The shop opens from the top bar on its chest page; its three tabs show one page each (the
# items page with its category row) and its close button takes it away.
game_autopilot_test(tienda_paginas tienda_paginas.txt 0 ARGS --scene Editor)
game_autopilot_test(tienda_paginas_tableta tienda_paginas.txt 0 ARGS --scene Editor --screen 1536x2048)
game_autopilot_test(tienda_paginas_alta tienda_paginas.txt 0 ARGS --scene Editor --screen 1080x2400)
