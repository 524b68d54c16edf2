/*
 * Checks how a character figure is read from an XML file and built into game objects. cargar()
 * parses a given file and delAlmacen() takes the real one from the store; construir() then makes
 * one child per layer, with the layer's own children beneath it. Errors in the file stop the
 * loading with an ErrorConfiguracion that names the file and the fault, whereas a picture absent
 * from the store is only logged during building. The tests therefore write small files to a
 * temporary directory for the faults and use the real assets for the geometry.
 */
#include "editor/PlantillaPersonaje.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Picture.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// Null goes in and null comes out, so a missing object fails an assertion on the picture instead
// of crashing the test.
Picture* imagen(GameObject* o) { return o ? o->getComponent<Picture>() : nullptr; }

TEST(PlantillaPersonaje, BuildsEveryLayerOfTheRealGeometryInFileOrderWithChildrenAndPictures) {
    Engine engine(EngineConfig{LIRABELLE_ASSETS_DIR});
    Log::setQuiet(true);
    const PlantillaPersonaje plantilla = PlantillaPersonaje::delAlmacen(engine.resources());
    GameObject* p = plantilla.construir(nullptr, engine.resources());
    ASSERT_EQ(p->name(), "Personaje");
    // The count has to match before the children are read by index below.
    ASSERT_EQ(p->childCount(), static_cast<int>(plantilla.capas().size()));
    // The 32 categories and the two hand bases.
    EXPECT_EQ(p->childCount(), 34);
    EXPECT_EQ(p->childAt(0)->name(), "alas");
    EXPECT_EQ(p->childAt(p->childCount() - 1)->name(), "gorro");
    for (int i = 0; i < p->childCount(); ++i) {
        GameObject* capa = p->childAt(i);
        ASSERT_NE(imagen(capa), nullptr) << capa->name();
        EXPECT_TRUE(imagen(capa)->nativeSize) << capa->name();
        EXPECT_EQ(imagen(capa)->color, Color::white()) << capa->name();
        for (GameObject* h : capa->children()) {
            ASSERT_NE(imagen(h), nullptr) << h->name();
            EXPECT_TRUE(imagen(h)->nativeSize);
            EXPECT_EQ(imagen(h)->color, Color::white());
            // Only the colourable bases go behind the line art.
            const bool base = h->name() == capa->name() + "_0";
            // For the layer "ojos", a child "ojos_0" must be drawn behind its parent, and a child
            // "ojos_1" must not.
            EXPECT_EQ(imagen(h)->drawBehindParent, base) << h->name();
        }
    }
    EXPECT_EQ(p->child("sellos")->localPosition(), Vector3(0, 831.5f, 0));
    EXPECT_EQ(p->child("zapatos")->localPosition(), Vector3(0, -110, 0));
    EXPECT_EQ(p->child("manoD")->localRotation(), Quaternion::mirrorY());
    EXPECT_EQ(p->child("manoI")->localRotation(), Quaternion::identity());
    EXPECT_NE(p->child("manoD")->child("manoD_1"), nullptr);
    EXPECT_EQ(p->child("blush")->childCount(), 0);  // single-layer: no "_0" child

    GameObject* cabeza = p->child("cuerpo")->child("cabeza");
    ASSERT_NE(cabeza, nullptr);
    EXPECT_EQ(cabeza->localPosition(), Vector3(0, 806, 0));
    // "cabeza" and "base_manoD" have their picture as soon as they are built, unlike "cuerpo",
    // which starts empty.
    ASSERT_NE(imagen(cabeza)->sprite, nullptr);
    EXPECT_EQ(imagen(cabeza)->sprite->name, "cabeza");
    ASSERT_NE(imagen(p->child("base_manoD"))->sprite, nullptr);
    EXPECT_EQ(imagen(p->child("cuerpo"))->sprite, nullptr);  // items come from dressing
}

// The first string is the XML placed inside <figura>, and the second is a piece of text the error
// message must contain.
class PlantillaMala : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(PlantillaMala, IsRefusedWithTheFileObjectAndKeyNamed) {
    testing::TempDir dir;
    const std::string archivo = (dir.path() / "figura.xml").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // cargar() opens the file.
    std::ofstream(archivo) << "<figura>" << GetParam().first << "</figura>";
    try {
        PlantillaPersonaje::cargar(archivo);
        // Without this line a file that is wrongly accepted would pass, since the checks are all
        // in the catch block.
        FAIL() << "accepted: " << GetParam().first;
    } catch (const ErrorConfiguracion& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("figura.xml"), std::string::npos) << m;
        EXPECT_NE(m.find(GetParam().second), std::string::npos) << m;
    }
}

// Nearly every case takes a complete layer and spoils one thing, so the expected text can come
// from one fault only. "1,5" shows that a decimal comma is refused, and "0 0 1" gives three
// numbers where four are needed. The last case is an empty <figura>: a figure without layers is
// refused too.
INSTANTIATE_TEST_SUITE_P(
    Casos, PlantillaMala,
    ::testing::Values(
        std::pair{R"(<capa nombre="ojos" y="1" marco="0 0 1 1" ppu="1"/>)", "capa \"ojos\": \"x\" is missing"},
        std::pair{R"(<capa x="0" y="1" marco="0 0 1 1" ppu="1"/>)", "\"nombre\" is missing"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1,5" marco="0 0 1 1" ppu="1"/>)", "capa \"ojos\": \"y\" is not a number"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1" ppu="1"/>)", "\"marco\" is not four numbers"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1 1"/>)", "\"ppu\" is missing"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1 1" ppu="1" espejo="si"/>)", "\"espejo\" is neither"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1 1" ppu="1" color="red"/>)", "\"color\" is not a known key"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1 1" ppu="1"><nieto nombre="a"/></capa>)",
                  "capa \"ojos\": \"nieto\" is not a known element"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1 1" ppu="1"><hijo nombre="ojos_0" x="a"/></capa>)",
                  "hijo \"ojos_0\" of capa \"ojos\": \"x\" is not a number"},
        std::pair{R"(<capa nombre="ojos" x="0" y="1" marco="0 0 1 1" ppu="1"/><capa nombre="ojos" x="0" y="1" marco="0 0 1 1" ppu="1"/>)",
                  "names a second object"},
        std::pair{R"(<fondo/>)", "\"fondo\" is not a known element"},
        std::pair{"", "no <capa>"}));

TEST(PlantillaPersonaje, AFileThatIsMissingOrNotXmlIsRefusedNamingIt) {
    testing::TempDir dir;
    EXPECT_THROW(PlantillaPersonaje::cargar((dir.path() / "nada.xml").string()), ErrorConfiguracion);
    const std::string roto = (dir.path() / "roto.xml").string();
    // The text breaks off inside a tag, so the file exists but cannot be parsed. The message must
    // still name it.
    std::ofstream(roto) << "<figura><capa";
    try {
        PlantillaPersonaje::cargar(roto);
        FAIL();
    } catch (const ErrorConfiguracion& e) {
        EXPECT_NE(std::string(e.what()).find("roto.xml"), std::string::npos);
    }
}

TEST(PlantillaPersonaje, AFixedPictureTheStoreLacksIsLoggedAndLeftEmpty) {
    testing::TempDir dir;
    Engine engine(EngineConfig{LIRABELLE_ASSETS_DIR});
    Log::setQuiet(true);
    // Lines logged earlier are dropped, so the one found at the end was written by this test.
    Log::clearLines();
    const std::string archivo = (dir.path() / "figura.xml").string();
    // The layer gives z="2" while its child gives no z. The positions below show that the value is
    // kept for the first and is 0 for the second.
    std::ofstream(archivo) << R"(<figura><capa nombre="cuerpo" x="0" y="0" z="2" marco="0 0 1 1" ppu="1">)"
                           << R"(<hijo nombre="cabeza" x="3" y="4" imagen="Sprites/no/hay"/></capa></figura>)";
    // The template is a temporary that is gone after this statement; the objects it built are used
    // after that.
    GameObject* p = PlantillaPersonaje::cargar(archivo).construir(nullptr, engine.resources());
    GameObject* cabeza = p->child("cuerpo")->child("cabeza");
    EXPECT_EQ(p->child("cuerpo")->localPosition(), Vector3(0, 0, 2));
    EXPECT_EQ(cabeza->localPosition(), Vector3(3, 4, 0));
    // The child is still built and placed at (3, 4, 0); only its sprite stays null.
    EXPECT_EQ(imagen(cabeza)->sprite, nullptr);
    EXPECT_TRUE(Log::contains("\"cabeza\": no picture at \"Sprites/no/hay\""));
}

}  // namespace
}  // namespace lirabelle
