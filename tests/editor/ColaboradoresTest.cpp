// The editor controller's collaborators: found once in its scene when it starts, a
// missing one told once by name, and one destroyed during play no longer called.
#include <gtest/gtest.h>

#include <string>

#include "ControlJuegoFixture.hpp"
#include "platform/base/Log.hpp"
#include "support/ColaboradoresDoble.hpp"

namespace lirabelle {
namespace {

using testing::ColaboradoresDoble;
using testing::ControlJuegoFixture;

int lineasCon(const std::string& texto) {
    int n = 0;
    for (const std::string& l : Log::lines()) n += l.find(texto) != std::string::npos ? 1 : 0;
    return n;
}

// The fixture's scene has none of the collaborators.
using SinColaboradores = ControlJuegoFixture;

TEST_F(SinColaboradores, EachMissingCollaboratorIsOneSetUpErrorNamingIt) {
    EXPECT_EQ(lineasCon("ERROR: ControlJuego: the scene has no "), 5);
    for (const char* interfaz : {"ZoomFigura", "HerramientaPosicion", "SubidaImagenes", "FondoEscena", "VistaEscenaPersonajes"}) {
        EXPECT_EQ(lineasCon(std::string("(") + interfaz + ", as "), 1) << interfaz;
    }
    // No advertising is the expected case until it exists: not a set-up error.
    EXPECT_EQ(lineasCon("Publicidad"), 0);
    EXPECT_EQ(&control->publicidad(), &Publicidad::ninguna());

    // The steps of a missing collaborator are skipped without telling it again.
    control->reestablecerPersonaje();
    control->cambioMenu("share");
    EXPECT_EQ(lineasCon("the scene has no "), 5);
}

struct ConUnDoble : ControlJuegoFixture {
    void antesDeIniciar() override {
        doble = &ColaboradoresDoble::crear();
        doble->paso.zoomPersonajeCuerpo = [this] { ++cuerpos; };
    }
    ColaboradoresDoble* doble = nullptr;
    int cuerpos = 0;
};

TEST_F(ConUnDoble, ACollaboratorInTheSceneIsFoundAtStartAndNotToldMissing) {
    EXPECT_EQ(control->colaboradores.zoom.get(), static_cast<ZoomFigura*>(doble));
    EXPECT_EQ(lineasCon("(ZoomFigura, as "), 0);
    control->reestablecerPersonaje();
    EXPECT_EQ(cuerpos, 1);
}

TEST_F(ConUnDoble, ACollaboratorDestroyedDuringPlayIsNoLongerCalled) {
    bool escena = true;
    doble->paso.escenaPersonajesVisible = [&escena] { return escena; };
    doble->conectar(*control);
    control->reestablecerPersonaje();
    ASSERT_EQ(cuerpos, 1);
    ASSERT_TRUE(control->escenaPersonajesVisible());

    engine.destroy(doble->gameObject());
    engine.flushDestroyed();
    control->reestablecerPersonaje();
    EXPECT_EQ(cuerpos, 1);
    EXPECT_FALSE(control->escenaPersonajesVisible());
    EXPECT_EQ(control->colaboradores.zoom.get(), nullptr);
    EXPECT_EQ(control->colaboradores.vista.get(), nullptr);
}

}  // namespace
}  // namespace lirabelle
