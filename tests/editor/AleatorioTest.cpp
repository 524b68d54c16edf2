// RESET and RANDOM: the question first, then the reset look or a random character drawn
// from the items and the game's palettes, on the editor's real figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ControlJuegoFixture.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "support/PasosEditorDoble.hpp"
#include "tools/ColorList.hpp"

namespace lirabelle {
namespace {

using testing::ControlJuegoFixture;

// What one category holds when the character is read back. Both members are empty when the record
// carries no item name or no colours, so two readings can be compared without checking for absent
// values.
struct Parte {
    std::string item;
    std::vector<Color> colores;
};

// Gives the tests a way to read the dressed character and to control the seeds the generators draw
// from. A test usually sets the seed, runs a generator and then calls leer().
class Aleatorio : public ControlJuegoFixture {
protected:
    // Category to its worn item and tints, read the way a save reads them.
    std::map<std::string, Parte> leer() {
        // The record is rebuilt from the figure before it is read, so a reading taken after a
        // generator ran shows that generator's result and not an earlier one.
        control->construirPersonaje();
        std::map<std::string, Parte> m;
        for (const Elemento& e : *control->personaje().Elementos()) {
            // The category is the key, so if two elements shared one, the later would replace the
            // earlier. An element without a category lands under the empty key.
            m[e.Categoria().value_or("")] = {e.Nombre().value_or(""), e.Color().value_or(std::vector<Color>{})};
        }
        return m;
    }
    // The image is dereferenced unchecked, so capa and hijo must name an image that exists on the
    // figure.
    Color tinte(const std::string& capa, const std::string& hijo = "") { return imagen(capa, hijo)->color; }
    // Replaces the control's seed step. With fija every request gets inicio, as if no time passed
    // between draws; otherwise requests get inicio, inicio + 1, inicio + 2 and so on. The lambda
    // reads contador through this, so a later call to semilla restarts the count, and the fixture
    // has to outlive the use of the step.
    void semilla(uint32_t inicio, bool fija) {
        contador = inicio;
        testing::PasosEditorDoble::instalar(*control).paso.semillaAleatoria = [this, fija] { return fija ? contador : contador++; };
    }
    uint32_t contador = 0;
};

// Looks only at the leading entries, by exact colour equality: with primeros at 5, indices 0 to 4
// count and index 5 does not. The list must hold at least primeros entries, since the end of the
// search is computed without a check.
template <class Lista> bool enPaleta(const Color& c, const Lista& l, std::size_t primeros) {
    return std::find(l.begin(), l.begin() + static_cast<long>(primeros), c) != l.begin() + static_cast<long>(primeros);
}

// The rules are checked on 24 generated characters instead of one, because several of them are
// about chance: a single seed could satisfy them by luck. The reset look is read first as the
// reference for the parts that must not change.
TEST_F(Aleatorio, ARandomCharacterKeepsTheFixedPartsAndFollowsThePaletteRules) {
    control->reestablecerPersonaje();
    const std::map<std::string, Parte> reset = leer();
    int conMangas = 0, sinMangas = 0, pantalones = 0, faldas = 0;
    for (uint32_t s = 1; s <= 24; ++s) {
        SCOPED_TRACE("seed " + std::to_string(s * 1000));
        // Starting points lie 1000 apart, so the counting seeds of one generation do not run into
        // those of the next unless a generation asks for more than 1000.
        semilla(s * 1000, false);
        control->generadorRandomDos();
        const std::map<std::string, Parte> p = leer();
        for (const char* fija : {"nariz", "cuernos", "alas", "lentes", "manoI", "manoD", "cuerpo", "vestido",
                                 "faldaCorta", "faldilla"}) {
            // at() throws on a category that is absent from the map, so a layer missing from the
            // record fails the test instead of passing as an empty match.
            EXPECT_EQ(p.at(fija).item, reset.at(fija).item) << fija;
        }
        for (const char* siempre : {"boca", "cejas", "blush", "cabelloFrente", "cabelloAtras", "orejas", "ojos",
                                    "camiseta", "corset", "aretes", "calcetines", "zapatos", "sellos"}) {
            // An item called "mascara" is how an unworn category reads, so any other name means
            // the part is dressed.
            EXPECT_NE(p.at(siempre).item, "mascara") << siempre;
        }
        // The two sleeves are separate categories but must be drawn as one choice. Comparing the
        // two flags catches a character with a single sleeve.
        const bool mangaI = p.at("mangaI").item != "mascara", mangaD = p.at("mangaD").item != "mascara";
        EXPECT_EQ(mangaI, mangaD);
        (mangaI ? conMangas : sinMangas)++;
        const bool pantalon = p.at("pantalon").item != "mascara", larga = p.at("faldaLarga").item != "mascara";
        // For two flags, being different means exactly one is true, which rules out both garments
        // together and neither of them.
        EXPECT_NE(pantalon, larga) << "exactly one of trousers and long skirt";
        pantalon ? ++pantalones : ++faldas;

        // One skin tone on the body, the head and both hands, never the last of the list.
        const Color piel = tinte("cuerpo");
        // Only the first entry spells out std::pair: it fixes the element type of the list, and
        // the bare braces after it convert to that type.
        for (auto [capa, hijo] : {std::pair{"cuerpo", "cuerpo_0"}, {"cuerpo", "cabeza"}, {"base_manoI", ""},
                                  {"base_manoD", ""}, {"manoI", ""}, {"manoD", ""}}) {
            EXPECT_EQ(tinte(capa, hijo), piel) << capa << " " << hijo;
        }
        EXPECT_TRUE(enPaleta(piel, ColorList::coloresPiel(), 5));
        EXPECT_NE(piel, ColorList::coloresPiel()[5]);

        // One hair colour; every drawn colour from the first thirteen of the palette.
        const Color pelo = tinte("cabelloFrente");
        EXPECT_EQ(tinte("cabelloAtras"), pelo);
        EXPECT_EQ(tinte("cejas"), pelo);
        EXPECT_TRUE(enPaleta(pelo, ColorList::coloresCompletos(), 13));
        for (const char* c : {"boca", "camiseta", "zapatos", "corset"}) {
            // The tint sits on the numbered child image, so the child name is built from the
            // category: "boca" is read at "boca_0".
            EXPECT_TRUE(enPaleta(tinte(c, std::string(c) + "_0"), ColorList::coloresCompletos(), 13)) << c;
        }
        EXPECT_TRUE(enPaleta(tinte("blush"), ColorList::coloresCompletos(), 13));
        // The eyes take a colour on layer 0 only.
        EXPECT_EQ(tinte("ojos"), (Color{255.0f, 255.0f, 255.0f, 1.0f}));
        EXPECT_TRUE(enPaleta(tinte("ojos", "ojos_0"), ColorList::coloresCompletos(), 13));
    }
    // Each of the draws goes both ways over two dozen seeds.
    EXPECT_GT(conMangas, 0);
    EXPECT_GT(sinMangas, 0);
    EXPECT_GT(pantalones, 0);
    EXPECT_GT(faldas, 0);
}

// A fixed seed makes each category start from the same point in the sequence, so their item
// numbers must agree. The expected number is worked out here with a separate RandomSource on seed
// 77, which ties the test to the first draw being range(0, 18).
TEST_F(Aleatorio, CategoriesDrawnWithTheSameSeedGetTheSameIndex) {
    // What happens when every category is handled within one millisecond.
    semilla(77, true);
    control->generadorRandomDos();
    const std::map<std::string, Parte> p = leer();
    RandomSource igual(77);
    const std::string k = std::to_string(igual.range(0, 18));
    EXPECT_EQ(p.at("boca").item, "boca_" + k);
    EXPECT_EQ(p.at("ojos").item, "ojos_" + k);
    EXPECT_EQ(p.at("camiseta").item, "camiseta_" + k);
    EXPECT_EQ(p.at("zapatos").item, "zapatos_" + k);
    // The same seed replays the same character.
    control->generadorRandomDos();
    // The second run starts from an already dressed figure, so equal items and tints also show
    // that nothing of the previous character leaks into the next.
    const std::map<std::string, Parte> q = leer();
    for (const auto& [c, parte] : p) {
        EXPECT_EQ(q.at(c).item, parte.item) << c;
        EXPECT_EQ(q.at(c).colores, parte.colores) << c;
    }
}

// Adds the confirmation dialog and its texts, which the question needs before it can be asked, and
// wires them into the control by hand.
class Pregunta : public Aleatorio {
protected:
    // The base set-up comes first because it provides the control and the engine used here. The
    // dialog starts hidden, so finding it active later proves that the question opened it. One
    // frame then passes so that the new components are running before a test presses anything.
    void SetUp() override {
        Aleatorio::SetUp();
        GameObject::create("IdiomaController")->addComponent<IdiomaController>();
        dialogo = GameObject::create("panelConfirmar");
        dialogo->setActive(false);
        GameObject* panel = GameObject::create("Panel", dialogo);
        texto1 = GameObject::create("texto1", panel)->addComponent<Label>();
        texto2 = GameObject::create("texto2", panel)->addComponent<Label>();
        confirmar = GameObject::create("btnConfirmar", dialogo)->addComponent<Button>();
        control->btnRename = GameObject::create("btnRename", dialogo);
        control->inputNombre = GameObject::create("inputNombre", dialogo)->addComponent<TextField>();
        control->panelConfirmar = dialogo;
        engine.step(1.0f / 60.0f);
        semilla(5, false);
    }
    GameObject* dialogo = nullptr;
    Label* texto1 = nullptr;
    Label* texto2 = nullptr;
    Button* confirmar = nullptr;
};

// Compares the items before and after a question that is dismissed. The rename button and the name
// field belong to other uses of the same dialog and must be hidden for this one.
TEST_F(Pregunta, AsksFirstAndCancellingChangesNothing) {
    control->reestablecerPersonaje();
    const auto antes = leer();
    control->RestRandomPersonaje("random");
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(texto1->text, "Are you sure?");
    EXPECT_EQ(texto2->text, "this action can not be undone.");
    EXPECT_FALSE(control->btnRename->activeSelf());
    EXPECT_FALSE(control->inputNombre->gameObject().activeSelf());
    // Closing the dialog without confirming.
    dialogo->setActive(false);
    // A frame passes after closing, so work put off until the next frame would show up in the
    // comparison.
    engine.step(1.0f / 60.0f);
    const auto despues = leer();
    for (const auto& [c, parte] : antes) EXPECT_EQ(despues.at(c).item, parte.item) << c;
}

// Covers both answers on one button. The second half asks for RANDOM and then for RESET without
// confirming in between, and a single press must leave the reset items.
TEST_F(Pregunta, ConfirmingRandomDressesAndConfirmingResetNeverRandomises) {
    control->reestablecerPersonaje();
    const auto reset = leer();
    control->RestRandomPersonaje("random");
    confirmar->press();
    EXPECT_FALSE(dialogo->activeSelf());
    EXPECT_NE(leer().at("camiseta").item, "mascara");

    // A later question replaces the earlier one's action.
    control->RestRandomPersonaje("random");
    control->RestRandomPersonaje("rest");
    confirmar->press();
    const auto despues = leer();
    for (const auto& [c, parte] : reset) EXPECT_EQ(despues.at(c).item, parte.item) << c;
    // Items alone would not show a leftover skin tone, so the body's tint is checked to be back at
    // white.
    EXPECT_EQ(tinte("cuerpo"), Color::white());
}

// The reference is read once, before the loop, and the generator runs eight times on top of its
// own results. The hands and nose must therefore survive all the generations in a row and not just
// one.
TEST_F(Aleatorio, TheOlderGeneratorDressesWithoutResettingAndKeepsTheHands) {
    control->colocarZudor();
    const auto antes = leer();
    for (uint32_t s = 1; s <= 8; ++s) {
        semilla(s * 7919, false);
        control->generadorRandom();
        const auto p = leer();
        EXPECT_EQ(p.at("manoI").item, antes.at("manoI").item);
        EXPECT_EQ(p.at("nariz").item, antes.at("nariz").item);
        // The body is one of the first four; every other worn part up to the eighteenth.
        const std::string cuerpo = p.at("cuerpo").item;
        EXPECT_TRUE(cuerpo == "cuerpo_0" || cuerpo == "cuerpo_1" || cuerpo == "cuerpo_2" || cuerpo == "cuerpo_3") << cuerpo;
        EXPECT_NE(p.at("boca").item, "mascara");
        // The head serves as the reference tone here, and the body image has to match it.
        const Color piel = tinte("cuerpo", "cabeza");
        EXPECT_TRUE(enPaleta(piel, ColorList::coloresPiel(), 5));
        EXPECT_EQ(tinte("cuerpo", "cuerpo_0"), piel);
        EXPECT_EQ(tinte("cabelloFrente"), tinte("cejas"));
    }
}

// Each optional piece of RANDOM is worn in some generations and left off in others, over
// the same two dozen seeds; a piece worn always or never shows in the case's own name.
struct Opcional {
    const char* nombre;  // the case's name
    std::vector<const char*> categorias;  // worn together or not at all
};

// Takes the seeding and reading helpers from Aleatorio and one Opcional per case, so each optional
// piece passes or fails by itself.
class AleatorioOpcional : public Aleatorio, public ::testing::WithParamInterface<Opcional> {};

TEST_P(AleatorioOpcional, IsSometimesWornAndSometimesNot) {
    const Opcional& o = GetParam();
    int puesto = 0, quitado = 0;
    for (uint32_t s = 1; s <= 24; ++s) {
        semilla(s * 1000, false);
        control->generadorRandomDos();
        const std::map<std::string, Parte> p = leer();
        // The first category decides whether the piece counts as worn, and the rest must agree
        // with it. For the sleeves, mangaI sets the flag and mangaD is held to it.
        const bool lleva = p.at(o.categorias.front()).item != "mascara";
        for (const char* c : o.categorias) EXPECT_EQ(p.at(c).item != "mascara", lleva) << c << ", seed " << s * 1000;
        (lleva ? puesto : quitado)++;
    }
    EXPECT_GT(puesto, 0) << o.nombre << " was never worn";
    EXPECT_GT(quitado, 0) << o.nombre << " was always worn";
}

// The lambda turns nombre into the test's name, so each name must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Piezas, AleatorioOpcional,
                         ::testing::Values(Opcional{"gorro", {"gorro"}}, Opcional{"colitas", {"colitas"}},
                                           Opcional{"sueter", {"sueter"}},
                                           Opcional{"mangas", {"mangaI", "mangaD"}},
                                           Opcional{"collar", {"collar"}}, Opcional{"bufanda", {"bufanda"}},
                                           Opcional{"pantalon", {"pantalon"}},
                                           Opcional{"faldaLarga", {"faldaLarga"}}),
                         [](const ::testing::TestParamInfo<Opcional>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace lirabelle
