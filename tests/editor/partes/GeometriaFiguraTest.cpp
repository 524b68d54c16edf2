// The one reader of the figure geometry: what it keeps of the shipped file, and the
// faults it refuses, naming the file, the object and the key.
#include "editor/partes/GeometriaFigura.hpp"

#include <gtest/gtest.h>

#include <string>

#include "editor/partes/ErrorConfiguracion.hpp"

namespace lirabelle {
namespace {

// This is the path into the source tree, so the tests read the data file that ships. archivo()
// must return this very string, with nothing normalised.
const std::string kArchivo = std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml";

// The four keys here are enough for a layer to be read without a fault. A case that starts from
// them and adds one key or child fails only for what it added.
constexpr const char* kBien = R"(x="1" y="2" marco="-10 -20 10 20" ppu="1")";

// A layer "ojos" with the given keys, and children when there are any.
std::string ojos(const std::string& claves, const std::string& dentro = "") {
    // With no children the element closes itself. Otherwise the child text goes between the tags
    // as given, so a case can pass malformed children.
    return "<capa nombre=\"ojos\" " + claves + (dentro.empty() ? "/>" : ">" + dentro + "</capa>");
}

TEST(GeometriaFigura, KeepsTheShippedFileWithChildrenInTheirLayersFrameUnlessTheyHaveTheirOwn) {
    const GeometriaFigura g = GeometriaFigura::cargar(kArchivo);
    EXPECT_NO_THROW(g.exigirObjetosDelEditor());
    EXPECT_EQ(g.archivo(), kArchivo);
    // The 32 categories and the two hand bases, back to front.
    ASSERT_EQ(g.capas().size(), 34u);
    EXPECT_EQ(g.capas().front()->nombre, "alas");
    EXPECT_EQ(g.capas().back()->nombre, "gorro");

    const ObjetoFigura* sellos = g.buscar("sellos");
    ASSERT_NE(sellos, nullptr);
    // The comparison is exact, which works because 831.5 has an exact binary form. The half must
    // survive reading, so a reader that kept whole numbers would fail here.
    EXPECT_EQ(sellos->y, 831.5);

    const ObjetoFigura* cuerpo = g.buscar("cuerpo");
    ASSERT_NE(cuerpo, nullptr);
    EXPECT_TRUE(cuerpo->tarjetaBanda);
    EXPECT_EQ(cuerpo->tarjetaDesde, 200);
    EXPECT_EQ(cuerpo->tarjetaHasta, 640);
    const std::vector<const ObjetoFigura*> hijos = g.hijos("cuerpo");
    ASSERT_EQ(hijos.size(), 2u);
    EXPECT_EQ(hijos[0]->nombre, "cuerpo_0");
    EXPECT_TRUE(hijos[0]->detras);
    EXPECT_EQ(hijos[0]->marco.x0, -250);  // the body's own frame
    EXPECT_EQ(hijos[0]->marco.y1, 700);
    EXPECT_EQ(hijos[1]->nombre, "cabeza");
    EXPECT_EQ(hijos[1]->orden, 1);
    EXPECT_EQ(hijos[1]->y, 806);
    EXPECT_EQ(hijos[1]->marco.x0, -215);  // its own, drawn at 2 pixels per unit
    EXPECT_EQ(hijos[1]->marco.ppu, 2);
    EXPECT_EQ(hijos[1]->imagen, "Sprites/cuerpo/cabeza");

    EXPECT_TRUE(g.buscar("manoD")->espejo);
    EXPECT_FALSE(g.buscar("manoI")->espejo);
    EXPECT_TRUE(g.buscar("aretes")->tarjetaIzquierda);
    // A name that matches no layer gives an empty list and does not throw.
    EXPECT_TRUE(g.hijos("").empty());
}

TEST(GeometriaFigura, RefusesABrokenFileNamingTheObjectAndTheKey) {
    // Each pair holds the content of a figura element and the fault expected from it. For example,
    // marco "10 -20 -10 20" has its left edge at 10 and its right edge at -10, so the rectangle is
    // empty. In " 2" the leading blank alone makes the number invalid.
    const std::pair<std::string, const char*> casos[] = {
        {ojos(R"(x="1" y="2" marco="10 -20 -10 20" ppu="1")"), "capa \"ojos\": \"marco\" is an empty rectangle"},
        {ojos(R"(x="1" y="2" marco="-10 -20 10 20" ppu="9")"), "capa \"ojos\": \"ppu\" must lie above 0 and at most 8"},
        {ojos(R"(x="1" y="2" marco="-10 -20 10 20" ppu="0")"), "capa \"ojos\": \"ppu\" must lie above 0 and at most 8"},
        {ojos(R"(x="inf" y="2" marco="-10 -20 10 20" ppu="1")"), "capa \"ojos\": \"x\" is not a number"},
        {ojos(R"(x="1" y=" 2" marco="-10 -20 10 20" ppu="1")"), "capa \"ojos\": \"y\" is not a number"},
        {ojos(R"(x="1" y="2" marco="1 2 3 4 5" ppu="1")"), "capa \"ojos\": \"marco\" is not four numbers"},
        {ojos(std::string(kBien) + R"( tarjeta="5 1")"), "capa \"ojos\": \"tarjeta\" is neither \"izquierda\" nor two rising heights"},
        {ojos(kBien, R"(<hijo nombre="ojos_0" marco="0 0 1 1"/>)"), "hijo \"ojos_0\" of capa \"ojos\": \"ppu\" is missing"},
        {ojos(kBien, R"(<hijo nombre="ojos_0" espejo="true"/>)"), "hijo \"ojos_0\" of capa \"ojos\": \"espejo\" is not a known key"},
        {ojos(kBien, "<hijo/>"), "capa \"ojos\" hijo: \"nombre\" is missing"},
        {ojos(kBien, R"(<hijo nombre="ojos"/>)"), "hijo \"ojos\" of capa \"ojos\": \"nombre\" names a second object"},
        {ojos(kBien) + "<capa/>", "capa: \"nombre\" is missing"},
    };
    for (const auto& [dentro, espera] : casos) {
        SCOPED_TRACE(dentro);
        try {
            // The returned figure is dropped, since only the exception matters. Reaching the next
            // line means the broken text was accepted.
            GeometriaFigura::leer("<figura>" + dentro + "</figura>", "prueba.xml");
            ADD_FAILURE() << "accepted";
        } catch (const ErrorConfiguracion& e) {
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // message may go on after the expected words, but must begin with the file name passed
            // to leer.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("prueba.xml: ") + espera, 0), 0u) << e.what();
        }
    }
}

TEST(GeometriaFigura, AFigureWithoutAnObjectTheEditorDressesIsRefusedNamingIt) {
    const GeometriaFigura entera = GeometriaFigura::cargar(kArchivo);
    // Rebuilt as text without one object, or with it moved under another layer.
    auto sin = [&](const std::string& quitado, const std::string& movidoA = "") {
        std::string xml = "<figura>";
        for (const ObjetoFigura* c : entera.capas()) {
            // Skipping a layer drops its children with it, because they are written only inside
            // their own layer.
            if (c->nombre == quitado) continue;
            std::string hijos;
            for (const ObjetoFigura* h : entera.hijos(c->nombre)) {
                if (h->nombre == quitado) continue;
                // A child needs no marco here, since it then takes the frame of its layer. An
                // image is written only where the shipped object has one.
                hijos += "<hijo nombre=\"" + h->nombre + "\"" + (h->imagen.empty() ? "" : " imagen=\"" + h->imagen + "\"") + "/>";
            }
            // The moved object becomes the last child of its new layer and carries only its name.
            if (c->nombre == movidoA) hijos += "<hijo nombre=\"" + quitado + "\"/>";
            xml += "<capa nombre=\"" + c->nombre + "\" x=\"0\" y=\"0\" marco=\"0 0 1 1\" ppu=\"1\"" +
                   (c->imagen.empty() ? "" : " imagen=\"" + c->imagen + "\"") + (hijos.empty() ? "/>" : ">" + hijos + "</capa>");
        }
        return GeometriaFigura::leer(xml + "</figura>", "prueba.xml");
    };
    // Nothing is removed here, which shows that the rebuilt text passes by itself. Without this
    // check, the refusals below could come from the rebuilding.
    EXPECT_NO_THROW(sin("").exigirObjetosDelEditor());
    const std::pair<std::pair<const char*, const char*>, const char*> casos[] = {
        {{"nariz", ""}, "figura: capa \"nariz\" is missing"},
        {{"base_manoD", ""}, "figura: capa \"base_manoD\" is missing"},
        {{"ojos_0", ""}, "capa \"ojos\": hijo \"ojos_0\" is missing"},
        {{"manoI_1", ""}, "capa \"manoI\": hijo \"manoI_1\" is missing"},
        {{"cabeza", ""}, "capa \"cuerpo\": hijo \"cabeza\" is missing"},
        {{"boca", "cuerpo"}, "\"boca\" must be a capa of figura"},
        {{"ojos_0", "boca"}, "\"ojos_0\" must be a hijo of capa \"ojos\""},
    };
    for (const auto& [cambio, espera] : casos) {
        SCOPED_TRACE(cambio.first);
        // This runs outside the try block: the text must still be readable, and the missing or
        // misplaced object is refused only by exigirObjetosDelEditor.
        const GeometriaFigura g = sin(cambio.first, cambio.second);
        try {
            g.exigirObjetosDelEditor();
            ADD_FAILURE() << "accepted";
        } catch (const ErrorConfiguracion& e) {
            // Here the whole message is compared, not just its beginning as in the test above.
            EXPECT_EQ(std::string(e.what()), std::string("prueba.xml: ") + espera);
        }
    }
}

}  // namespace
}  // namespace lirabelle
