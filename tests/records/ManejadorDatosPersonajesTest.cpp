/*
 * Checks how ManejadorDatos stores characters, the scene, stickers and the palette, and what it
 * does with text that is damaged or out of range. A character has a record under its own prefixed
 * key and a name in a separate list, so many tests look at both through guardar, borrar, Cargar
 * and ObtenerPersonajes. Others write bad text straight into the store and then read it through
 * the manager. A list or scene value that does not read is kept under a key starting with
 * recuperado: and reported once by tomarApartados, which some tests call first to drop older
 * reports.
 */
#include "records/ManejadorDatos.hpp"

#include <cmath>
#include <limits>
#include <map>

#include "records/ManejadorDatosFixture.hpp"
#include "records/ObjetoDragableLetra.hpp"

namespace lirabelle {
namespace {

using testing::instantanea;
using testing::personajeDePrueba;

class ManejadorDatosPersonajesTest : public testing::ManejadorDatosTestBase {
protected:
    std::vector<TextoOpcional> nombres(std::initializer_list<const char*> l) {
        std::vector<TextoOpcional> v;
        for (const char* n : l) v.emplace_back(n);
        return v;
    }
    // Writes every fixed key through its own reader or writer, as a game that has run a while.
    void llenarClavesFijas() {
        // The readers are called for their side effect: on a store without their key they are
        // expected to write a starting value. The name clash test checks that each fixed key
        // exists afterwards.
        md->obtenerMondeas();
        md->obtenerIdioma();
        md->obtenerItemsCompra();
        md->obtenerAnunciosInter();
        md->obtenerCofre();
        md->obtenerTiempoEsperaItemDiario();
        md->obtenerTiempoEspera();
        md->obtenerAnuncios();
        md->obtenerContador();
        md->NpMostrarEnviarReview();
        md->mostrarTutorial();
        md->ObtenerPersonajes();
        Personajes escena;
        escena.PersonajesLista().emplace();
        escena.PersonajesLista()->set("Zoe", Vector3(1, 2, 3));
        escena.Fondo() = "fondo_3";
        md->guardarPersonajes(escena);
        md->guardarPisoEscena("piso_2");
        md->guardarDrags({std::make_shared<ObjetoDragable>(1.0f, 2.0f, TextoOpcional("gato"))});
        md->ObtenerIndiceFotos();
        md->ObtenerColores();
    }
};

TEST_F(ManejadorDatosPersonajesTest, SavingKeepsTheListInFirstSavedOrderWithoutDuplicates) {
    md->guardar(personajeDePrueba("Ana", 1), "Ana");
    md->guardar(personajeDePrueba("Bea", 2), "Bea");
    // The second save of Ana replaces the record but keeps her place: the list stays Ana, Bea, and
    // variant 3 is what loads.
    md->guardar(personajeDePrueba("Ana", 3), "Ana");
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana", "Bea"}));
    EXPECT_EQ(md->Cargar("Ana"), personajeDePrueba("Ana", 3));
    EXPECT_EQ(md->Cargar("Bea"), personajeDePrueba("Bea", 2));
    md->guardar(personajeDePrueba("Cid"), "Cid");
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana", "Bea", "Cid"}));
}

TEST_F(ManejadorDatosPersonajesTest, ARecordReadBackIsAFreshCopy) {
    md->guardar(personajeDePrueba("Ana"), "Ana");
    auto p = md->Cargar("Ana");
    ASSERT_TRUE(p);
    // Changing the loaded character must not reach the store or a later load, since it is not
    // saved again.
    p->Edad() = "99";
    EXPECT_EQ(md->Cargar("Ana")->Edad(), personajeDePrueba("Ana").Edad());
}

TEST_F(ManejadorDatosPersonajesTest, DeletingRemovesTheRecordAndOneListEntry) {
    md->guardar(personajeDePrueba("Ana"), "Ana");
    md->guardar(personajeDePrueba("Bea"), "Bea");
    // A list that names someone twice (an older save) loses only the first entry.
    store->SetText("personajes", Helper::Serialize<std::vector<TextoOpcional>>(nombres({"Ana", "Bea", "Ana"})));
    md->borrar("Ana");
    // The record goes although the name stays once in the list, so a listed name can be without a
    // record after this.
    EXPECT_EQ(md->Cargar("Ana"), std::nullopt);
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Bea", "Ana"}));
    EXPECT_TRUE(md->Cargar("Bea"));
}

TEST_F(ManejadorDatosPersonajesTest, DeletingAnUnknownNameRewritesTheListUnchanged) {
    md->guardar(personajeDePrueba("Ana"), "Ana");
    auto antes = instantanea(*store);
    md->borrar("Nadie");
    EXPECT_EQ(instantanea(*store), antes);
    // Without a list nothing is created.
    testing::TempDir otra;
    PreferenceStore s(otra.path());
    ManejadorDatos m(s);
    m.borrar("Nadie");
    EXPECT_TRUE(s.Entries().empty());
}

TEST_F(ManejadorDatosPersonajesTest, ANameEqualToAFixedKeyNeverTouchesThatKey) {
    llenarClavesFijas();
    // The count and the check below it make sure that the main loop runs over 20 keys that really
    // hold a value; with a missing key the before and after comparison would say little.
    ASSERT_EQ(ManejadorDatos::clavesFijas().size(), 20u);
    for (const std::string& clave : ManejadorDatos::clavesFijas()) {
        ASSERT_TRUE(store->HasKey(clave)) << clave;
    }
    for (const std::string& clave : ManejadorDatos::clavesFijas()) {
        SCOPED_TRACE(clave);
        const PreferenceStore::Value antes = store->GetValue(clave);
        // Before it is saved, the fixed key is not mistaken for a character.
        EXPECT_EQ(md->Cargar(clave), std::nullopt);
        Personaje p = personajeDePrueba(clave);
        md->guardar(p, clave);
        // These two are left out because a save may change them whatever the name is: the list,
        // for one, gains an entry.
        if (clave != "personajes" && clave != "n_personajes_creados") {
            EXPECT_EQ(store->GetValue(clave), antes);
        }
        EXPECT_EQ(md->Cargar(clave), p);
        // Deletion also looks for an older record under the bare name, and here that is the fixed
        // key itself, which must stay.
        md->borrar(clave);
        EXPECT_TRUE(store->HasKey(clave));
        EXPECT_EQ(md->Cargar(clave), std::nullopt);
    }
    // The fixed keys still read as their own types.
    EXPECT_EQ(md->obtenerMondeas(), 100);
    // Each clashing character was deleted again, so the list is back to empty, while the scene
    // below still has its one figure, Zoe.
    EXPECT_EQ(md->ObtenerPersonajes(), std::vector<TextoOpcional>{});
    EXPECT_EQ(md->CargarPersonajes()->PersonajesLista()->size(), 1u);
    EXPECT_EQ(md->obtenerItemsCompra().size(), md->construirItemsCompra().size());
}

TEST_F(ManejadorDatosPersonajesTest, RecordsOfOlderSavesUnderTheBareNameAreReadAndDeleted) {
    Personaje viejo = personajeDePrueba("Ana", 5);
    store->SetText("Ana", Helper::Serialize<Personaje>(viejo));
    store->SetText("personajes", Helper::Serialize<std::vector<TextoOpcional>>(nombres({"Ana"})));
    EXPECT_EQ(md->Cargar("Ana"), viejo);

    // A newer save under the character's own key wins.
    Personaje nuevo = personajeDePrueba("Ana", 6);
    md->guardar(nuevo, "Ana");
    EXPECT_EQ(md->Cargar("Ana"), nuevo);
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana"}));

    // Both keys must go: if the bare one stayed, Cargar would fall back to it and the old Ana
    // would return.
    md->borrar("Ana");
    EXPECT_FALSE(store->HasKey("Ana"));
    EXPECT_FALSE(store->HasKey("personaje:Ana"));
    EXPECT_EQ(md->Cargar("Ana"), std::nullopt);
}

TEST_F(ManejadorDatosPersonajesTest, ANameThatLooksLikeACharacterKeyIsItsOwnCharacter) {
    md->guardar(personajeDePrueba("Ana"), "Ana");
    // Ana's own record sits under the key personaje:Ana, which is the bare form of this name. It
    // must not pass for an older record; this character's own key would be
    // personaje:personaje:Ana.
    EXPECT_EQ(md->Cargar("personaje:Ana"), std::nullopt);
    md->borrar("personaje:Ana");
    EXPECT_EQ(md->Cargar("Ana"), personajeDePrueba("Ana"));
    md->guardar(personajeDePrueba("personaje:Ana"), "personaje:Ana");
    EXPECT_EQ(md->Cargar("personaje:Ana"), personajeDePrueba("personaje:Ana"));
    EXPECT_EQ(md->Cargar("Ana"), personajeDePrueba("Ana"));
}

// A damaged list is kept aside and rebuilt from the stored records before the save adds
// its name: nothing saved before is lost and the new save lands.
TEST_F(ManejadorDatosPersonajesTest, ADamagedListIsRebuiltFromTheRecordsAndTheSaveLands) {
    md->guardar(personajeDePrueba("Cid"), "Cid");
    md->guardar(personajeDePrueba("Ana"), "Ana");
    store->SetText("personajes", "<ArrayOfString><string>Ana</strin");
    md->guardar(personajeDePrueba("Bea"), "Bea");
    // The order of first saving went with the damaged list: the rebuilt one is in key order.
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana", "Bea", "Cid"}));
    EXPECT_TRUE(store->HasKey("personaje:Bea"));
    EXPECT_EQ(store->GetText("recuperado:personajes"), "<ArrayOfString><string>Ana</strin");
    const auto apartados = ManejadorDatos::tomarApartados();
    ASSERT_EQ(apartados.size(), 1u);
    EXPECT_TRUE(apartados[0].reconstruido);
}

// A piece may be several bytes or code points, so veces is not in general the length of the
// result; zero repeats give empty text.
std::string repetido(const std::string& pieza, std::size_t veces) {
    std::string r;
    for (std::size_t i = 0; i < veces; ++i) r += pieza;
    return r;
}

// A name field takes 40 characters (code points, whatever their bytes): a listed name
// longer than that sets the list as stored aside, the rest of it stays in order, and the
// next save reads and writes back only the names that fit.
TEST_F(ManejadorDatosPersonajesTest, ListedNamesLongerThanANameFieldTakesAreSetAside) {
    struct Caso {
        const char* que;
        std::string nombre;
        bool cabe;
    };
    // The limit counts code points, not bytes or visible letters: 40 three-byte characters are 120
    // bytes and fit, 20 letters with a separate mark make 40 code points and fit, while 41
    // two-byte characters are just 82 bytes and do not.
    const Caso casos[] = {
        {"40 letters", repetido("a", 40), true},
        {"40 three-byte characters", repetido("\u3042", 40), true},
        {"40 four-byte characters", repetido("\U0001F338", 40), true},
        {"40 letters with marks, decomposed", repetido("e\u0301", 20), true},
        {"41 letters", repetido("a", 41), false},
        {"41 two-byte characters", repetido("\u00e9", 41), false},
        {"a name of 5 MB", repetido("x", 5u << 20), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The store is shared by the cases, so the list, its copy set aside and the pending
        // reports are dropped before each.
        store->DeleteKey("personajes");
        store->DeleteKey("recuperado:personajes");
        ManejadorDatos::tomarApartados();
        const std::vector<TextoOpcional> guardada = {TextoOpcional("Ana"), TextoOpcional(c.nombre), TextoOpcional("Bea")};
        const std::string texto = Helper::Serialize<std::vector<TextoOpcional>>(guardada);
        store->SetText("personajes", texto);

        const std::vector<TextoOpcional> leida = md->ObtenerPersonajes();
        if (c.cabe) {
            EXPECT_EQ(leida, guardada);
            // A list in which all names fit is read without being rewritten or reported: the text
            // stays as it was stored.
            EXPECT_EQ(store->GetText("personajes"), texto);
            EXPECT_FALSE(store->HasKey("recuperado:personajes"));
            EXPECT_TRUE(ManejadorDatos::tomarApartados().empty());
            continue;
        }
        // Ana and Bea have no records in this store, so their names can only come from the usable
        // part of the stored list.
        EXPECT_EQ(leida, nombres({"Ana", "Bea"}));
        ASSERT_TRUE(store->HasKey("recuperado:personajes"));
        EXPECT_EQ(store->GetText("recuperado:personajes"), texto) << "kept as it was stored";
        const auto apartados = ManejadorDatos::tomarApartados();
        ASSERT_EQ(apartados.size(), 1u);
        EXPECT_EQ(apartados[0].clave, "personajes");
        EXPECT_TRUE(apartados[0].reconstruido);
        EXPECT_NE(apartados[0].motivo.find("longer than 40 characters"), std::string::npos) << apartados[0].motivo;
        EXPECT_EQ(Helper::Deserialize<std::vector<TextoOpcional>>(store->GetText("personajes")), nombres({"Ana", "Bea"}));

        // Read once: the next save finds a list of names that fit.
        md->guardar(personajeDePrueba("Cid"), "Cid");
        EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana", "Bea", "Cid"}));
        EXPECT_TRUE(ManejadorDatos::tomarApartados().empty());
        EXPECT_EQ(store->GetText("recuperado:personajes"), texto);
        md->borrar("Cid");
    }
}

// A store that can only be read still shows the names that fit, and changes nothing.
TEST_F(ManejadorDatosPersonajesTest, AReadOnlyStoreShowsTheNamesThatFitAndKeepsTheList) {
    const std::string texto = Helper::Serialize<std::vector<TextoOpcional>>(
        {TextoOpcional("Ana"), TextoOpcional(repetido("c", 41)), TextoOpcional("Bea")});
    store->SetText("personajes", texto);
    // The manager works on the store, so it goes first; the store is then released before the same
    // folder is opened again as read-only.
    md.reset();
    store.reset();
    PreferenceStore::Options opciones;
    opciones.readOnly = true;
    store = std::make_unique<PreferenceStore>(dir.path(), opciones);
    md = std::make_unique<ManejadorDatos>(*store, &hojas);
    const auto antes = instantanea(*store);
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana", "Bea"}));
    // Nothing may be set aside or rewritten here, so the text with the long name stays as it is
    // and the log carries the reason.
    EXPECT_EQ(instantanea(*store), antes);
    EXPECT_EQ(store->GetText("personajes"), texto);
    EXPECT_TRUE(Log::contains("longer than 40 characters"));
}

// A list rebuilt from the records leaves out a record whose name no field takes; the
// record itself stays.
TEST_F(ManejadorDatosPersonajesTest, ARebuiltListLeavesOutRecordsWithTooLongNames) {
    const std::string largo = repetido("b", 41);
    md->guardar(personajeDePrueba("Ana"), "Ana");
    // Put in directly under the character's own key, next to a damaged list, so that the rebuild
    // meets a record whose 41-letter name it must skip.
    store->SetText("personaje:" + largo, Helper::Serialize<Personaje>(personajeDePrueba(largo)));
    store->SetText("personajes", "<ArrayOfString><string>Ana</strin");
    EXPECT_EQ(md->ObtenerPersonajes(), nombres({"Ana"}));
    EXPECT_TRUE(store->HasKey("personaje:" + largo));
    ManejadorDatos::tomarApartados();
}

// Builds a scene in the order of entradas; the map has to be made first, because a new Personajes
// has none.
Personajes escenaDe(std::vector<std::pair<std::string, Vector3>> entradas, TextoOpcional fondo) {
    Personajes e;
    e.PersonajesLista().emplace();
    for (auto& [n, v] : entradas) e.PersonajesLista()->set(n, v);
    e.Fondo() = std::move(fondo);
    return e;
}

TEST_F(ManejadorDatosPersonajesTest, TheSceneReadsBackWithEachNameAtItsOwnPosition) {
    // The names are not in alphabetical order, so a map that sorts its keys would fail the check
    // of orden.
    md->guardarPersonajes(escenaDe({{"Zoe", {1, 2, 0}}, {"Ana", {-3.5f, 0.25f, 1}}, {"Bea", {100, -200, 0}}}, "fondo_7"));
    auto escena = md->CargarPersonajes();
    ASSERT_TRUE(escena);
    ASSERT_TRUE(escena->PersonajesLista());
    const auto& mapa = *escena->PersonajesLista();
    ASSERT_EQ(mapa.size(), 3u);
    std::vector<std::string> orden;
    for (const auto& [n, v] : mapa) orden.push_back(n);
    EXPECT_EQ(orden, (std::vector<std::string>{"Zoe", "Ana", "Bea"}));
    EXPECT_EQ(*mapa.find("Ana"), Vector3(-3.5f, 0.25f, 1));
    EXPECT_EQ(*mapa.find("Bea"), Vector3(100, -200, 0));
    EXPECT_EQ(escena->Fondo(), "fondo_7");
    // No floor was stored: it reads as empty text, and neither saving nor reading the scene
    // creates its key.
    EXPECT_EQ(escena->Piso(), "");
    EXPECT_FALSE(store->HasKey("PISO_escena_"));

    md->guardarPisoEscena("piso_4");
    md->guardarFondoEscena("fondo_1");
    escena = md->CargarPersonajes();
    EXPECT_EQ(escena->Piso(), "piso_4");
    EXPECT_EQ(escena->Fondo(), "fondo_1");
}

TEST_F(ManejadorDatosPersonajesTest, AnEmptySceneIsStillAStoredScene) {
    md->guardarPersonajes(escenaDe({}, ""));
    auto escena = md->CargarPersonajes();
    ASSERT_TRUE(escena);
    EXPECT_TRUE(escena->PersonajesLista()->empty());
    EXPECT_EQ(escena->Fondo(), "");
    // A record whose map was never made is stored as an empty scene.
    md->guardarPersonajes(Personajes{});
    EXPECT_TRUE(md->CargarPersonajes()->PersonajesLista()->empty());
}

TEST_F(ManejadorDatosPersonajesTest, ARepeatedNameTakesItsFirstPosition) {
    store->SetText("personajesString_escena", Helper::Serialize<std::vector<TextoOpcional>>(nombres({"Ana", "Bea", "Ana"})));
    // Positions belong to names by index. The third pair gives Ana again at (3, 3, 0) and is
    // dropped, so two figures remain and Ana stays at (1, 1, 0).
    store->SetText("personajesVector3_escena", Helper::Serialize<std::vector<Vector3>>({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}));
    store->SetText("fondo_escena", Helper::Serialize<std::string>(""));
    auto escena = md->CargarPersonajes();
    ASSERT_EQ(escena->PersonajesLista()->size(), 2u);
    EXPECT_EQ(*escena->PersonajesLista()->find("Ana"), Vector3(1, 1, 0));
}

// Each scene key costs only what it holds: the figures keep their names whatever happens
// to their positions, which stand where new figures go (0, 0, 0) when they are missing,
// damaged, too few or no place on the scene; a background or floor that does not read is
// none; and whatever did not read is kept aside.
TEST_F(ManejadorDatosPersonajesTest, ABrokenSceneCostsOnlyWhatItHolds) {
    // Each case starts from the same whole scene; romper damages it, figuras, fondo and piso say
    // what must still load, and apartadas names the keys whose values must be kept aside.
    struct Caso {
        const char* que;
        std::function<void(PreferenceStore&)> romper;
        std::vector<std::pair<std::string, Vector3>> figuras;
        std::string fondo, piso;
        std::vector<std::string> apartadas;
    };
    const Vector3 o{0, 0, 0};
    const auto inf = std::numeric_limits<float>::infinity();
    const std::vector<Caso> casos = {
        {"no positions", [](PreferenceStore& s) { s.DeleteKey("personajesVector3_escena"); },
         {{"Ana", o}, {"Bea", o}, {"Cid", o}}, "f", "p", {}},
        {"no background", [](PreferenceStore& s) { s.DeleteKey("fondo_escena"); },
         {{"Ana", {1, 1, 0}}, {"Bea", {2, 2, 0}}, {"Cid", {3, 3, 0}}}, "", "p", {}},
        {"fewer positions than names",
         [](PreferenceStore& s) {
             // Two positions for three names: Ana and Bea keep theirs and Cid, at index 2, gets
             // (0, 0, 0). The list itself reads, so nothing is set aside.
             s.SetText("personajesVector3_escena", Helper::Serialize<std::vector<Vector3>>({{1, 1, 0}, {2, 2, 0}}));
         },
         {{"Ana", {1, 1, 0}}, {"Bea", {2, 2, 0}}, {"Cid", o}}, "f", "p", {}},
        {"positions not a list of vectors",
         [](PreferenceStore& s) { s.SetText("personajesVector3_escena", Helper::Serialize<std::vector<TextoOpcional>>({"x"})); },
         {{"Ana", o}, {"Bea", o}, {"Cid", o}}, "f", "p", {"personajesVector3_escena"}},
        {"positions with a decimal comma",
         [](PreferenceStore& s) {
             std::string t = Helper::Serialize<std::vector<Vector3>>({{1.5f, 1, 0}, {2, 2, 0}, {3, 3, 0}});
             // One number that does not parse costs the whole list: all three figures go to (0, 0,
             // 0), though the positions of Bea and Cid are well written.
             t.replace(t.find("1.5"), 3, "1,5");
             s.SetText("personajesVector3_escena", t);
         },
         {{"Ana", o}, {"Bea", o}, {"Cid", o}}, "f", "p", {"personajesVector3_escena"}},
        {"positions that are no place",
         [inf](PreferenceStore& s) {
             // These do parse, so the list is not set aside, and each vector is replaced by (0, 0,
             // 0) when it is loaded. NaN and infinity cannot place a figure, and 3e37 is finite
             // but still does not count as a place on the scene.
             s.SetText("personajesVector3_escena",
                       Helper::Serialize<std::vector<Vector3>>({{std::nanf(""), 1, 0}, {-inf, 2, 0}, {3e37f, 3, 0}}));
         },
         {{"Ana", o}, {"Bea", o}, {"Cid", o}}, "f", "p", {}},
        {"a nil name",
         [](PreferenceStore& s) {
             // A nil entry makes the name list unreadable. Without names the positions belong to
             // no one, so both keys are set aside, while background and floor still load.
             s.SetText("personajesString_escena",
                       Helper::Serialize<std::vector<TextoOpcional>>({TextoOpcional("Ana"), std::nullopt}));
         },
         {}, "f", "p", {"personajesString_escena", "personajesVector3_escena"}},
        {"broken floor", [](PreferenceStore& s) { s.SetText("PISO_escena_", "<string>"); },
         {{"Ana", {1, 1, 0}}, {"Bea", {2, 2, 0}}, {"Cid", {3, 3, 0}}}, "f", "", {"PISO_escena_"}},
        {"background of another kind", [](PreferenceStore& s) { s.SetInt("fondo_escena", 4); },
         {{"Ana", {1, 1, 0}}, {"Bea", {2, 2, 0}}, {"Cid", {3, 3, 0}}}, "", "p", {"fondo_escena"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        testing::TempDir carpeta;
        PreferenceStore s(carpeta.path());
        ManejadorDatos m(s);
        m.guardarPersonajes(escenaDe({{"Ana", {1, 1, 0}}, {"Bea", {2, 2, 0}}, {"Cid", {3, 3, 0}}}, "f"));
        m.guardarPisoEscena("p");
        c.romper(s);
        // Copied before loading, because the load is what puts a damaged value under its
        // recuperado: key and may change the original.
        std::map<std::string, PreferenceStore::Value> dañadas;
        for (const std::string& k : c.apartadas) dañadas[k] = s.GetValue(k);
        ManejadorDatos::tomarApartados();
        std::optional<Personajes> escena;
        ASSERT_NO_THROW(escena = m.CargarPersonajes());
        ASSERT_TRUE(escena);
        std::vector<std::pair<std::string, Vector3>> figuras;
        for (const auto& [n, v] : *escena->PersonajesLista()) figuras.emplace_back(n, v);
        EXPECT_EQ(figuras, c.figuras);
        EXPECT_EQ(escena->Fondo().value_or("(nil)"), c.fondo);
        EXPECT_EQ(escena->Piso().value_or("(nil)"), c.piso);
        for (const auto& [k, v] : dañadas) EXPECT_EQ(s.GetValue("recuperado:" + k), v) << k;
        // The count also catches a report too many, such as one for a position list that is merely
        // missing or too short.
        EXPECT_EQ(ManejadorDatos::tomarApartados().size(), c.apartadas.size());
    }
}

// A part at a position, or in a colour, that is no number would be invisible and be
// written back: such a stored record does not read, and the scene never stores such a
// position for a figure.
TEST_F(ManejadorDatosPersonajesTest, PositionsAndColoursThatAreNoNumbersDoNotRead) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Caso {
        const char* que;
        Vector3 posicion;
        Color color;
        bool lee;
    };
    const Caso casos[] = {
        {"finite", {1, -2, 0}, {0.5f, 0.25f, 1, 1}, true},
        {"NaN x", {nan, 0, 0}, {1, 1, 1, 1}, false},
        {"-INF z", {0, 0, -inf}, {1, 1, 1, 1}, false},
        {"NaN red", {0, 0, 0}, {nan, 1, 1, 1}, false},
        {"INF alpha", {0, 0, 0}, {1, 1, 1, inf}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Personaje p("Ana");
        p.Elementos() = std::vector<Elemento>{
            Elemento("ojos_2", std::vector<Color>{c.color}, "ojos", false, c.posicion)};
        // Saving does not refuse such a value; it is the later load that throws.
        md->guardar(p, "Ana");
        if (c.lee) {
            EXPECT_EQ(md->Cargar("Ana")->Elementos()->at(0).Posicion(), c.posicion);
        } else {
            EXPECT_THROW(md->Cargar("Ana"), ErrorDeserializacion);
        }
    }
    // For the scene, a bad axis costs the whole position: Ana at (NaN, 1, 0) is stored as (0, 0,
    // 0), without her 1. The stored text is read here directly, so the check is on what was
    // written and not on a repair while loading.
    md->guardarPersonajes(escenaDe({{"Ana", {nan, 1, 0}}, {"Bea", {2, inf, 0}}, {"Cid", {3, 3, 0}}}, ""));
    EXPECT_EQ(Helper::Deserialize<std::vector<Vector3>>(store->GetText("personajesVector3_escena")),
              (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}, {3, 3, 0}}));
}

TEST_F(ManejadorDatosPersonajesTest, StickersAndTextBoxesReadBackInOrder) {
    // The list holds both kinds through the base type, so the stored text must also keep which
    // kind each entry was. The text box has angle brackets, an ampersand and quotes, which must
    // come back unchanged and not be taken for markup.
    ListaDragables lista = {
        std::make_shared<ObjetoDragable>(10.5f, -4.0f, TextoOpcional("gato_2")),
        std::make_shared<ObjetoDragableLetra>(1.0f, 2.0f, TextoOpcional("TextoDrag(Clone)"), TextoOpcional("cuadro_1"),
                                              TextoOpcional("¡Hola <mundo> & \"tú\"!")),
    };
    md->guardarDrags(lista);
    auto leida = md->cargarDraggables();
    ASSERT_TRUE(leida);
    ASSERT_EQ(leida->size(), 2u);
    EXPECT_EQ((*leida)[0]->Name(), "gato_2");
    EXPECT_EQ((*leida)[0]->X(), 10.5f);
    EXPECT_EQ(dynamic_cast<ObjetoDragableLetra*>((*leida)[0].get()), nullptr);
    auto* letra = dynamic_cast<ObjetoDragableLetra*>((*leida)[1].get());
    ASSERT_NE(letra, nullptr);
    EXPECT_EQ(letra->Texto(), "¡Hola <mundo> & \"tú\"!");
    EXPECT_EQ(letra->TipoCuadro(), "cuadro_1");
    EXPECT_EQ(letra->Name(), "TextoDrag(Clone)");
    EXPECT_EQ(letra->Y(), 2.0f);
}

TEST_F(ManejadorDatosPersonajesTest, PaletteKeepsDuplicatesAndDeletesOneExactMatch) {
    const Color rosa(1.0f, 0.4f, 0.7f, 1.0f);
    // The nearest float below 1, so the two colours differ in one channel by the smallest step,
    // and storing must keep enough digits for them to stay distinct.
    const Color casiRosa(1.0f, 0.4f, 0.7f, 0.99999994f);
    md->guardarColor(rosa);
    md->guardarColor(casiRosa);
    md->guardarColor(rosa);
    EXPECT_EQ(md->ObtenerColores(), (std::vector<Color>{rosa, casiRosa, rosa}));
    // One copy goes, the first: taking out both would leave casiRosa alone, and taking the last
    // would leave rosa in front.
    md->borrarColor(rosa);
    EXPECT_EQ(md->ObtenerColores(), (std::vector<Color>{casiRosa, rosa}));
    md->borrarColor(Color(0, 0, 0, 1));
    EXPECT_EQ(md->ObtenerColores(), (std::vector<Color>{casiRosa, rosa}));
    md->borrarColor(casiRosa);
    EXPECT_EQ(md->ObtenerColores(), (std::vector<Color>{rosa}));
}

TEST_F(ManejadorDatosPersonajesTest, DeletingAColourFromAFreshStoreLeavesAnEmptyPalette) {
    // No palette is stored yet; deletion writes an empty list instead of leaving the key out.
    md->borrarColor(Color(1, 1, 1, 1));
    EXPECT_EQ(store->GetText("Colores_addded_new"), Helper::Serialize<std::vector<Color>>({}));
}

}  // namespace
}  // namespace lirabelle
