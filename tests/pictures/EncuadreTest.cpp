// The figure's frame on the real editor scene at phone, tablet and tall-phone sizes: in the
// body view and on the scene, the tip of the tallest headwear and the soles of the lowest
// shoes of the art stay between the top bar and the controls below, and on the scene
// inside the part of the screen a scene picture reads. The art's extents come from the
// picture manifests of the resource store, each picture drawn with its pivot at its layer
// object's origin.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

#include "editor/ControlBotones.hpp"
#include "editor/ControlJuego.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "support/EscenaEditor.hpp"
#include "tools/ZoomPersonaje.hpp"

namespace lirabelle::testing {
namespace {

namespace fs = std::filesystem;

struct Extremos {
    float arriba = -std::numeric_limits<float>::infinity();
    float abajo = std::numeric_limits<float>::infinity();
    std::string cuálArriba, cuálAbajo;
};

// The sheet folder of a layer object's item pictures.
std::string carpetaDe(const std::string& capa) {
    if (capa == "manoI" || capa == "manoD") return "manos";
    if (capa == "mangaI" || capa == "mangaD") return "manga";
    return capa;
}

// Every item picture of a category's folder (not its icon sheets), as heights above and
// below the layer object's origin, widened into `e` at the object's height `y`.
void medirCarpeta(const std::string& carpeta, float y, Extremos& e) {
    const fs::path dir = fs::path(LIRABELLE_ASSETS_DIR) / "Sprites" / carpeta;
    if (!fs::is_directory(dir)) return;
    for (const auto& f : fs::directory_iterator(dir)) {
        if (f.path().extension() != ".xml") continue;
        const std::string base = f.path().stem().string();
        if (base == carpeta || base == carpeta + "Compra" || base == "cabeza") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(f.path().c_str())) << f.path();
        const pugi::xml_node raiz = doc.child("sprites");
        const float ppuRaiz = raiz.attribute("ppu").as_float(1.0f);
        for (pugi::xml_node s : raiz.children("sprite")) {
            const float ppu = s.attribute("ppu").as_float(ppuRaiz);
            const float h = s.attribute("h").as_float();
            const float py = s.attribute("py").as_float(h * 0.5f);
            const float arriba = y + (h - py) / ppu, abajo = y - py / ppu;
            if (arriba > e.arriba) e.arriba = arriba, e.cuálArriba = s.attribute("name").as_string();
            if (abajo < e.abajo) e.abajo = abajo, e.cuálAbajo = s.attribute("name").as_string();
        }
    }
}

struct Pantalla {
    int w, h;
};

class Encuadre : public ::testing::TestWithParam<Pantalla> {
protected:
    Encuadre()
        : escala(GetParam().w, GetParam().h), input(escala), events(input) {
        Canvas::setScreen(escala);
    }
    void SetUp() override {
        ASSERT_TRUE(editor.cargar());
        figura = editor.figura();
        ASSERT_NE(figura, nullptr);
        // The art over every layer object of the figure, in the figure's own units.
        for (GameObject* capa : figura->children()) {
            if (capa->name().rfind("base_mano", 0) == 0) continue;
            medirCarpeta(carpetaDe(capa->name()), capa->localPosition().y, arte);
        }
        ASSERT_GT(arte.arriba, 1000.0f) << "no headwear in the store";
        ASSERT_LT(arte.abajo, -100.0f) << "no shoes in the store";
    }
    GameObject* en(const std::string& ruta) { return editor.en(ruta); }
    // The scene mode, as the editor's exit leads to it.
    void aLaEscena() {
        GameObject* o = en("Canvas/ControlBotones");
        ControlBotones* botones = o ? o->getComponent<ControlBotones>() : nullptr;
        ASSERT_NE(botones, nullptr);
        botones->verEditorMulti("multi");
        editor.paso();
        ASSERT_TRUE(en("Canvas/Interfaz/PanelPartesMulti")->activeInHierarchy());
        ASSERT_TRUE(en("Canvas/Escenario/EscenaPersonajes")->activeInHierarchy());
    }
    float bordeInferior(const std::string& ruta) { return en(ruta)->sceneRect().y; }
    float bordeSuperior(const std::string& ruta) {
        const Rect r = en(ruta)->sceneRect();
        return r.y + r.h;
    }

    CanvasScaler escala;
    EscenaEditor editor;
    Input input;
    EventSystem events;
    GameObject* figura = nullptr;
    Extremos arte;
};

TEST_P(Encuadre, InTheBodyViewTheTallestHeadwearAndTheLowestShoesStayBetweenTheBars) {
    ZoomPersonaje* zoom = ZoomPersonaje::Instance();
    ASSERT_NE(zoom, nullptr);
    zoom->PersonajeCuerpo();
    const float y0 = figura->position().y, s = figura->lossyScale().y;
    const float arriba = y0 + s * arte.arriba, abajo = y0 + s * arte.abajo;
    const float barra = bordeInferior("Canvas/Interfaz/BarraSuperior");
    const float herramientas = bordeSuperior("Canvas/Interfaz/Herramientas");
    EXPECT_LE(arriba, barra) << arte.cuálArriba;
    EXPECT_GE(abajo, herramientas) << arte.cuálAbajo;
    // The figure uses the band: its middle is near the band's, not pushed to one edge.
    EXPECT_NEAR((arriba + abajo) * 0.5f, (barra + herramientas) * 0.5f, 20.0f);
}

TEST_P(Encuadre, OnTheSceneAFigureStandsWhollyBetweenTheBarAndTheScenePanelAndInThePicture) {
    aLaEscena();
    // A figure at the container's origin, at its 0.6.
    GameObject* escena = en("Canvas/Escenario/EscenaPersonajes");
    ASSERT_NE(escena, nullptr);
    const float y0 = escena->position().y, s = escena->lossyScale().y * 0.6f;
    const float arriba = y0 + s * arte.arriba, abajo = y0 + s * arte.abajo;
    EXPECT_LE(arriba, bordeInferior("Canvas/Interfaz/BarraSuperior")) << arte.cuálArriba;
    EXPECT_GE(abajo, bordeSuperior("Canvas/Interfaz/PanelPartesMulti")) << arte.cuálAbajo;
    // The scene picture reads the screen from its row y (counted from the bottom) upwards.
    const auto foto = PNGUploader::rectanguloCaptura("capture", GetParam().w, GetParam().h,
                                                     static_cast<float>(GetParam().h) / GetParam().w);
    EXPECT_GE(abajo, static_cast<float>(foto.y) / escala.scaleFactor());
}

TEST_P(Encuadre, OnTheSceneTheItemStripMeetsTheButtonRowsWithNoGap) {
    aLaEscena();
    // The two button rows' card ends where the item panel begins.
    EXPECT_NEAR(bordeInferior("Canvas/Interfaz/PanelPartesMulti/fondoFilas"), bordeSuperior("Canvas/Interfaz/PanelOpciones"),
                6.0f);
    // The list of saved characters lies over the item panel and no higher.
    EXPECT_LE(bordeSuperior("Canvas/Interfaz/PanelPartesMulti/panelPersonajeCargar"),
              bordeSuperior("Canvas/Interfaz/PanelOpciones") + 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, Encuadre, ::testing::Values(Pantalla{1080, 1920}, Pantalla{1536, 2048}, Pantalla{1080, 2400},
                                                                 // either side of the tall phones' own values, and a wide tablet
                                                                 Pantalla{1080, 2100}, Pantalla{1080, 2160}, Pantalla{1600, 2560}),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace lirabelle::testing
