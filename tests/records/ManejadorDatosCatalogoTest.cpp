/*
 * Checks the shop's item list and pack table as ManejadorDatos builds them from sprite counts, and
 * the flag that decides whether interstitials show. The fixture gives each test a fresh folder, so
 * nothing is stored at first. The obtener calls read the stored text, or build and store it when
 * it is missing, while the construir calls make a new value to compare it with. The pack table
 * names items of the list, and the interstitial flag is worked out from the packs that are owned,
 * so a change to one table can show up in the tests of another.
 */
#include "records/ManejadorDatos.hpp"

#include "records/ManejadorDatosFixture.hpp"

#include <set>

namespace lirabelle {
namespace {

using testing::instantanea;

class ManejadorDatosCatalogoTest : public testing::ManejadorDatosTestBase {};

TEST_F(ManejadorDatosCatalogoTest, TheItemListFollowsTheCategoryOrderAndTheSheets) {
    auto items = md->obtenerItemsCompra();
    // The terms stand in category order, from ojos with 20 to aretes with 5, and add up to 331.
    // The first is unsigned so that the sum compares with size() without mixing signs.
    ASSERT_EQ(items.size(), 20u + 23 + 10 + 15 + 24 + 15 + 45 + 24 + 40 + 20 + 19 + 20 + 11 + 10 + 30 + 5);
    EXPECT_EQ(items[0].Nombre(), "ojosCompra_0");
    EXPECT_EQ(items[19].Nombre(), "ojosCompra_19");
    EXPECT_EQ(items[20].Nombre(), "bocaCompra_0");
    EXPECT_EQ(items.back().Nombre(), "aretesCompra_4");
    std::vector<std::string> categorias;
    for (const auto& it : items) {
        EXPECT_EQ(it.Precio(), 100);
        EXPECT_FALSE(it.Disponible());
        EXPECT_TRUE(it.PorAd());
        EXPECT_EQ(it.Nombre(), *it.Categoria() + "Compra_" + std::to_string(it.Indice()));
        // A category is noted when it differs from the one before, so a category split into two
        // runs would appear twice and fail the comparison below.
        if (categorias.empty() || categorias.back() != *it.Categoria()) categorias.push_back(*it.Categoria());
    }
    // "animal" has no sheet in this resource store, so it contributes nothing.
    EXPECT_EQ(categorias, (std::vector<std::string>{"ojos", "boca", "mechones", "mascara", "cuernos", "bufanda",
                                                    "camiseta", "manos", "gorro", "collar", "alas", "sueter", "pupila",
                                                    "colitas", "orejas", "aretes"}));
    EXPECT_TRUE(Log::contains("Sprites/animal/animalCompra"));
    EXPECT_EQ(store->GetText("itemsCompra"), Helper::Serialize<std::vector<ItemIndividual>>(items));
}

TEST_F(ManejadorDatosCatalogoTest, SheetsLargerThanTheMinimumGiveMoreItems) {
    hojas.poner("animal", 3);
    hojas.poner("aretes", 7);
    auto items = md->construirItemsCompra();
    auto posicion = [&](const std::string& n) {
        // A name that is absent gives the size of the list, so losing animalCompra_2 makes the
        // second comparison fail.
        return std::find(items.begin(), items.end(), ItemIndividual(n)) - items.begin();
    };
    // camiseta has 45 items, so number 44 is its last: the 3 animal items must fit between the end
    // of camiseta and the start of manos.
    EXPECT_LT(posicion("camisetaCompra_44"), posicion("animalCompra_0"));
    EXPECT_LT(posicion("animalCompra_2"), posicion("manosCompra_0"));
    EXPECT_EQ(items.back().Nombre(), "aretesCompra_6");
}

TEST_F(ManejadorDatosCatalogoTest, UnlockingOnAFreshInstallationBuildsTheListFirst) {
    // Nothing is stored yet, so the unlock has to store the whole list and not just the one
    // changed item.
    md->actualizarItemCompra("bocaCompra_12", true);
    auto guardados = Helper::Deserialize<std::vector<ItemIndividual>>(store->GetText("itemsCompra"));
    auto construidos = md->construirItemsCompra();
    ASSERT_EQ(guardados.size(), construidos.size());
    for (std::size_t i = 0; i < guardados.size(); ++i) {
        EXPECT_EQ(guardados[i].Nombre(), construidos[i].Nombre());
        EXPECT_EQ(guardados[i].Disponible(), guardados[i].Nombre() == "bocaCompra_12") << *guardados[i].Nombre();
    }
    md->actualizarItemCompra("bocaCompra_12", false);
    for (const auto& it : md->obtenerItemsCompra()) EXPECT_FALSE(it.Disponible());
}

TEST_F(ManejadorDatosCatalogoTest, AnUnknownItemLeavesTheStoredListAsItWas) {
    md->actualizarItemCompra("ojosCompra_3", true);
    // Each id misses by a little: a capital, a number past the 23 boca items, no text, a trailing
    // space. Names must match whole and exactly.
    for (const std::string id : {"BocaCompra_12", "bocaCompra_999", "", "bocaCompra_12 "}) {
        SCOPED_TRACE(id);
        auto antes = instantanea(*store);
        // Cleared in each round, so the warning found below belongs to this id.
        Log::clearLines();
        md->actualizarItemCompra(id, true);
        EXPECT_EQ(instantanea(*store), antes);
        EXPECT_TRUE(Log::contains("WARNING: catalogue: no item named \"" + id + "\""));
    }
}

TEST_F(ManejadorDatosCatalogoTest, TheListIsNeverBuiltWithoutTheSheets) {
    // This manager shares the store but has no sprite counter. An empty list stored here would be
    // taken as the catalogue by later reads, hence the check that the key is still absent.
    ManejadorDatos sinHojas(*store);
    EXPECT_THROW(sinHojas.obtenerItemsCompra(), std::logic_error);
    EXPECT_THROW(sinHojas.actualizarItemCompra("ojosCompra_0", true), std::logic_error);
    EXPECT_FALSE(store->HasKey("itemsCompra"));
    // A stored list needs no sheets.
    md->obtenerItemsCompra();
    EXPECT_EQ(sinHojas.obtenerItemsCompra().size(), md->construirItemsCompra().size());
}

TEST_F(ManejadorDatosCatalogoTest, ThePackTable) {
    auto paquetes = md->obtenerPaquetes();
    ASSERT_EQ(paquetes.size(), 19u);
    const std::vector<std::string> ids = {
        "paquete_manos_quillfern",  "paquete_oriental_quillfern", "paquete_ojos_quillfern",
        "paquete_cyberpunk_quillfern", "paquete_boca_quillfern",  "paquete_nurse_quillfern",
        "paquete_spikes_quillfern", "paquete_victoriano_quillfern", "paquete_pastel_quillfern",
        "paquete_braids_quillfern", "paquete_cuernos_quillfern", "paquete_orejas_quillfern",
        "paquete_alas_quillfern",   "paquete_hidden_quillfern",  "paquete_navidad_free",
        "paquete_halloween_free",   "paquete_summer_free",       "paquete_pascua_free",
        "paquete_valentin_free",
    };
    const std::vector<std::string> nombres = {"Hands",   "oriental",     "Monster eyes", "Cyberpunk", "Monster\n Mouths",
                                              "Nurse",   "Spikes",       "Victorian",    "super pastel", "braids",
                                              "Horns",   "Animal ears",  "wings",        "Hidden",    "Christmas",
                                              "halloween", "summer",     "Easter",       "Valentine"};
    const std::vector<std::size_t> tamanos = {24, 20, 31, 20, 23, 20, 20, 20, 20, 20, 24, 30, 19, 20, 4, 4, 4, 4, 4};
    std::set<std::string> conocidos;
    for (const auto& it : md->construirItemsCompra()) conocidos.insert(*it.Nombre());
    for (std::size_t i = 0; i < paquetes.size(); ++i) {
        const Paquete& p = paquetes[i];
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(p.Indice(), static_cast<int>(i));
        EXPECT_EQ(p.IdCompraGooglePlay(), ids[i]);
        EXPECT_EQ(p.Nombre(), nombres[i]);
        EXPECT_FALSE(p.Comprado());
        EXPECT_EQ(p.Descripcion(), std::nullopt);
        // Pack 4 costs 1, packs 14 to 18 are free and the others cost 2, so pack 13 is the last
        // one with a price.
        EXPECT_EQ(p.Precio(), i == 4 ? 1.0 : (i >= 14 ? 0.0 : 2.0));
        ASSERT_TRUE(p.ListaItemsIndividuales());
        EXPECT_EQ(p.ListaItemsIndividuales()->size(), tamanos[i]);
        for (const auto& n : *p.ListaItemsIndividuales()) {
            EXPECT_TRUE(conocidos.count(n.value_or(""))) << n.value_or("(nil)") << " is in no locked sheet";
        }
    }
    const auto& nurse = *paquetes[5].ListaItemsIndividuales();
    EXPECT_EQ(nurse[3], "mascaraCompra_3");
    EXPECT_EQ(nurse[4], "mascaraCompra_14");
    EXPECT_EQ(nurse[5], "camisetaCompra_0");
    EXPECT_EQ(nurse.back(), "gorroCompra_14");
    EXPECT_EQ(*paquetes[16].ListaItemsIndividuales(),
              (std::vector<TextoOpcional>{"gorroCompra_37", "aretesCompra_2", "camisetaCompra_42", "collarCompra_17"}));
    EXPECT_EQ(store->GetText("oPaquetes"), Helper::Serialize<std::vector<Paquete>>(paquetes));
}

TEST_F(ManejadorDatosCatalogoTest, AStoredPackTableIsReturnedAsStoredAndCounted) {
    auto tabla = ManejadorDatos::construirPaquetes();
    // Cut to 3 packs with one owned, the table differs from a newly built one, so getting it back
    // equal shows that it was read and not rebuilt.
    tabla.resize(3);
    tabla[1].Comprado() = true;
    store->SetText("oPaquetes", Helper::Serialize<std::vector<Paquete>>(tabla));
    auto antes = instantanea(*store);
    EXPECT_EQ(md->obtenerPaquetes(), tabla);
    EXPECT_EQ(instantanea(*store), antes);
    EXPECT_TRUE(Log::contains("INFO: catalogue: 3 packs stored"));
}

TEST_F(ManejadorDatosCatalogoTest, InterstitialsStopOnlyForAnOwnedRegularPack) {
    struct Caso {
        const char* que;
        std::vector<std::size_t> comprados;
        bool mostrar;
    };
    // Packs 0 to 13 are the regular ones and 14 to 18 the free ones, so the cases test both sides
    // of the border between 13 and 14. In the last case pack 0 decides, and the free pack 15 does
    // not outweigh it.
    const std::vector<Caso> casos = {
        {"none owned", {}, true},
        {"a free pack owned", {14, 18}, true},
        {"a regular pack owned", {13}, false},
        {"both", {0, 15}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        testing::TempDir carpeta;
        PreferenceStore s(carpeta.path());
        ManejadorDatos m(s);
        auto tabla = ManejadorDatos::construirPaquetes();
        for (auto i : c.comprados) tabla[i].Comprado() = true;
        s.SetText("oPaquetes", Helper::Serialize<std::vector<Paquete>>(tabla));
        EXPECT_EQ(m.mostrarAnunciosAdMob(), c.mostrar);
        EXPECT_EQ(s.GetText("mostrar_Ads"), Helper::Serialize<bool>(c.mostrar));
    }
}

TEST_F(ManejadorDatosCatalogoTest, TheStoredInterstitialFlagIsNotRecomputed) {
    EXPECT_TRUE(md->obtenerAnunciosInter());
    EXPECT_TRUE(store->HasKey("oPaquetes"));
    // The stored packs still say that none is owned, which alone would give true; false can only
    // come from the stored flag.
    store->SetText("mostrar_Ads", Helper::Serialize<bool>(false));
    EXPECT_FALSE(md->obtenerAnunciosInter());
}

}  // namespace
}  // namespace lirabelle
