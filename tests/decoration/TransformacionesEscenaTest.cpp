// The scale and turn kept beside the scene: what is written reads back, a damaged or
// hostile value is no transform and says so in the log, the entries go with their
// objects, and the scene's own documents are left exactly as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Log.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ObjetoDragableLetra.hpp"
#include "records/TransformacionesEscena.hpp"
#include "support/TempDir.hpp"

namespace lirabelle::testing {
namespace {

// Gives each test a preference store in a temporary directory of its own. The log is shared by the
// whole process, so it is cleared at the start; otherwise lines from an earlier test would break
// the checks for an empty log. Lines are still collected while the log is quiet.
class Transformaciones : public ::testing::Test {
protected:
    Transformaciones() {
        Log::setQuiet(true);
        Log::clearLines();
    }
    // Looks for a fragment within single lines, so the tests do not depend on the full wording of
    // a message.
    bool registro(const std::string& parte) const {
        for (const std::string& l : Log::lines()) {
            if (l.find(parte) != std::string::npos) return true;
        }
        return false;
    }
    // Must stay declared before the store, which is built from its path. Members are destroyed in
    // reverse order, so the store is also gone before its directory.
    TempDir dir;
    PreferenceStore store{dir.path()};
};

TEST_F(Transformaciones, LaDeUnaFiguraSeLeeComoSeGuardo) {
    TransformacionesEscena::guardarFigura(store, "Ana", {2.5f, -37.5f});
    // A figure's name may itself look like a key with a prefix. It has to get an entry of its own,
    // apart from that of plain "Ana".
    TransformacionesEscena::guardarFigura(store, "personaje:Ana", {0.3f, 180.0f});
    const auto a = TransformacionesEscena::figura(store, "Ana");
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, (Transformacion{2.5f, -37.5f}));
    EXPECT_EQ(TransformacionesEscena::figura(store, "personaje:Ana"), (Transformacion{0.3f, 180.0f}));
    EXPECT_TRUE(store.HasKey("gesto:figura:Ana"));
    EXPECT_FALSE(TransformacionesEscena::figura(store, "Luna"));
    // None at all keeps no key.
    TransformacionesEscena::guardarFigura(store, "Ana", {});
    EXPECT_FALSE(store.HasKey("gesto:figura:Ana"));
    // Asking for Luna, who has no entry, gave nothing and logged nothing: an absent transform is
    // the ordinary case and not a fault.
    EXPECT_TRUE(Log::lines().empty());
}

// The indices 0, 2 and 5 leave gaps, since an entry carries its sticker's index and need not have
// neighbours. The second has no mark at all, and the third has quotes, angle brackets, an
// ampersand and a two-byte UTF-8 letter that must survive being written into a document.
TEST_F(Transformaciones, LasDeLasPegatinasSeLeenComoSeGuardaron) {
    // A float may need nine significant digits to read back exactly; printed with six, a third
    // becomes 0.333333, which is a different float, and the comparison below would fail.
    const float tercio = 1.0f / 3.0f;  // a place that only reads back when written whole
    const std::vector<GestoPegatina> lista = {
        {0, std::string("sticker_0_7"), 300.0f, 500.0f, {1.1f, 0.0f}},
        {2, std::nullopt, tercio, -tercio, {0.3f, -15.0f}},
        {5, std::string("a \"<raro>\" & \xc3\xb1"), 1e-7f, 123456.78f, {3.0f, 180.0f}},
    };
    TransformacionesEscena::guardarPegatinas(store, lista);
    EXPECT_EQ(TransformacionesEscena::pegatinas(store), lista);
    EXPECT_TRUE(Log::lines().empty());
}

// An entry belongs to a sticker only if index, mark and position all agree. Stickers can be
// removed or moved after the transforms were written, and a match on the index alone would turn
// the wrong one.
TEST_F(Transformaciones, UnaPegatinaSoloTomaLaEntradaEscritaParaElla) {
    TransformacionesEscena::guardarPegatinas(store, {{1, std::string("sticker_0_7"), 300.0f, 500.0f, {2.0f, 45.0f}},
                                                     {2, std::string("texto_3"), 10.0f, 20.0f, {0.5f, 0.0f}}});
    const ObjetoDragable pegatina(300.0f, 500.0f, std::string("sticker_0_7"));
    EXPECT_EQ(TransformacionesEscena::pegatina(store, 1, pegatina), (Transformacion{2.0f, 45.0f}));
    // Another place, another picture or another spot: not this one's.
    EXPECT_FALSE(TransformacionesEscena::pegatina(store, 0, pegatina));
    EXPECT_FALSE(TransformacionesEscena::pegatina(store, 1, ObjetoDragable(300.0f, 500.0f, std::string("sticker_0_8"))));
    // One unit of difference in x, 301 against 300, is enough to refuse the entry.
    EXPECT_FALSE(TransformacionesEscena::pegatina(store, 1, ObjetoDragable(301.0f, 500.0f, std::string("sticker_0_7"))));
    // A text box is told by its frame, not by its object's name, which is given afresh.
    const ObjetoDragableLetra cuadro(10.0f, 20.0f, std::string("TextoDrag9"), std::string("texto_3"), std::string("hola"));
    EXPECT_EQ(TransformacionesEscena::pegatina(store, 2, cuadro), (Transformacion{0.5f, 0.0f}));
}

// One damaged value: its name, the raw text put in the store, and a fragment of the reason
// expected in the log.
struct CasoDanado {
    const char* nombre;
    const char* valor;
    const char* enElRegistro;
};

class FiguraDanada : public Transformaciones, public ::testing::WithParamInterface<CasoDanado> {};

// Writes the raw text straight into the store, past guardarFigura, then expects no transform, a
// log that names both the key and the reason, and the stored text unchanged.
TEST_P(FiguraDanada, NoEsNingunaTransformacionYSeDiceEnElRegistro) {
    const CasoDanado& c = GetParam();
    store.SetText("gesto:figura:Ana", c.valor);
    EXPECT_FALSE(TransformacionesEscena::figura(store, "Ana")) << c.nombre;
    EXPECT_TRUE(registro("gesto:figura:Ana")) << c.nombre;
    EXPECT_TRUE(registro(c.enElRegistro)) << c.nombre;
    // Left as it was for the player to repair; nothing is thrown away on a read.
    EXPECT_EQ(store.GetText("gesto:figura:Ana"), c.valor);
}

// The reasons follow the order of the checks: first that the text is a document, then its element,
// then that both attributes are numbers, then their ranges. So "2x" is refused as no number, while
// "nan" and "inf" do read as numbers and fall to the range check. An angle of 720 is refused too,
// not reduced to 0.
INSTANTIATE_TEST_SUITE_P(
    Valores, FiguraDanada,
    ::testing::Values(CasoDanado{"cortado", "<gesto escala=\"2\" ang", "not a document"},
                      CasoDanado{"vacio", "", "not a document"},
                      CasoDanado{"otro documento", "<Personaje/>", "no element <gesto>"},
                      CasoDanado{"sin angulo", "<gesto escala=\"2\"/>", "missing"},
                      CasoDanado{"escala con letras", "<gesto escala=\"2x\" angulo=\"0\"/>", "missing or are not numbers"},
                      CasoDanado{"escala enorme", "<gesto escala=\"1e30\" angulo=\"0\"/>", "outside 0.3 to 3"},
                      CasoDanado{"escala cero", "<gesto escala=\"0\" angulo=\"0\"/>", "outside 0.3 to 3"},
                      CasoDanado{"escala negativa", "<gesto escala=\"-1\" angulo=\"0\"/>", "outside 0.3 to 3"},
                      CasoDanado{"escala nan", "<gesto escala=\"nan\" angulo=\"0\"/>", "outside 0.3 to 3"},
                      CasoDanado{"angulo infinito", "<gesto escala=\"1\" angulo=\"inf\"/>", "outside -180 to 180"},
                      CasoDanado{"angulo de mas de una vuelta", "<gesto escala=\"1\" angulo=\"720\"/>", "outside -180 to 180"}),
    [](const auto& info) {
        std::string n = info.param.nombre;
        // gtest accepts only letters, digits and underscores in a test name, so "escala con
        // letras" becomes "escala_con_letras". The cast matters because isalnum is undefined for
        // negative char values.
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The key exists but holds an integer instead of text. That has to count as damaged and be logged,
// unlike a key that is missing.
TEST_F(Transformaciones, UnaFiguraGuardadaComoNumeroNoEsNinguna) {
    store.SetInt("gesto:figura:Ana", 7);
    EXPECT_FALSE(TransformacionesEscena::figura(store, "Ana"));
    EXPECT_TRUE(registro("gesto:figura:Ana"));
}

// Damage is judged entry by entry. In order, the entries are good, negative index, index too large
// to hold, no x, scale 9 above the limit of 3, index 0 a second time, and good.
TEST_F(Transformaciones, UnaEntradaDanadaDeLaListaSeDejaFueraYLasDemasValen) {
    store.SetText("gesto:pegatinas",
                  "<gestos>"
                  "<pegatina indice=\"0\" huella=\"a\" x=\"1\" y=\"2\" escala=\"2\" angulo=\"10\"/>"
                  "<pegatina indice=\"-1\" huella=\"b\" x=\"1\" y=\"2\" escala=\"2\" angulo=\"10\"/>"
                  "<pegatina indice=\"99999999999999999999\" x=\"1\" y=\"2\" escala=\"2\" angulo=\"10\"/>"
                  "<pegatina indice=\"1\" huella=\"c\" y=\"2\" escala=\"2\" angulo=\"10\"/>"
                  "<pegatina indice=\"2\" huella=\"d\" x=\"1\" y=\"2\" escala=\"9\" angulo=\"10\"/>"
                  "<pegatina indice=\"0\" huella=\"e\" x=\"1\" y=\"2\" escala=\"1\" angulo=\"10\"/>"
                  "<pegatina indice=\"3\" huella=\"f\" x=\"5\" y=\"6\" escala=\"0.5\" angulo=\"-90\"/>"
                  "</gestos>");
    const std::vector<GestoPegatina> lista = TransformacionesEscena::pegatinas(store);
    // Of the two entries with index 0 the first one stands, with mark "a"; the later one is
    // dropped as a repeat.
    EXPECT_EQ(lista, (std::vector<GestoPegatina>{{0, std::string("a"), 1.0f, 2.0f, {2.0f, 10.0f}},
                                                 {3, std::string("f"), 5.0f, 6.0f, {0.5f, -90.0f}}}));
    // The log counts entries from one, so 2 to 6 are the five refused ones, and 1 and 7 are the
    // two kept.
    for (const char* e : {"entry 2", "entry 3", "entry 4", "entry 5", "entry 6"}) EXPECT_TRUE(registro(e)) << e;
}

// Here the document as a whole cannot be used, being cut short, of another kind, or not valid
// UTF-8, so there are no entries to save and the result is empty. The log is cleared for each
// value so that each has to be reported anew.
TEST_F(Transformaciones, UnaListaQueNoSeLeeNoDaNinguna) {
    for (const char* valor : {"<gestos><pegatina", "<otro/>", "\xff\xfe"}) {
        Log::clearLines();
        store.SetText("gesto:pegatinas", valor);
        EXPECT_TRUE(TransformacionesEscena::pegatinas(store).empty()) << valor;
        EXPECT_TRUE(registro("gesto:pegatinas")) << valor;
    }
}

// Takes a copy of the store's entries, writes transforms, leaves out the keys starting with
// "gesto:" and expects the rest to match the copy.
TEST_F(Transformaciones, SoloSeEscribenSusClavesYLosDocumentosQuedanIgualesByteAByte) {
    ManejadorDatos datos(store);
    ListaDragables drags{std::make_shared<ObjetoDragable>(300.0f, 500.0f, std::string("sticker_0_7")),
                         std::make_shared<ObjetoDragableLetra>(10.0f, 20.0f, std::string("TextoDrag2"),
                                                               std::string("texto_3"), std::string("hola"))};
    datos.guardarDrags(drags);
    datos.guardarFondoEscena("fondo_2");
    store.SetText("personaje:Ana", "<Personaje>...</Personaje>");
    const auto antes = store.Entries();

    TransformacionesEscena::guardarFigura(store, "Ana", {1.5f, 30.0f});
    TransformacionesEscena::guardarPegatinas(store, {{0, std::string("sticker_0_7"), 300.0f, 500.0f, {2.0f, 0.0f}}});
    auto despues = store.Entries();
    // rfind with position 0 can match only at the start of the key, so this removes keys by prefix
    // and not those that merely contain the text.
    std::erase_if(despues, [](const PreferenceStore::Entry& e) { return e.key.rfind("gesto:", 0) == 0; });
    ASSERT_EQ(despues.size(), antes.size());
    // Compares by index, which relies on Entries() giving the remaining keys in the same order
    // both times.
    for (std::size_t i = 0; i < antes.size(); ++i) {
        EXPECT_EQ(despues[i].key, antes[i].key);
        EXPECT_EQ(despues[i].value, antes[i].value) << antes[i].key;
    }
    // The sticker list a later save writes is the same text as without a transform.
    const std::string sin = store.GetText(ManejadorDatos::DRAGS_ESCENA);
    // Saves the same stickers again while transforms exist, to show that no scale finds its way
    // into the list document.
    datos.guardarDrags(drags);
    EXPECT_EQ(store.GetText(ManejadorDatos::DRAGS_ESCENA), sin);
    EXPECT_EQ(sin.find("escala"), std::string::npos);
}

// No record of Ana is stored, only her transform, so borrar has to remove the transform even when
// there is nothing else to delete. Luna's must stay, as the key is built from the exact name.
TEST_F(Transformaciones, BorrarUnPersonajeSeLlevaSuTransformacionYNoLaDeOtros) {
    ManejadorDatos datos(store);
    TransformacionesEscena::guardarFigura(store, "Ana", {1.5f, 30.0f});
    TransformacionesEscena::guardarFigura(store, "Luna", {2.0f, 0.0f});
    datos.borrar("Ana");
    EXPECT_FALSE(store.HasKey("gesto:figura:Ana"));
    EXPECT_EQ(TransformacionesEscena::figura(store, "Luna"), (Transformacion{2.0f, 0.0f}));
}

// Only an empty list removes the transforms. A save with other stickers keeps them, and an entry
// that no longer fits is simply not matched when it is looked up.
TEST_F(Transformaciones, UnaListaDePegatinasVaciaSeLlevaSusTransformaciones) {
    ManejadorDatos datos(store);
    TransformacionesEscena::guardarPegatinas(store, {{0, std::string("sticker_0_7"), 300.0f, 500.0f, {2.0f, 0.0f}}});
    // Another list with stickers leaves them to be matched.
    datos.guardarDrags({std::make_shared<ObjetoDragable>(1.0f, 2.0f, std::string("sticker_0_1"))});
    EXPECT_TRUE(store.HasKey("gesto:pegatinas"));
    datos.guardarDrags({});
    EXPECT_FALSE(store.HasKey("gesto:pegatinas"));
    // The list itself is not deleted along with them: its key holds the document of an empty list.
    EXPECT_EQ(store.GetText(ManejadorDatos::DRAGS_ESCENA), Helper::Serialize<ListaDragables>(ListaDragables{}));
}

}  // namespace
}  // namespace lirabelle::testing
