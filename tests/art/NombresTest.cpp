// The naming rule: every picture name the generator gives reads back, through the
// editor's derivation of item names from picture names, as the item's own name.
#include <gtest/gtest.h>

#include <string>

#include "Catalogo.hpp"
#include "Nombres.hpp"
#include "editor/partes/ListasCategorias.hpp"

using namespace lirabelle;

namespace {

// Removes every occurrence of q, searching again from the start after each erase, so a match
// formed by joining the two sides goes too. An empty q must return early: it would be found at 0
// forever and erase nothing.
std::string quitar(std::string s, const std::string& q) {
    if (q.empty()) return s;
    for (size_t p; (p = s.find(q)) != std::string::npos;) s.erase(p, q.size());
    return s;
}

// The editor's rule, written out independently: picture name and category to item name.
std::string leerNombre(const std::string& nombre, const std::string& categoria) {
    // Without this exception, manga_0 read under mangaD would lose its "_0" below and come back as
    // "manga".
    if (nombre == "manga_0" || nombre == "manos_0") return nombre;
    std::string r = quitar(nombre, categoria);
    // Item 0 with a layer number: ojos_0_0 leaves "_0_0" and drops only the last two characters,
    // giving ojos_0. Removing every "_0" would leave just "ojos".
    if (r == "_0_0") return nombre.substr(0, nombre.size() - 2);
    // ojos_0_16 leaves "_0_16" and becomes ojos_16, while a remainder of two characters, as from
    // ojos_0, keeps the name whole.
    if (r.size() > 2) return quitar(nombre, "_0");
    return nombre;
}

// Collapses the layer number, so sticker_0_7 becomes sticker_7. A final "_0" has no underscore
// after it and stays, which keeps item 0 readable.
std::string unaCapa(std::string s) {
    for (size_t p; (p = s.find("_0_")) != std::string::npos;) s.replace(p, 3, "_");
    return s;
}

}  // namespace

TEST(NombresTest, TheEditorRuleOnKnownNames) {
    const struct { const char *nombre, *categoria, *item; } casos[] = {
        {"ojos_0_16", "ojos", "ojos_16"}, {"ojos_0_0", "ojos", "ojos_0"},  {"ojos_16", "ojos", "ojos_16"},
        {"manga_0_3", "mangaI", "manga_3"}, {"mascara", "ojos", "mascara"}, {"boca_0_0", "boca", "boca_0"},
        {"manga_0", "mangaD", "manga_0"}, {"ojosCompra_0_4", "ojos", "ojosCompra_4"}};
    for (auto c : casos) EXPECT_EQ(leerNombre(c.nombre, c.categoria), c.item) << c.nombre;
}

TEST(NombresTest, EveryItemPictureReadsBackAsItsItem) {
    const Catalogo& k = Catalogo::completo();
    for (std::string_view nombre : ListasCategorias::categorias()) {
        const std::string categoria(nombre);
        const std::string hoja = ListasCategorias::hojaDe(categoria);
        const Categoria* c = k.buscar(hoja);
        ASSERT_TRUE(c) << hoja;
        for (int i = 0; i < c->cantidad; ++i) {
            std::string l0 = Nombres::sprite(hoja, i, false, 0);
            std::string esperado = hoja + "_" + std::to_string(i);
            // The name is built from the sheet but read with the category, and the two may differ,
            // as with manga and mangaI.
            std::string leido = ListasCategorias::esCon1(categoria) ? unaCapa(l0) : leerNombre(l0, categoria);
            EXPECT_EQ(leido, esperado) << categoria << " item " << i << " picture " << l0;
        }
        // Locked items read back too, except item 0, which no name of the rule can give.
        for (int i = 1; i < c->compra; ++i) {
            // For example, ojosCompra_0_4 reads as ojosCompra_4, but ojosCompra_0_0 would lose
            // both "_0" and read as ojosCompra, hence the start at 1.
            std::string l0 = Nombres::sprite(hoja, i, true, 0);
            EXPECT_EQ(leerNombre(l0, categoria), hoja + "Compra_" + std::to_string(i)) << l0;
        }
    }
}

TEST(NombresTest, PathsFollowTheLookUpOfSplitAndSheetCategories) {
    EXPECT_EQ(Nombres::rutaItem("camiseta", 3, true, 0), "Sprites/camiseta/camisetaCompra_0_3");
    EXPECT_EQ(Nombres::rutaItem("camiseta", 3, true, 1), "Sprites/camiseta/camisetaCompra_1_3");
    EXPECT_EQ(Nombres::rutaItem("manos", 2, false, 0), "Sprites/manos/manos_2");
    // Here the locked mark follows the item number, whereas camiseta puts it in the sheet name
    // ahead of layer and item.
    EXPECT_EQ(Nombres::rutaItem("ojos", 4, true, 0), "Sprites/ojos/ojos_4Compra");
    EXPECT_EQ(Nombres::rutaItem("sticker", 7, false, 0), "Sprites/sticker/sticker_0_7");
    EXPECT_EQ(Nombres::rutaItem("fondo", 4, false, 0), "Sprites/fondo/fondo_0_4");
    EXPECT_EQ(Nombres::rutaItem("faldaLarga", 18, false, 0), "Sprites/faldaLarga/faldaLarga_18");
    EXPECT_EQ(Nombres::rutaIconos("gorro", true), "Sprites/gorro/gorroCompra");
    EXPECT_EQ(Nombres::sprite("manga", 0, false, 0), "manga_0");
    EXPECT_EQ(Nombres::sprite("manga", 0, false, 1), "manga_1_0");
}
