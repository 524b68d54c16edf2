// Placing saved characters on the scene of the real editor: the work of one placement does
// not grow with the figures already standing (no walk over the whole scene per part), and
// a sheet already shown by a figure is not decoded again for the next one, and is let go
// once no figure shows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineContext.hpp"
#include "records/Personaje.hpp"
#include "support/EscenaEditorFixture.hpp"
#include "support/PersonajeVestido.hpp"

namespace lirabelle {
namespace {

using testing::vestido;

struct ColocarFigura : testing::EscenaEditorFixture {
    std::size_t busquedas() { return engine.context().sceneSearches(); }

    // The decoded picture the figure's object at ruta shows, or null.
    const Texture* textura(const std::string& figura, const std::string& ruta) {
        GameObject* o = editor.escena()->child(figura);
        o = o ? o->findPath(ruta) : nullptr;
        Picture* p = o ? o->getComponent<Picture>() : nullptr;
        return p && p->sprite ? p->sprite->texture.get() : nullptr;
    }

    // Places the saved character and runs the frame in which its new components start;
    // the scene searches of the placement itself, without the frame's.
    std::size_t colocar(const std::string& nombre) {
        const std::size_t antes = busquedas();
        control->CargarPersonajeMulti(nombre);
        const std::size_t hechas = busquedas() - antes;
        paso();
        return hechas;
    }
};

TEST_F(ColocarFigura, PlacingOneFigureMakesTheSameFewSceneSearchesHoweverManyStand) {
    constexpr int kFiguras = 12;
    for (int i = 0; i < kFiguras; ++i) ManejadorDatos::Instance().guardar(vestido("F" + std::to_string(i)), "F" + std::to_string(i));
    // The first placement also opens the scene mode; the ones after it are alike.
    colocar("F0");
    std::vector<std::size_t> porFigura;
    for (int i = 1; i < kFiguras; ++i) porFigura.push_back(colocar("F" + std::to_string(i)));
    ASSERT_EQ(editor.escena()->childCount(), kFiguras);
    for (std::size_t i = 1; i < porFigura.size(); ++i) {
        EXPECT_EQ(porFigura[i], porFigura[0]) << "placing figure " << i + 1 << " beside " << i << " others";
    }
    // Fewer than one search per dressed part: the figure's objects are not looked up by
    // name over the whole scene part by part.
    EXPECT_LT(porFigura[0], 9u);
}

TEST_F(ColocarFigura, ASheetShownByAFigureIsNotDecodedAgainForTheNext) {
    for (const char* n : {"Sol", "Luna", "Nube"}) ManejadorDatos::Instance().guardar(vestido(n), n);
    ResourceStore& recursos = engine.resources();
    colocar("Sol");
    const std::size_t trasLaPrimera = recursos.decodeCount();
    colocar("Luna");
    colocar("Nube");
    EXPECT_EQ(recursos.decodeCount(), trasLaPrimera);
    // The three figures show the very same decoded pictures.
    for (const char* ruta : {"ojos/ojos_0", "camiseta", "faldaLarga/faldaLarga_0", "zapatos"}) {
        ASSERT_NE(textura("Sol", ruta), nullptr) << ruta;
        EXPECT_EQ(textura("Luna", ruta), textura("Sol", ruta)) << ruta;
        EXPECT_EQ(textura("Nube", ruta), textura("Sol", ruta)) << ruta;
    }
}

TEST_F(ColocarFigura, TheSheetsOfFiguresThatLeaveAreLetGoAtTheNextRelease) {
    for (const char* n : {"Sol", "Luna"}) ManejadorDatos::Instance().guardar(vestido(n), n);
    colocar("Sol");
    colocar("Luna");
    // The editor's own figure wears none of these, so only the scene's figures hold them.
    std::vector<std::weak_ptr<Texture>> vistas;
    for (const char* ruta : {"camiseta", "faldaLarga/faldaLarga_0", "zapatos"}) {
        GameObject* o = editor.escena()->child("Sol")->findPath(ruta);
        ASSERT_TRUE(o && o->getComponent<Picture>() && o->getComponent<Picture>()->sprite) << ruta;
        vistas.push_back(o->getComponent<Picture>()->sprite->texture);
    }
    control->unloadAsset();
    for (const auto& v : vistas) EXPECT_FALSE(v.expired()) << "a sheet a standing figure shows was let go";
    for (const char* n : {"Sol", "Luna"}) engine.destroy(*editor.escena()->child(n));
    paso();
    control->unloadAsset();
    for (const auto& v : vistas) EXPECT_TRUE(v.expired()) << "a sheet no figure shows is still kept";
}

TEST_F(ColocarFigura, AnIdleFrameOfTheSceneSearchesNothingByName) {
    for (const char* n : {"Sol", "Luna", "Nube"}) ManejadorDatos::Instance().guardar(vestido(n), n);
    for (const char* n : {"Sol", "Luna", "Nube"}) colocar(n);
    paso();
    // Labels that follow the language, the empty-scene notice and the drag scripts run
    // every frame; none of them may walk the scene to find what they show.
    const std::size_t antes = busquedas();
    for (int i = 0; i < 5; ++i) paso();
    EXPECT_EQ(busquedas() - antes, 0u);
}

}  // namespace
}  // namespace lirabelle
