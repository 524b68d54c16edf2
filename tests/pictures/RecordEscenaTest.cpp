// The record button, the label's pill and the blocker as the editor scene lays them out, at
// the three screen sizes: the button stands in the top bar clear of every other button, the
// pill under the bar clear of the zoom and full-screen buttons, and the blocker covers the screen.
#include <gtest/gtest.h>

#include <string>

#include "pictures/PNGUploader.hpp"
#include "pictures/Record.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "support/EscenaEditor.hpp"

namespace lirabelle {
namespace {

using testing::EscenaEditor;

// The suite's parameter: w and h go to the CanvasScaler that the fixture installs before the scene
// loads.
struct Pantalla {
    int w, h;
};

// The comparisons are strict, so rectangles that only touch along an edge do not cross: one
// spanning x 0 to 10 and another starting at x 10 give 10 < 10, which is false.
bool seCruzan(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges are inclusive, so a rectangle counts as lying inside another of the same size and place.
bool dentro(const Rect& a, const Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

class RecordEscena : public ::testing::TestWithParam<Pantalla> {
protected:
    // The screen is set here, before SetUp loads the scene, so the layout is computed for the
    // parameter's size.
    RecordEscena() : escala(GetParam().w, GetParam().h), input(escala), events(input) { Canvas::setScreen(escala); }
    void SetUp() override { ASSERT_TRUE(editor.cargar()); }
    Rect rect(const std::string& ruta) {
        // A path that is not found records a failure naming it and yields a default Rect, so the
        // test goes on to its other paths instead of dereferencing null.
        GameObject* o = editor.en(ruta);
        EXPECT_NE(o, nullptr) << ruta;
        return o ? o->sceneRect() : Rect{};
    }

    // Members are built in declaration order: escala must come before input, which takes it, and
    // input before events.
    CanvasScaler escala;
    EscenaEditor editor;
    Input input;
    EventSystem events;
};

TEST_P(RecordEscena, TheRecordButtonStandsInTheTopBarClearOfTheOtherButtons) {
    const Rect boton = rect("Canvas/Interfaz/BotonesFoto/btnGrabar");
    EXPECT_TRUE(dentro(boton, rect("Canvas/Interfaz/BarraSuperior")));
    for (const char* otro :
         {"Canvas/Interfaz/BarraSuperior/btnMenu", "Canvas/Interfaz/BarraSuperior/Monedas",
          "Canvas/Interfaz/BarraSuperior/btnTienda", "Canvas/Interfaz/BarraSuperior/btnSettings",
          "Canvas/Interfaz/BotonesFoto/btnFoto", "Canvas/Interfaz/BotonesFoto/btnCompartir",
          "Canvas/Interfaz/BotonesFoto/btnSubirFondo"})
        EXPECT_FALSE(seCruzan(boton, rect(otro))) << otro;
}

TEST_P(RecordEscena, ThePillLiesUnderTheTopBarAndTheBlockerCoversTheScreen) {
    const Rect aviso = rect("Canvas/Grabacion/Aviso");
    const Rect barra = rect("Canvas/Interfaz/BarraSuperior");
    const Rect lienzo = rect("Canvas");
    // Here y grows upwards: the pill's top edge, y + h, may at most reach the bar's lower edge, y.
    EXPECT_LE(aviso.y + aviso.h, barra.y);
    EXPECT_TRUE(dentro(aviso, lienzo));
    for (const char* otro : {"Canvas/btnPantallaCompleta", "Canvas/Interfaz/btnZoom", "Canvas/Interfaz/btnZoom/Texto"})
        EXPECT_FALSE(seCruzan(aviso, rect(otro))) << otro;
    // The canvas is the inner rectangle here, so a blocker larger than the screen passes too.
    EXPECT_TRUE(dentro(lienzo, rect("Canvas/Grabacion/Bloqueo")));
}

TEST_P(RecordEscena, ThePillAndTheBlockerStartHiddenAndStayOutOfPictures) {
    Record* r = editor.componente<Record>("Canvas/Grabacion");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->textoaMostrar, editor.componente<Label>("Canvas/Grabacion/Aviso/Texto"));
    EXPECT_EQ(r->aviso, editor.en("Canvas/Grabacion/Aviso"));
    EXPECT_EQ(r->bloqueo, editor.en("Canvas/Grabacion/Bloqueo"));
    EXPECT_EQ(r->boton, editor.en("Canvas/Interfaz/BotonesFoto/btnGrabar"));
    // This stops the test on an empty list, since the next line reads element 0.
    ASSERT_FALSE(r->ocultarAlGrabar.empty());
    EXPECT_EQ(r->ocultarAlGrabar[0], editor.en("Canvas/Interfaz")) << "every control leaves the frames";
    for (const char* o : {"Canvas/Grabacion/Aviso", "Canvas/Grabacion/Bloqueo"}) {
        EXPECT_FALSE(editor.en(o)->activeSelf()) << o;
        EXPECT_EQ(editor.en(o)->tag(), PNGUploader::ETIQUETA_FUERA_DE_FOTO) << o;
    }
}

// The generator turns the first value into the suffix 1080x1920; GoogleTest needs these suffixes
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Pantallas, RecordEscena,
                         ::testing::Values(Pantalla{1080, 1920}, Pantalla{1536, 2048}, Pantalla{1080, 2400}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

}  // namespace
}  // namespace lirabelle
