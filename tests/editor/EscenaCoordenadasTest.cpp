// Figures on the scene are stored and put back in the scene container's own coordinates,
// with the container away from the origin and scaled as the tablet layout has it, so that a
// position in canvas coordinates cannot pass for one in the container's.
#include <gtest/gtest.h>

#include "GaleriaFixture.hpp"

namespace lirabelle {
namespace {

struct EscenaCoordenadas : testing::GaleriaFixture {
    std::vector<std::pair<std::string, Vector3>> mapa() {
        auto p = ManejadorDatos::Instance().CargarPersonajes();
        if (!p || !p->PersonajesLista()) return {};
        std::vector<std::pair<std::string, Vector3>> out;
        for (const auto& e : *p->PersonajesLista()) out.push_back(e);
        return out;
    }
};

TEST_F(EscenaCoordenadas, AMovedFigureIsStoredByItsPlaceInTheContainerNotOnTheCanvas) {
    escena->setLocalPosition({120.0f, -169.0f, 0.0f});
    escena->setLocalScale({0.86f, 0.86f, 1.0f});
    guardarComo("Luna");
    control->CargarPersonajeMulti("Luna");
    GameObject* luna = escena->child("Luna");
    ASSERT_NE(luna, nullptr);
    luna->setLocalPosition({-250.0f, 75.5f, 0.0f});
    ASSERT_NE(luna->position().x, -250.0f) << "the container must not be at the origin for this test";
    control->ActualizarEscenaPersonajes("Luna", "guardar");
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Luna", {-250.0f, 75.5f, 0.0f}}}));
}

TEST_F(EscenaCoordenadas, AStoredPlaceComesBackAsThePlaceInTheContainer) {
    escena->setLocalPosition({120.0f, -169.0f, 0.0f});
    escena->setLocalScale({0.86f, 0.86f, 1.0f});
    guardarComo("Sol");
    Personajes guardada;
    guardada.PersonajesLista().emplace();
    guardada.PersonajesLista()->set("Sol", {300.0f, -40.0f, 0.0f});
    guardada.Fondo() = "";
    ManejadorDatos::Instance().guardarPersonajes(guardada);
    // As the editor's start reads it.
    control->personajeslista = ManejadorDatos::Instance().CargarPersonajes();
    control->cargarEscenaPersonajes();
    GameObject* sol = escena->child("Sol");
    ASSERT_NE(sol, nullptr);
    EXPECT_EQ(sol->localPosition(), (Vector3{300.0f, -40.0f, 0.0f}));
    // Stored again unmoved, it keeps the same place.
    control->ActualizarEscenaPersonajes("Sol", "guardar");
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Sol", {300.0f, -40.0f, 0.0f}}}));
}

}  // namespace
}  // namespace lirabelle
