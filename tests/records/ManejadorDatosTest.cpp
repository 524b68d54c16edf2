/*
 * Checks that ManejadorDatos, the layer that keeps the game's saved state in a PreferenceStore,
 * returns the right values and leaves the right raw keys behind. Most tests call a method on the
 * fixture's md and then look into its store; tests that walk a table, or need a second state, open
 * a store of their own on a fresh folder so that keys cannot leak between cases. Values that do
 * not read are noted in a list that tomarApartados returns and empties. That list and the shared
 * object belong to the running engine, not to one ManejadorDatos, so tests that count entries must
 * mind what was noted before.
 */
#include "records/ManejadorDatos.hpp"

#include "records/ManejadorDatosFixture.hpp"
#include "support/FaultyVfs.hpp"

#include <functional>

namespace lirabelle {
namespace {

using testing::instantanea;
using Value = PreferenceStore::Value;

class ManejadorDatosTest : public testing::ManejadorDatosTestBase {};

// One row of the defaults table. The result is held as text so that readers returning integers,
// flags, strings and lists can share one table, while guardado keeps the exact kind the store
// should hold.
struct DefaultCase {
    const char* clave;
    std::function<std::string(ManejadorDatos&)> leer;  // the result, as text
    std::string resultado;
    Value guardado;
};

TEST_F(ManejadorDatosTest, ReadersWriteTheirDefaultOnFirstUse) {
    // The stored forms differ by key: the coin balance and the video counter are store integers,
    // the timers plain text, and the rest serialized text. Value compares kind as well as content,
    // so a balance written as the text "100" would not match the integer 100.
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
        // Each row starts from an empty store, because a reader writes its default only when its
        // key is missing.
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
    // Has to come before the review check below, which writes the save counter and so leaves the
    // store no longer empty.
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
    // This number is larger than a signed 64-bit integer can hold, so it comes back unchanged only
    // while the timer is kept as text.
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
    // A write to a missing balance drops its amount and stores 0; only the second write of 150
    // lands.
    md->actualizarMondeas(150);
    EXPECT_EQ(store->GetInt("Monedas"), 0);
    md->actualizarMondeas(150);
    EXPECT_EQ(store->GetInt("Monedas"), 150);

    testing::TempDir otra;
    PreferenceStore s(otra.path());
    ManejadorDatos m(s);
    // Reading first creates the key with 100, so the very next write is kept. Code that wants its
    // first write to count must read the balance beforehand.
    EXPECT_EQ(m.obtenerMondeas(), 100);
    m.actualizarMondeas(150);
    EXPECT_EQ(s.GetInt("Monedas"), 150);
}

TEST_F(ManejadorDatosTest, RewardedVideoCounter) {
    // On a missing key this counter goes straight to 1, unlike the save counter, which starts at
    // 0. Three calls therefore give 3.
    md->actualizarAnuncios();
    EXPECT_EQ(store->GetInt("anuncios__disponibles"), 1);
    md->actualizarAnuncios();
    md->actualizarAnuncios();
    EXPECT_EQ(md->obtenerAnuncios(), 3);
    md->resetearAnuncios();
    EXPECT_EQ(md->obtenerAnuncios(), 0);
}

TEST_F(ManejadorDatosTest, SaveCounterStartsAtZeroOnTheFirstSave) {
    // The first increase only creates the key at 0, so after n saves on a fresh store the counter
    // holds n - 1.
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
    // The counter stands at 0, 1, 2 and 3 after the four saves, and the prompt is due from 2 on,
    // hence the third save. Asking does not use the prompt up: it stays due until
    // NpMostrarEnviarReview turns it off.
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
    // Here the counter already exists at 0 when the first save comes, so the saves take it to 1, 2
    // and 3 and the prompt is due one save earlier.
    EXPECT_EQ(despuesDeCadaGuardado, (std::vector<bool>{false, true, true}));
    // A serialized false under this key is enough to silence the prompt, whatever the counter
    // says.
    store->SetText("mostrarReview", Helper::Serialize<bool>(false));
    EXPECT_FALSE(md->mostrarParaEnviarReview());
}

// One row of the damage table: the value to plant under the key, and an operation that must meet
// it. Operations that return something check their own result inside the lambda.
struct BadValueCase {
    const char* clave;
    Value guardado;
    std::function<void(ManejadorDatos&)> operacion;
};

// A value that does not read as its type is moved, kind and bytes as stored, under the
// recovery key, is told once, and the operation goes on as if the key were missing (or
// rebuilt): no other key changes but the one the operation writes.
TEST_F(ManejadorDatosTest, AStoredValueThatDoesNotReadIsKeptAsideAndTheOperationGoesOn) {
    const std::string roto = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<int>catorce";
    // Well-formed text with the wrong root type, to show that a value can parse as XML and still
    // not read as the integer or list its key needs.
    const std::string otraRaiz = Helper::Serialize<bool>(true);
    // The rows mix broken text, a wrong root, a wrong store kind and a value out of range: a photo
    // index of -5 deserializes but is still refused. The mostrarReview row expects false because
    // its save counter is missing and starts at 0, not because the text says "false". A damaged
    // scene gives an empty list of characters, whereas a missing one gives no scene at all.
    const std::vector<BadValueCase> casos = {
        {"Monedas", std::string("100"), [](ManejadorDatos& m) { EXPECT_EQ(m.obtenerMondeas(), 100); }},
        {"Monedas", 2.5, [](ManejadorDatos& m) { EXPECT_EQ(m.obtenerMondeas(), 100); }},
        {"anuncios__disponibles", std::string("x"), [](ManejadorDatos& m) { m.actualizarAnuncios(); }},
        {"ESTA_BLECER_IDIOMA", roto, [](ManejadorDatos& m) { EXPECT_EQ(m.obtenerIdioma(), 0); }},
        {"ESTA_BLECER_IDIOMA", std::int64_t{3}, [](ManejadorDatos& m) { EXPECT_EQ(m.obtenerIdioma(), 0); }},
        {"Chest_Controller", std::int64_t{0}, [](ManejadorDatos& m) { EXPECT_EQ(m.obtenerCofre(), "0"); }},
        {"n_personajes_creados", roto, [](ManejadorDatos& m) { m.aumentarContador(); }},
        {"n_personajes_creados", otraRaiz, [](ManejadorDatos& m) { EXPECT_EQ(m.obtenerContador(), 0); }},
        {"mostrarReview", std::string("false"), [](ManejadorDatos& m) { EXPECT_FALSE(m.mostrarParaEnviarReview()); }},
        {"mostrarTutorial", Helper::Serialize<int32_t>(1), [](ManejadorDatos& m) { EXPECT_TRUE(m.mostrarTutorial()); }},
        {"fotosPersonajes", roto, [](ManejadorDatos& m) { EXPECT_EQ(m.ObtenerIndiceFotos(), 0); }},
        {"fotosPersonajes", Helper::Serialize<int32_t>(-5), [](ManejadorDatos& m) { EXPECT_EQ(m.ObtenerIndiceFotos(), 0); }},
        {"mostrar_Ads", roto, [](ManejadorDatos& m) { EXPECT_TRUE(m.obtenerAnunciosInter()); }},
        {"oPaquetes", roto, [](ManejadorDatos& m) { EXPECT_FALSE(m.obtenerPaquetes().empty()); }},
        {"itemsCompra", roto, [](ManejadorDatos& m) { EXPECT_FALSE(m.obtenerItemsCompra().empty()); }},
        {"itemsCompra", otraRaiz, [](ManejadorDatos& m) { m.actualizarItemCompra("ojosCompra_1", true); }},
        {"personajes", roto, [](ManejadorDatos& m) { EXPECT_TRUE(m.ObtenerPersonajes().empty()); }},
        {"personajesString_escena", roto, [](ManejadorDatos& m) { EXPECT_TRUE(m.CargarPersonajes()->PersonajesLista()->empty()); }},
        {"drags_escena", roto, [](ManejadorDatos& m) { EXPECT_FALSE(m.cargarDraggables()); }},
        {"Colores_addded_new", roto, [](ManejadorDatos& m) { m.guardarColor(Color(1, 0, 0, 1)); }},
        {"Colores_addded_new", roto, [](ManejadorDatos& m) { EXPECT_TRUE(m.ObtenerColores().empty()); }},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const auto& c = casos[i];
        // Some keys appear in several rows, so the index is needed to tell which one failed.
        SCOPED_TRACE(std::to_string(i) + " " + c.clave);
        testing::TempDir carpeta;
        PreferenceStore s(carpeta.path());
        ManejadorDatos m(s, &hojas);
        // A bystander key, checked after the operation to show that setting one value aside leaves
        // others alone.
        s.SetText("otra", "se queda");
        // Exactly one of these three lines runs, since a Value holds one kind at a time; it plants
        // the value with that same kind.
        if (auto* n = std::get_if<std::int64_t>(&c.guardado)) s.SetInt(c.clave, *n);
        if (auto* d = std::get_if<double>(&c.guardado)) s.SetFloat(c.clave, *d);
        if (auto* t = std::get_if<std::string>(&c.guardado)) s.SetText(c.clave, *t);
        const Value antes = s.GetValue(c.clave);
        // Drops anything noted earlier, so that the single entry expected below can only come from
        // this operation.
        ManejadorDatos::tomarApartados();
        EXPECT_NO_THROW(c.operacion(m));
        const std::string recuperacion = std::string("recuperado:") + c.clave;
        ASSERT_TRUE(s.HasKey(recuperacion));
        EXPECT_EQ(s.GetValue(recuperacion), antes);
        EXPECT_EQ(s.GetText("otra"), "se queda");
        const auto apartados = ManejadorDatos::tomarApartados();
        ASSERT_EQ(apartados.size(), 1u);
        EXPECT_EQ(apartados[0].clave, c.clave);
        EXPECT_EQ(apartados[0].claveRecuperacion, recuperacion);
        EXPECT_TRUE(ManejadorDatos::tomarApartados().empty()) << "told once";
    }
}

// A second damage of the same key does not overwrite the first one kept aside.
TEST_F(ManejadorDatosTest, EachDamagedValueGetsARecoveryKeyOfItsOwn) {
    // Each read moves the bad text away, so the next SetText plants new damage rather than
    // replacing the old. The first copy takes the bare recovery key and later ones are numbered
    // from 2.
    store->SetText("Colores_addded_new", "<uno");
    md->ObtenerColores();
    store->SetText("Colores_addded_new", "<dos");
    md->ObtenerColores();
    store->SetText("Colores_addded_new", "<tres");
    md->ObtenerColores();
    EXPECT_EQ(store->GetText("recuperado:Colores_addded_new"), "<uno");
    EXPECT_EQ(store->GetText("recuperado:Colores_addded_new (2)"), "<dos");
    EXPECT_EQ(store->GetText("recuperado:Colores_addded_new (3)"), "<tres");
    ManejadorDatos::tomarApartados();
}

// What the game can rebuild from what else it holds is rebuilt: the save counter from
// the character list, the character list from the stored records.
TEST_F(ManejadorDatosTest, TheSaveCounterIsRebuiltFromTheCharacterList) {
    for (const char* n : {"Ana", "Bea", "Cid"}) md->guardar(testing::personajeDePrueba(n), n);
    store->SetText("n_personajes_creados", "catorce");
    // The list holds three names, and the counter runs one behind the number of saves, so it is
    // rebuilt as 3 - 1 = 2 instead of falling back to 0.
    EXPECT_EQ(md->obtenerContador(), 2);  // three saves: 0, 1, 2
    md->guardar(testing::personajeDePrueba("Dan"), "Dan");
    // The next save carries on from the rebuilt 2; a counter reset to its default would give 1
    // here.
    EXPECT_EQ(md->obtenerContador(), 3);
    EXPECT_EQ(store->GetText("recuperado:n_personajes_creados"), "catorce");
    const auto apartados = ManejadorDatos::tomarApartados();
    ASSERT_EQ(apartados.size(), 1u);
    EXPECT_TRUE(apartados[0].reconstruido);
}

// Character records are the player's: one that does not read still fails where it is
// opened (its card says so) and stays as stored.
TEST_F(ManejadorDatosTest, ACharacterRecordThatDoesNotReadFailsAndStaysAsStored) {
    // The two records fail in different ways: Ana's is text cut short, which fails to deserialize,
    // and Bea's is an integer where text is needed, which the store itself refuses. Bea's sits
    // under the bare name, so Cargar has to look there as well as under the "personaje:" key.
    store->SetText("personaje:Ana", "<Personaje><Name>Ana");
    store->SetInt("Bea", 5);
    auto antes = instantanea(*store);
    EXPECT_THROW(md->Cargar("Ana"), ErrorDeserializacion);
    EXPECT_THROW(md->Cargar("Bea"), PreferenceError);
    EXPECT_EQ(instantanea(*store), antes);
    EXPECT_TRUE(ManejadorDatos::tomarApartados().empty());
}

// A store that can only be read shows what it holds: every reader returns the stored
// value or its default without writing it, a damaged value is told and left where it is,
// and every writer fails, so nothing pretends to be kept.
TEST_F(ManejadorDatosTest, AStoreOpenForReadingOnlyReadsDefaultsAndRefusesWrites) {
    // Creates the balance first, since a write to a missing one would store 0 instead of 130.
    md->obtenerMondeas();
    md->actualizarMondeas(130);
    md->guardar(testing::personajeDePrueba("Ana"), "Ana");
    store->SetText("Colores_addded_new", "<roto");
    // Closes the writable store before the folder is opened again. From here on md must not be
    // used, as the store it works on is gone.
    store.reset();
    // The snapshot is taken inside a lambda so that its store is closed again before the read-only
    // one opens.
    const auto antes = [&] {
        PreferenceStore s(dir.path());
        return instantanea(s);
    }();
    // Writes are refused at the file layer too, so the readers below have to manage without any.
    testing::FaultyVfs vfs("lirabelle-manejador-solo-lectura");
    vfs.refuseWrites(true);
    PreferenceStore::Options opciones;
    opciones.readOnly = true;
    opciones.vfs = vfs.name();
    PreferenceStore soloLectura(dir.path(), opciones);
    ManejadorDatos m(soloLectura, &hojas);
    ManejadorDatos::tomarApartados();
    EXPECT_EQ(m.obtenerMondeas(), 130);
    EXPECT_EQ(m.obtenerIdioma(), 0);
    EXPECT_EQ(m.obtenerCofre(), "0");
    EXPECT_EQ(m.obtenerAnuncios(), 0);
    EXPECT_TRUE(m.mostrarTutorial());
    EXPECT_EQ(m.ObtenerIndiceFotos(), 0);
    EXPECT_TRUE(m.obtenerAnunciosInter());
    EXPECT_FALSE(m.obtenerPaquetes().empty());
    EXPECT_FALSE(m.obtenerItemsCompra().empty());
    EXPECT_EQ(m.ObtenerPersonajes().size(), 1u);
    EXPECT_TRUE(m.Cargar("Ana").has_value());
    EXPECT_FALSE(m.CargarPersonajes().has_value());
    EXPECT_TRUE(m.ObtenerColores().empty());
    // Exactly one entry: keys that are merely missing give their default and are not reported as
    // damaged.
    EXPECT_EQ(ManejadorDatos::tomarApartados().size(), 1u) << "the damaged palette is told";
    EXPECT_THROW(m.guardar(testing::personajeDePrueba("Bea"), "Bea"), PreferenceError);
    EXPECT_THROW(m.guardarColor(Color(1, 0, 0, 1)), PreferenceError);
    EXPECT_THROW(m.actualizarMondeas(5), PreferenceError);
    // Lifted so that an ordinary store can open the folder. The comparison then shows that neither
    // the readers nor the failed writers changed a key, and that the damaged palette is still
    // under its own name.
    vfs.refuseWrites(false);
    PreferenceStore despues(dir.path());
    EXPECT_EQ(instantanea(despues), antes);
}

TEST_F(ManejadorDatosTest, TheSharedObjectWorksOnTheConfiguredStore) {
    EXPECT_THROW(ManejadorDatos::Instance(), std::logic_error);
    ManejadorDatos::configurar(*store, &hojas);
    // The balance is missing, so this write stores 0. That is why md reads 0 afterwards, and not
    // the default of 100 or the 1 passed here.
    ManejadorDatos::Instance().actualizarMondeas(1);
    EXPECT_EQ(&ManejadorDatos::Instance(), &ManejadorDatos::Instance());
    EXPECT_EQ(&ManejadorDatos::Instance().store(), store.get());
    // Any other object on the same store sees the same values.
    EXPECT_EQ(md->obtenerMondeas(), 0);
}

// Each engine has its own shared object and its own values set aside: a second engine in
// the same process starts with neither, and when it goes the first one's are as they were.
TEST_F(ManejadorDatosTest, TheSharedObjectAndTheValuesSetAsideAreTheRunningEnginesOwn) {
    ManejadorDatos::configurar(*store, &hojas);
    {
        testing::TempDir carpeta;
        PreferenceStore otroStore(carpeta.path());
        otroStore.SetText("Colores_addded_new", "<roto");
        // Becomes the running engine as soon as it is built. It is declared after otroStore so
        // that it is destroyed first, while the store its shared object uses still exists.
        Engine otro;
        EXPECT_THROW(ManejadorDatos::Instance(), std::logic_error);
        ManejadorDatos::configurar(otroStore, &hojas);
        EXPECT_EQ(&ManejadorDatos::Instance().store(), &otroStore);
        EXPECT_TRUE(ManejadorDatos::Instance().ObtenerColores().empty());
        // Only looks and does not empty the list, so the entry is still pending when the inner
        // engine goes; the checks after the block show that it goes with it.
        EXPECT_TRUE(ManejadorDatos::hayApartados());
    }
    EXPECT_EQ(&ManejadorDatos::Instance().store(), store.get());
    EXPECT_FALSE(ManejadorDatos::hayApartados()) << "the other engine's set-aside palette is not told here";
    EXPECT_TRUE(ManejadorDatos::tomarApartados().empty());
}

// A plain TEST without the fixture, so no engine is running. Configuring and fetching the shared
// object both throw, while asking for values set aside simply answers no.
TEST(ManejadorDatosSinMotor, NeedsARunningEngineForTheSharedObject) {
    testing::TempDir carpeta;
    PreferenceStore s(carpeta.path());
    EXPECT_THROW(ManejadorDatos::configurar(s, nullptr), std::logic_error);
    EXPECT_THROW(ManejadorDatos::Instance(), std::logic_error);
    EXPECT_FALSE(ManejadorDatos::hayApartados());
}

}  // namespace
}  // namespace lirabelle
