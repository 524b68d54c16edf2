#include "records/ManejadorDatos.hpp"

#include "records/ManejadorDatosFixture.hpp"

#include <functional>

namespace lirabelle {
namespace {

using testing::instantanea;
using Value = PreferenceStore::Value;

class ManejadorDatosTest : public testing::ManejadorDatosTestBase {};

struct DefaultCase {
    const char* clave;
    std::function<std::string(ManejadorDatos&)> leer;  // the result, as text
    std::string resultado;
    Value guardado;
};

TEST_F(ManejadorDatosTest, ReadersWriteTheirDefaultOnFirstUse) {
    const std::vector<DefaultCase> casos = {
        {"Monedas", [](ManejadorDatos& m) { return std::to_string(m.obtenerMondeas()); }, "100", std::int64_t{100}},
        {"ESTA_BLECER_IDIOMA", [](ManejadorDatos& m) { return std::to_string(m.obtenerIdioma()); }, "0",
         Helper::Serialize<int32_t>(0)},
        {"Chest_Controller", [](ManejadorDatos& m) { return m.obtenerCofre(); }, "0", std::string("0")},
        {"Tiempo_EsperaDiario", [](ManejadorDatos& m) { return m.obtenerTiempoEsperaItemDiario(); }, "0",
         std::string("0")},
        {"Tiempo_Espera", [](ManejadorDatos& m) { return m.obtenerTiempoEspera(); }, "0", std::string("0")},
        {"anuncios__disponibles", [](ManejadorDatos& m) { return std::to_string(m.obtenerAnuncios()); }, "0",
         std::int64_t{0}},
        {"n_personajes_creados", [](ManejadorDatos& m) { return std::to_string(m.obtenerContador()); }, "0",
         Helper::Serialize<int32_t>(0)},
        {"mostrarTutorial", [](ManejadorDatos& m) { return std::string(m.mostrarTutorial() ? "true" : "false"); },
         "true", Helper::Serialize<bool>(true)},
        {"personajes", [](ManejadorDatos& m) { return std::to_string(m.ObtenerPersonajes().size()); }, "0",
         Helper::Serialize<std::vector<TextoOpcional>>({})},
        {"fotosPersonajes", [](ManejadorDatos& m) { return std::to_string(m.ObtenerIndiceFotos()); }, "0",
         Helper::Serialize<int32_t>(0)},
        {"Colores_addded_new", [](ManejadorDatos& m) { return std::to_string(m.ObtenerColores().size()); }, "0",
         Helper::Serialize<std::vector<Color>>({})},
        {"mostrar_Ads",
         [](ManejadorDatos& m) { return std::string(m.obtenerAnunciosInter() ? "true" : "false"); }, "true",
         Helper::Serialize<bool>(true)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        testing::TempDir carpeta;
        PreferenceStore s(carpeta.path());
        ManejadorDatos m(s, &hojas);
        EXPECT_EQ(c.leer(m), c.resultado);
        ASSERT_TRUE(s.HasKey(c.clave));
        EXPECT_EQ(s.GetValue(c.clave), c.guardado);
        // A second read returns the stored value and writes nothing new.
        auto antes = instantanea(s);
        EXPECT_EQ(c.leer(m), c.resultado);
        EXPECT_EQ(instantanea(s), antes);
    }
}

TEST_F(ManejadorDatosTest, ReadersWithoutADefaultWriteNothing) {
    EXPECT_EQ(md->cargarDraggables(), std::nullopt);
    EXPECT_EQ(md->CargarPersonajes(), std::nullopt);
    EXPECT_EQ(md->Cargar("Ana"), std::nullopt);
    EXPECT_TRUE(store->Entries().empty());
    // A missing "mostrarReview" counts as true and is not written; the counter is.
    EXPECT_FALSE(md->mostrarParaEnviarReview());
    EXPECT_FALSE(store->HasKey("mostrarReview"));
    EXPECT_TRUE(store->HasKey("n_personajes_creados"));
}

TEST_F(ManejadorDatosTest, ReadersReturnWhatWritersStored) {
    md->actualizarMondeas(7);  // missing: stores 0
    md->actualizarMondeas(250);
    md->establecerIDIOMA(4);
    md->actualizarCofre("638400000000000000");
    md->actualizarTiempoEsperaItemDiario("1");
    md->actualizarTiempoEspera("18446744073709551615");
    md->noMostrarTutorial();
    md->aumentarIndiceFotos(12);
    EXPECT_EQ(md->obtenerMondeas(), 250);
    EXPECT_EQ(md->obtenerIdioma(), 4);
    EXPECT_EQ(md->obtenerCofre(), "638400000000000000");
    EXPECT_EQ(md->obtenerTiempoEsperaItemDiario(), "1");
    EXPECT_EQ(md->obtenerTiempoEspera(), "18446744073709551615");
    EXPECT_FALSE(md->mostrarTutorial());
    EXPECT_EQ(md->ObtenerIndiceFotos(), 12);
    // Timers are plain texts, the coin balance a plain integer.
    EXPECT_EQ(store->GetText("Chest_Controller"), "638400000000000000");
    EXPECT_EQ(store->KindOf("Monedas"), PreferenceStore::Kind::Integer);
}

TEST_F(ManejadorDatosTest, CoinsWrittenBeforeAnyReadStartAtZero) {
    md->actualizarMondeas(150);
    EXPECT_EQ(store->GetInt("Monedas"), 0);
    md->actualizarMondeas(150);
    EXPECT_EQ(store->GetInt("Monedas"), 150);

    testing::TempDir otra;
    PreferenceStore s(otra.path());
    ManejadorDatos m(s);
    EXPECT_EQ(m.obtenerMondeas(), 100);
    m.actualizarMondeas(150);
    EXPECT_EQ(s.GetInt("Monedas"), 150);
}

TEST_F(ManejadorDatosTest, RewardedVideoCounter) {
    md->actualizarAnuncios();
    EXPECT_EQ(store->GetInt("anuncios__disponibles"), 1);
    md->actualizarAnuncios();
    md->actualizarAnuncios();
    EXPECT_EQ(md->obtenerAnuncios(), 3);
    md->resetearAnuncios();
    EXPECT_EQ(md->obtenerAnuncios(), 0);
}

TEST_F(ManejadorDatosTest, SaveCounterStartsAtZeroOnTheFirstSave) {
    md->aumentarContador();
    EXPECT_EQ(md->obtenerContador(), 0);
    md->aumentarContador();
    EXPECT_EQ(md->obtenerContador(), 1);
}

TEST_F(ManejadorDatosTest, ReviewPromptAfterTheThirdSaveWhenNothingReadTheCounter) {
    std::vector<bool> despuesDeCadaGuardado;
    for (int i = 0; i < 4; ++i) {
        md->guardar(testing::personajeDePrueba("p" + std::to_string(i)), "p" + std::to_string(i));
        despuesDeCadaGuardado.push_back(md->mostrarParaEnviarReview());
    }
    EXPECT_EQ(despuesDeCadaGuardado, (std::vector<bool>{false, false, true, true}));
    md->NpMostrarEnviarReview();
    EXPECT_FALSE(md->mostrarParaEnviarReview());
}

TEST_F(ManejadorDatosTest, ReviewPromptAfterTheSecondSaveWhenTheCounterWasReadFirst) {
    EXPECT_FALSE(md->mostrarParaEnviarReview());  // writes the counter at 0
    std::vector<bool> despuesDeCadaGuardado;
    for (int i = 0; i < 3; ++i) {
        md->guardar(testing::personajeDePrueba("p" + std::to_string(i)), "p" + std::to_string(i));
        despuesDeCadaGuardado.push_back(md->mostrarParaEnviarReview());
    }
    EXPECT_EQ(despuesDeCadaGuardado, (std::vector<bool>{false, true, true}));
    store->SetText("mostrarReview", Helper::Serialize<bool>(false));
    EXPECT_FALSE(md->mostrarParaEnviarReview());
}

struct BadValueCase {
    const char* clave;
    Value guardado;
    std::function<void(ManejadorDatos&)> operacion;
};

TEST_F(ManejadorDatosTest, AStoredValueThatDoesNotReadBackFailsAndIsLeftAlone) {
    const std::string roto = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>catorce";
    const std::string otraRaiz = Helper::Serialize<bool>(true);
    const std::vector<BadValueCase> casos = {
        {"Monedas", std::string("100"), [](ManejadorDatos& m) { m.obtenerMondeas(); }},
        {"Monedas", 2.5, [](ManejadorDatos& m) { m.obtenerMondeas(); }},
        {"anuncios__disponibles", std::string("x"), [](ManejadorDatos& m) { m.actualizarAnuncios(); }},
        {"ESTA_BLECER_IDIOMA", roto, [](ManejadorDatos& m) { m.obtenerIdioma(); }},
        {"ESTA_BLECER_IDIOMA", std::int64_t{3}, [](ManejadorDatos& m) { m.obtenerIdioma(); }},
        {"Chest_Controller", std::int64_t{0}, [](ManejadorDatos& m) { m.obtenerCofre(); }},
        {"n_personajes_creados", roto, [](ManejadorDatos& m) { m.aumentarContador(); }},
        {"n_personajes_creados", otraRaiz, [](ManejadorDatos& m) { m.obtenerContador(); }},
        {"n_personajes_creados", roto, [](ManejadorDatos& m) { m.guardar(testing::personajeDePrueba("Ana"), "Ana"); }},
        {"mostrarReview", std::string("false"), [](ManejadorDatos& m) { m.mostrarParaEnviarReview(); }},
        {"mostrarTutorial", Helper::Serialize<int32_t>(1), [](ManejadorDatos& m) { m.mostrarTutorial(); }},
        {"fotosPersonajes", roto, [](ManejadorDatos& m) { m.ObtenerIndiceFotos(); }},
        {"mostrar_Ads", roto, [](ManejadorDatos& m) { m.obtenerAnunciosInter(); }},
        {"oPaquetes", roto, [](ManejadorDatos& m) { m.obtenerAnunciosInter(); }},
        {"oPaquetes", roto, [](ManejadorDatos& m) { m.obtenerPaquetes(); }},
        {"itemsCompra", roto, [](ManejadorDatos& m) { m.obtenerItemsCompra(); }},
        {"itemsCompra", otraRaiz, [](ManejadorDatos& m) { m.actualizarItemCompra("ojosCompra_1", true); }},
        {"personajes", roto, [](ManejadorDatos& m) { m.ObtenerPersonajes(); }},
        {"personajes", roto, [](ManejadorDatos& m) { m.guardar(testing::personajeDePrueba("Ana"), "Ana"); }},
        {"personajes", roto, [](ManejadorDatos& m) { m.borrar("Ana"); }},
        {"personaje:Ana", roto, [](ManejadorDatos& m) { m.Cargar("Ana"); }},
        {"Ana", std::int64_t{5}, [](ManejadorDatos& m) { m.Cargar("Ana"); }},
        {"personajesString_escena", roto, [](ManejadorDatos& m) { m.CargarPersonajes(); }},
        {"drags_escena", roto, [](ManejadorDatos& m) { m.cargarDraggables(); }},
        {"Colores_addded_new", roto, [](ManejadorDatos& m) { m.guardarColor(Color(1, 0, 0, 1)); }},
        {"Colores_addded_new", roto, [](ManejadorDatos& m) { m.borrarColor(Color(1, 0, 0, 1)); }},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(std::to_string(i) + " " + c.clave);
        testing::TempDir carpeta;
        PreferenceStore s(carpeta.path());
        ManejadorDatos m(s, &hojas);
        if (auto* n = std::get_if<std::int64_t>(&c.guardado)) s.SetInt(c.clave, *n);
        if (auto* d = std::get_if<double>(&c.guardado)) s.SetFloat(c.clave, *d);
        if (auto* t = std::get_if<std::string>(&c.guardado)) s.SetText(c.clave, *t);
        auto antes = instantanea(s);
        bool fallo = false;
        try {
            c.operacion(m);
        } catch (const ErrorDeserializacion&) {
            fallo = true;
        } catch (const PreferenceError& e) {
            fallo = e.reason() == PreferenceError::Reason::WrongKind;
        }
        EXPECT_TRUE(fallo);
        EXPECT_EQ(instantanea(s), antes);
    }
}

TEST_F(ManejadorDatosTest, TheSharedObjectWorksOnTheConfiguredStore) {
    EXPECT_THROW(ManejadorDatos::Instance(), std::logic_error);
    ManejadorDatos::configurar(*store, &hojas);
    ManejadorDatos::Instance().actualizarMondeas(1);
    EXPECT_EQ(&ManejadorDatos::Instance(), &ManejadorDatos::Instance());
    EXPECT_EQ(&ManejadorDatos::Instance().store(), store.get());
    // Any other object on the same store sees the same values.
    EXPECT_EQ(md->obtenerMondeas(), 0);
}

}  // namespace
}  // namespace lirabelle
