// The records themselves: what each constructor sets, ItemIndividual identity by name,
// and the insertion-ordered position map of the scene.
#include <algorithm>
#include <unordered_set>

#include <gtest/gtest.h>

#include "records/ItemIndividual.hpp"
#include "records/MapaPosiciones.hpp"
#include "records/ObjetoDragableLetra.hpp"
#include "records/Paquete.hpp"
#include "records/Personaje.hpp"
#include "records/Personajes.hpp"

namespace lirabelle {
namespace {

// Absent and empty are different states in these records: a new Personaje has no lists at all, not
// lists of size zero, while its coordinates are plain numbers that start at 0.
TEST(Registros, PersonajeConstructorsLeaveListsAbsent) {
    for (const Personaje& p : {Personaje(), Personaje("Aiko")}) {
        EXPECT_FALSE(p.Elementos().has_value());
        EXPECT_FALSE(p.OrdenPartes().has_value());
        EXPECT_FALSE(p.Edad().has_value());
        EXPECT_EQ(p.X(), 0.0f);
        EXPECT_EQ(p.Y(), 0.0f);
    }
    EXPECT_EQ(Personaje("Aiko").Name(), TextoOpcional("Aiko"));
    EXPECT_FALSE(Personaje().Name().has_value());
}

// The variables are named after the number of arguments passed. Whatever a constructor does not
// take must stay absent, or at its zero value for the flag and the position.
TEST(Registros, ElementoConstructorsSetOnlyTheirFields) {
    const std::vector<Color> colores{{1, 0, 0, 1}};
    const Elemento dos("ojos_1", colores);
    EXPECT_EQ(dos.Color(), std::optional(colores));
    EXPECT_FALSE(dos.Categoria().has_value());
    const Elemento tres("boca_2", "boca", true);
    EXPECT_FALSE(tres.Color().has_value());
    EXPECT_EQ(tres.Categoria(), TextoOpcional("boca"));
    EXPECT_TRUE(tres.Rotado());
    EXPECT_EQ(tres.Posicion(), Vector3());
    const Elemento cinco("nariz_1", colores, "nariz", false, {1, 2, 3});
    EXPECT_EQ(cinco.Posicion(), Vector3(1, 2, 3));
    EXPECT_FALSE(Elemento("x").Rotado());
    EXPECT_FALSE(Elemento().Nombre().has_value());
}

TEST(Registros, OnlyTheFullItemConstructorSetsPorAd) {
    EXPECT_FALSE(ItemIndividual().PorAd());
    EXPECT_FALSE(ItemIndividual("ojosCompra_1").PorAd());
    // The fifth argument sets Disponible, not PorAd; the true here must not spill over into the
    // other flag.
    EXPECT_FALSE(ItemIndividual(1, "ojosCompra_1", "ojos", 100, true).PorAd());
    const ItemIndividual completo(1, "ojosCompra_1", "ojos", 100, true, true);
    EXPECT_TRUE(completo.PorAd());
    EXPECT_TRUE(completo.Disponible());
    EXPECT_EQ(completo.Precio(), 100);
}

TEST(Registros, PaqueteConstructorsLeaveDescriptionAbsent) {
    const Paquete corto("paquete_1", true, 1.99);
    EXPECT_FALSE(corto.ListaItemsIndividuales().has_value());
    EXPECT_FALSE(corto.Nombre().has_value());
    EXPECT_EQ(corto.Indice(), 0);
    // Even the longest form used here takes no description, so that field stays absent until
    // something else sets it.
    const Paquete largo("paquete_2", false, 0.99, std::vector<TextoOpcional>{"a"}, 3, "Dos");
    EXPECT_EQ(largo.Indice(), 3);
    EXPECT_EQ(largo.Nombre(), TextoOpcional("Dos"));
    EXPECT_FALSE(largo.Descripcion().has_value());
}

TEST(Registros, TextBoxConstructorsKeepBaseMembers) {
    const ObjetoDragableLetra caja(1.0f, 2.0f, "TextoDrag", "cuadro_1", "hola");
    // Reading through the base type shows that the values reached the base's own members and not
    // copies in the derived class.
    const ObjetoDragable& base = caja;
    EXPECT_EQ(base.X(), 1.0f);
    EXPECT_EQ(base.Name(), TextoOpcional("TextoDrag"));
    EXPECT_EQ(caja.Texto(), TextoOpcional("hola"));
    // The two-argument form sets no Name: its first text is something else. An empty Texto counts
    // as present, which an absent one would not.
    const ObjetoDragableLetra solo("cuadro_2", "");
    EXPECT_FALSE(solo.Name().has_value());
    EXPECT_EQ(solo.Texto(), TextoOpcional(""));
}

// A pair of names, either of which may be absent, and whether items bearing them should count as
// equal. An absent name equals another absent one but not an empty one.
struct CasoIgualdad {
    TextoOpcional a, b;
    bool iguales;
};

TEST(Registros, ItemsAreEqualByNameAlone) {
    const CasoIgualdad casos[] = {
        {"ojosCompra_7", "ojosCompra_7", true},
        {"ojosCompra_7", "ojosCompra_8", false},
        {"ojosCompra_7", "OjosCompra_7", false},
        {std::nullopt, std::nullopt, true},
        {std::nullopt, "", false},
        {"", "", true},
    };
    for (const CasoIgualdad& c : casos) {
        // Every field but the name differs between the two items, so a comparison that looked at
        // any other field would fail the rows that expect equality.
        const ItemIndividual x(1, c.a, "ojos", 100, false, true);
        const ItemIndividual y(2, c.b, "boca", 500, true, false);
        EXPECT_EQ(x == y, c.iguales) << c.a.value_or("(absent)") << " / " << c.b.value_or("(absent)");
        EXPECT_EQ(x != y, !c.iguales);
        // Hashes are compared only for equal items. Unequal ones may share a hash, so requiring a
        // difference would be wrong.
        if (c.iguales) {
            EXPECT_EQ(std::hash<ItemIndividual>{}(x), std::hash<ItemIndividual>{}(y));
        }
    }
}

TEST(Registros, ListAndSetLookUpsFindAnItemByName) {
    const std::vector<ItemIndividual> lista{ItemIndividual(1, "ojosCompra_1", "ojos", 100, false),
                                            ItemIndividual(2, "bocaCompra_2", "boca", 200, false)};
    // Shares nothing but its name with the stored item. The vector search relies on equality
    // alone, the set on the hash as well, so both must ignore the other fields.
    const ItemIndividual buscado(99, "bocaCompra_2", "otra", 5, true, true);
    EXPECT_NE(std::find(lista.begin(), lista.end(), buscado), lista.end());
    EXPECT_EQ(std::find(lista.begin(), lista.end(), ItemIndividual("bocaCompra_3")), lista.end());
    const std::unordered_set<ItemIndividual> conjunto(lista.begin(), lista.end());
    EXPECT_TRUE(conjunto.contains(buscado));
    EXPECT_FALSE(conjunto.contains(ItemIndividual()));
}

TEST(Registros, PositionMapKeepsInsertionOrderAndUniqueKeys) {
    MapaPosiciones mapa;
    mapa.set("Rin", {1, 0, 0});
    mapa.set("Aiko", {2, 0, 0});
    mapa.set("Mika", {3, 0, 0});
    mapa.set("Rin", {9, 9, 0});  // replaced in place, not moved to the end
    ASSERT_EQ(mapa.size(), 3u);
    std::vector<std::string> orden;
    for (const auto& [nombre, pos] : mapa) orden.push_back(nombre);
    // Rin keeps the first place although it was set again last, and the order is neither
    // alphabetical nor changed by the replacement.
    EXPECT_EQ(orden, (std::vector<std::string>{"Rin", "Aiko", "Mika"}));
    EXPECT_EQ(*mapa.find("Rin"), Vector3(9, 9, 0));
    EXPECT_FALSE(mapa.contains("rin"));
    EXPECT_EQ(mapa.find("Nadie"), nullptr);
}

TEST(Registros, PositionMapEraseKeepsLaterEntriesReachable) {
    MapaPosiciones mapa;
    for (int i = 0; i < 6; ++i) mapa.set("p" + std::to_string(i), {static_cast<float>(i), 0, 0});
    // Erasing closes the gap: p5 moves from place 5 to 4 and then to 3. A look-up still using the
    // old places would miss p5 or return another entry, which the loop below would catch.
    EXPECT_TRUE(mapa.erase("p1"));
    EXPECT_TRUE(mapa.erase("p4"));
    EXPECT_FALSE(mapa.erase("p1"));
    ASSERT_EQ(mapa.size(), 4u);
    for (int i : {0, 2, 3, 5}) {
        const Vector3* p = mapa.find("p" + std::to_string(i));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->x, static_cast<float>(i));
    }
    mapa.find("p5")->y = 7;  // written through find
    mapa.set("p1", {1, 1, 1});  // re-added at the end
    EXPECT_EQ((mapa.end() - 1)->first, "p1");
    // The entry before last is p5 with its x of 5 and the y written through the pointer, so find
    // gives access to the stored position and not to a copy.
    EXPECT_EQ((mapa.end() - 2)->second, Vector3(5, 7, 0));
    MapaPosiciones otro = mapa;
    EXPECT_EQ(otro, mapa);
    otro.clear();
    EXPECT_TRUE(otro.empty());
    // Clearing has to reset the look-up by name as well as the entries, or p0 would still seem to
    // be there.
    EXPECT_FALSE(otro.contains("p0"));
}

TEST(Registros, SceneRecordStartsEmpty) {
    Personajes escena;
    EXPECT_FALSE(escena.PersonajesLista().has_value());
    EXPECT_FALSE(escena.Fondo().has_value());
    // The list is absent at first, so it has to be created with emplace before a position can be
    // set in it.
    escena.PersonajesLista().emplace().set("Aiko", {1, 2, 0});
    escena.Fondo() = "";
    EXPECT_EQ(escena.PersonajesLista()->size(), 1u);
}

}  // namespace
}  // namespace lirabelle
