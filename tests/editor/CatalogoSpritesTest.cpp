/*
 * Checks which layers the sprite catalogue returns for an item, asked for by category and index
 * over the small test store. One test compares the layer names in order, with a catalogue that has
 * a filler sprite for absent layers. The other uses the fixture's catalogue, which has no filler,
 * and expects an error carrying the path when the first layer is not there.
 */
#include "editor/CatalogoSprites.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {
namespace {

struct CatalogoSpritesTest : ::testing::Test {
    CatalogoSpritesTest() {
        Log::setQuiet(true);
        // Made by hand instead of loaded, so that a test can tell this very object from a stored
        // picture by its pointer.
        auto m = std::make_shared<Sprite>();
        m->name = "mascara";
        mascara = m;
    }
    std::vector<std::string> nombres(const std::vector<SpritePtr>& capas) {
        std::vector<std::string> n;
        for (const SpritePtr& s : capas) n.push_back(s ? s->name : "(null)");
        return n;
    }
    ResourceStore store{LIRABELLE_TEST_DATA_DIR "/store"};
    SpritePtr mascara;
    // Declared after the store because members are built in declaration order and this one takes
    // the store.
    CatalogoSprites catalogo{store, nullptr};
};

TEST_F(CatalogoSpritesTest, LayersOfAnItemByCategoryAndIndex) {
    struct Caso {
        const char* tema;
        int indice;
        std::vector<std::string> capas;
    };
    // Sheet names do not always follow the category: both hands read manos and both sleeves read
    // manga. Hands yield three layers, so manoD 1 with two pictures gives manos_1, manos_1_1 and
    // the filler.
    const std::vector<Caso> casos = {
        // one sheet per item
        {"boca", 6, {"boca_6", "boca_1_6"}},
        {"boca", 1, {"boca_1", "mascara"}},  // a sheet of one picture
        {"manoI", 2, {"manos_2", "manos_1_2", "manos_2_2"}},
        {"manoD", 1, {"manos_1", "manos_1_1", "mascara"}},
        {"manoI", 3, {"manos_3", "manos_1_3", "mascara"}},  // a third layer only from a sheet of exactly three
        {"mangaI", 1, {"manga_1", "manga_1_1"}},
        {"mangaD", 1, {"manga_1", "manga_1_1"}},
        {"ojosCompra", 4, {"ojosCompra_0_4", "ojosCompra_1_4"}},  // Sprites/ojos/ojos_4Compra
        {"paquete", 2, {"paquete_2", "mascara"}},
        // one sprite per layer
        {"camisetaCompra", 3, {"camisetaCompra_0_3", "camisetaCompra_1_3"}},
        {"camiseta", 2, {"camiseta_0_2", "mascara"}},  // layer 1 missing
        {"camiseta", 5, {"camiseta_0_5", "mascara"}},  // layer 1 does not decode
        {"sticker", 7, {"sticker_0_7", "mascara"}},    // single layer although sticker_1_7 exists
        {"gorro", 1, {"gorro_0_1", "gorro_1_1"}},
        {"faldaCorta", 0, {"faldaCorta_0_0", "faldaCorta_1_0"}},
    };
    CatalogoSprites conMascara(store, mascara);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tema) + " " + std::to_string(c.indice));
        std::vector<SpritePtr> capas = conMascara.obtenerSprite(c.tema, c.indice);
        EXPECT_EQ(nombres(capas), c.capas);
        for (std::size_t i = 0; i < capas.size(); ++i) {
            // The name alone would also match a stored picture called the same; the pointer shows
            // that the filler passed in was used.
            if (c.capas[i] == "mascara") {
                EXPECT_EQ(capas[i], mascara) << "layer " << i;
            }
        }
    }
}

// The expected paths show where the parts of a name go: boca_6Compra has Compra after the index,
// while gorroCompra_0_1 has it before the layer and the index.
TEST_F(CatalogoSpritesTest, AnItemWithoutLayerZeroIsAnErrorNamingItsPath) {
    struct Caso {
        const char* tema;
        int indice;
        const char* ruta;
    };
    const Caso casos[] = {
        {"boca", 9, "Sprites/boca/boca_9"},
        {"manoD", 9, "Sprites/manos/manos_9"},
        {"bocaCompra", 6, "Sprites/boca/boca_6Compra"},
        {"camiseta", 9, "Sprites/camiseta/camiseta_0_9"},
        {"gorroCompra", 1, "Sprites/gorro/gorroCompra_0_1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        try {
            catalogo.obtenerSprite(c.tema, c.indice);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ErrorConfiguracion& e) {
            // The quotes belong to the searched text, so a longer path that merely contains this
            // one does not count.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.ruta + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace lirabelle
