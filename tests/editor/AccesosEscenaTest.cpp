// The handles the editor fixtures hand to their tests are the objects the editor scene
// file wires together, so a test on a handle acts on what the game itself uses.
#include <gtest/gtest.h>

#include "editor/ControlBotones.hpp"
#include "support/EscenaEditorFixture.hpp"

namespace lirabelle::testing {
namespace {

using AccesosEscena = EscenaEditorFixture;

TEST_F(AccesosEscena, CadaAccesoEsElObjetoQueLaEscenaConecta) {
    ControlBotones* botones = editor.botones();
    ASSERT_NE(botones, nullptr);
    struct Caso {
        const char* que;
        const void* acceso;
        const void* escena;
    };
    // What the scene file says: the layer table's figure (Editor.xml), the button sets'
    // character area, scene container and controller (editor/escena.xml).
    const Caso casos[] = {
        {"figure", figura, capas->personaje},
        {"character area", editor.campo(), botones->personaje},
        {"scene container", editor.escena(), botones->personajes},
        {"controller", control, botones->controlJuego},
        {"figure under the area", editor.campo(), figura->parent()},
    };
    for (const Caso& c : casos) {
        EXPECT_NE(c.acceso, nullptr) << c.que;
        EXPECT_EQ(c.acceso, c.escena) << c.que;
    }
    // Each test starts on its own empty store.
    EXPECT_EQ(&ManejadorDatos::Instance().store(), store);
    EXPECT_TRUE(ManejadorDatos::Instance().ObtenerPersonajes().empty());
}

}  // namespace
}  // namespace lirabelle::testing
