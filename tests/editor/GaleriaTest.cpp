// The gallery of saved characters: the name check, saving, overwriting and renaming,
// the list, opening for editing and deleting, on the real figure and store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "GaleriaFixture.hpp"
#include "languages/IDIOMA.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/media/Texture.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "records/Helper.hpp"
#include "support/FaultyVfs.hpp"

namespace lirabelle {
namespace {

struct Galeria : testing::GaleriaFixture {
    IDIOMA en{0};

    const Elemento& elemento(const Personaje& p, const std::string& c) const {
        for (const Elemento& e : *p.Elementos()) {
            if (e.Categoria() == c) return e;
        }
        throw std::runtime_error("no element " + c);
    }
    std::string ojosGuardados(const std::string& n) {
        auto p = ManejadorDatos::Instance().Cargar(n);
        return p ? elemento(*p, "ojos").Nombre().value_or("(nil)") : "(no record)";
    }
    // The message dialog, hidden, set on the controller: its title and message labels.
    struct Mensaje {
        GameObject* dialogo;
        Label* titulo;
        Label* texto;
    };
    Mensaje dialogoDeMensaje() {
        GameObject* mensaje = GameObject::create("panelConfirmacion");
        GameObject* panel = GameObject::create("Panel", mensaje);
        Label* t1 = GameObject::create("texto1", panel)->addComponent<Label>();
        Label* t2 = GameObject::create("texto2", panel)->addComponent<Label>();
        GameObject::create("btnCerrar", panel)->addComponent<Button>();
        mensaje->setActive(false);
        control->panelConfirmacion = mensaje;
        return {mensaje, t1, t2};
    }
    Button* boton(GameObject* entrada, const std::string& ruta) const {
        GameObject* o = entrada->findPath(ruta);
        return o ? o->getComponent<Button>() : nullptr;
    }
};

TEST(NombreDePersonaje, ReservedNamesAndForbiddenCharactersAreRefused) {
    struct Caso {
        std::string nombre;
        bool rechazado;
    };
    const Caso casos[] = {
        {"ojos", true},         {"cola", true},          {"manos", true},       {"cabelloFrente", true},
        {"a.b", true},          {"x_y", true},           {"50%", true},         {"back\\slash", true},
        {"a/b", true},          {"../x", true},          {"precio€", true},     {"\u00abcita\u00bb", true},
        {"libra\u00a3", true},  {"secci\u00f3n\u00a7", true}, {"dos-partes", true}, {"yo@casa", true},
        {"Ojos", false},        {"ojos2", false},        {" ojos", false},      {"Ana Mar\u00eda", false},
        {"\u00c9milie", false}, {"\u041c\u0430\u0440\u0438\u044f", false},
        {"\u3055\u304f\u3089", false}, {"\u0645\u0631\u064a\u0645", false}, {"Luna 2", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(ControlJuego::hasSpecialChar(c.nombre), c.rechazado) << c.nombre;
    EXPECT_EQ(ControlJuego::nombresReservados().size(), 27u);
    for (std::string_view r : ControlJuego::nombresReservados()) EXPECT_TRUE(ControlJuego::hasSpecialChar(std::string(r)));
}

// Controls cut a name short or make it unreadable to XML readers, and direction overrides
// make it show other than it is; accented, Cyrillic, CJK and Arabic letters, emoji joined
// with U+200D and plain marks of direction stay allowed.
TEST(NombreDePersonaje, ControlAndDirectionOverrideCharactersAreRefused) {
    struct Caso {
        std::string nombre;
        bool rechazado;
    };
    using namespace std::string_literals;
    const Caso casos[] = {
        {"Lu\0na"s, true},            {"Luna\0"s, true},           {"tab\tname", true},
        {"line\nbreak", true},        {"bell\x07", true},          {"del\x7f", true},
        {"nel\u0085", true},          {"csi\u009b", true},         {"\u202eanuL", true},
        {"a\u202ab", true},           {"a\u2066b\u2069", true},   {"broken\xff", true},
        {"half\xc3", true},           {"Jo\u00e3o", false},        {"Fran\u00e7ois", false},
        {"Zo\u00eb", false},          {"Jose\u0301", false},       {"\U0001F469\u200D\U0001F3A8", false},
        {"\u0645\u0631\u064a\u0645\u200f", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(ControlJuego::hasSpecialChar(c.nombre), c.rechazado) << c.nombre;
}

// Names are checked and stored trimmed and composed, so that what looks the same is the
// same name.
TEST(NombreDePersonaje, TypedNamesAreTrimmedAndComposed) {
    struct Caso {
        std::string tecleado, guardado;
    };
    const Caso casos[] = {
        {"Jose\u0301", "Jos\u00e9"},           {"Jos\u00e9", "Jos\u00e9"},
        {"  Ana", "Ana"},                       {"Ana \t", "Ana"},
        {"\u3000Ana\u00a0", "Ana"},             {"Ana  Mar\u00eda", "Ana  Mar\u00eda"},
        {"\u304b\u3099", "\u304c"},             {"   ", ""},
        {"\u1100\u1161", "\uac00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ControlJuego::normalizarNombre(c.tecleado), c.guardado) << c.tecleado;
}

// Whatever the check lets through names a thumbnail file inside the data folder.
TEST(NombreDePersonaje, AcceptedNamesNeverReachOutsideTheDataFolder) {
    testing::TempDir dir;
    DataFolder carpeta(dir.path());
    const std::string intentos[] = {"..",     "../../etc/passwd", "a/b",     "C:\\x",       "~/.bashrc",
                                    "/abs",   "x/../..",          "  ",      "\u00e9t\u00e9 ", "\u6708 \u82b1",
                                    "$HOME",  "nul\tname",        "Luna"};
    for (const std::string& n : intentos) {
        if (ControlJuego::hasSpecialChar(n)) continue;
        if (auto ruta = carpeta.pathOf(n + ".JPG")) {
            EXPECT_EQ(std::filesystem::weakly_canonical(*ruta).parent_path(), std::filesystem::weakly_canonical(dir.path()))
                << n;
        }
    }
    EXPECT_TRUE(ControlJuego::hasSpecialChar(".."));
    EXPECT_TRUE(ControlJuego::hasSpecialChar("a/b"));
    EXPECT_TRUE(ControlJuego::hasSpecialChar("C:\\x"));
}

TEST_F(Galeria, SavingANewNameStoresItAtTheEndOfTheListAndTheNextSaveAsksAgain) {
    guardarComo("Alba");
    control->ponerItem("ojos", "ojos_16", false);
    guardarComo("Luna");

    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Alba", "Luna"}));
    EXPECT_TRUE(store->HasKey("personaje:Luna"));
    EXPECT_EQ(ojosGuardados("Luna"), "ojos_16");
    EXPECT_EQ(ManejadorDatos::Instance().Cargar("Luna")->Name(), TextoOpcional("Luna"));
    EXPECT_EQ(capturas, (std::vector<std::string>{"Alba", "Luna"}));
    EXPECT_FALSE(dialogo->activeSelf());
    EXPECT_EQ(nombre->text, "");
    EXPECT_FALSE(control->personaje().Name().has_value());

    // No name now: the save is refused until one is given.
    dialogo->setActive(true);
    control->guardarPersonaje(false);
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(texto2->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[2]);
    EXPECT_EQ(listaGuardada().size(), 2u);
}

TEST_F(Galeria, ARefusedNameKeepsTheDialogOpenAndStoresNothing) {
    const auto antes = store->Entries().size();
    for (const std::string n : {"", "ojos", "a.b", "x_y", "../../fuera", "a/b", "cola"}) {
        dialogo->setActive(true);
        texto2->text = "?";
        nombre->setText(n);
        control->guardarPersonaje(false);
        EXPECT_TRUE(dialogo->activeSelf()) << n;
        EXPECT_EQ(texto2->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[2]) << n;
        EXPECT_FALSE(control->personaje().Name().has_value()) << n;
    }
    EXPECT_TRUE(capturas.empty());
    EXPECT_TRUE(listaGuardada().empty());
    // Reading the list wrote its empty default; nothing else was stored.
    EXPECT_LE(store->Entries().size(), antes + 1);
    EXPECT_FALSE(store->HasKey("personaje:ojos"));
}

// Characters live under their own prefix: a name equal to a fixed key leaves that key alone.
TEST_F(Galeria, NamesEqualToFixedKeysNeverTouchThem) {
    ManejadorDatos& m = ManejadorDatos::Instance();
    m.obtenerMondeas();  // the first read writes the starting balance
    m.actualizarMondeas(250);
    m.noMostrarTutorial();
    for (const char* n : {ManejadorDatos::MONEDAS, ManejadorDatos::PERSONAJES, ManejadorDatos::MOSTRAR_TUTORIAL}) {
        guardarComo(n);
    }
    EXPECT_EQ(m.obtenerMondeas(), 250);
    EXPECT_FALSE(m.mostrarTutorial());
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Monedas", "personajes", "mostrarTutorial"}));
    EXPECT_TRUE(m.Cargar("personajes").has_value());
}

// The position tool's frame would show on the thumbnail: it is taken off before the capture.
TEST_F(Galeria, ASaveTakesThePositionFrameOffBeforeTheThumbnail) {
    std::vector<std::string> orden;
    dobles->paso.quitarRecuadro = [&] { orden.push_back("recuadro"); };
    dobles->conectar(*control);
    auto captura = dobles->paso.capturarMiniatura;
    dobles->paso.capturarMiniatura = [&, captura](const std::string& n) {
        orden.push_back("miniatura");
        captura(n);
    };
    guardarComo("Luna");
    EXPECT_EQ(orden, (std::vector<std::string>{"recuadro", "miniatura"}));
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
}

TEST_F(Galeria, AThumbnailThatFailsDoesNotLoseTheCharacter) {
    dobles->paso.capturarMiniatura = [](const std::string&) { throw std::runtime_error("no screen"); };
    guardarComo("Luna");
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
    EXPECT_FALSE(control->personaje().Name().has_value());
}

// A name refused from the biography form, with no dialog open, opens the name question.
TEST_F(Galeria, ARefusedBiographyNameAsksForANameInTheDialog) {
    control->personaje().Name() = "x_y";
    control->guardarPersonaje(false);
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_TRUE(nombre->gameObject().activeSelf());
    EXPECT_EQ(texto2->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[2]);
    nombre->setText("Bruma");
    confirmar->press();
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Bruma"}));
}

TEST_F(Galeria, SavingOverAnExistingNameAsksAndOverwritesOnlyOnConfirm) {
    guardarComo("Luna");
    control->cargarPersonaje("Luna");
    control->ponerItem("ojos", "ojos_16", false);

    control->guardarPersonaje(false);  // named and stored: the "ALREADY EXISTS" question
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(texto1->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[4]);
    EXPECT_EQ(texto2->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[3]);
    EXPECT_TRUE(rename->activeSelf());
    EXPECT_FALSE(nombre->gameObject().activeSelf());
    EXPECT_NE(ojosGuardados("Luna"), "ojos_16");

    confirmar->press();
    EXPECT_EQ(ojosGuardados("Luna"), "ojos_16");
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
    EXPECT_FALSE(dialogo->activeSelf());
}

// "Ana" and "  Ana", or "Jos\u00e9" typed composed and decomposed, are one character: the
// second save asks whether to overwrite it.
TEST_F(Galeria, NamesThatLookTheSameAskToOverwrite) {
    const std::pair<std::string, std::string> pares[] = {{"Ana", "  Ana"}, {"Jos\u00e9", "Jose\u0301"}};
    for (const auto& [primero, segundo] : pares) {
        guardarComo(primero);
        ASSERT_FALSE(dialogo->activeSelf()) << primero;
        guardarComo(segundo);
        EXPECT_TRUE(dialogo->activeSelf()) << segundo;
        EXPECT_EQ(texto1->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[4]) << segundo;
        dialogo->setActive(false);
        control->personaje().Name().reset();
    }
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Ana", "Jos\u00e9"}));
    EXPECT_FALSE(store->HasKey("personaje:  Ana"));
}

// A character stored under a decomposed name before names were composed keeps its key
// when it is opened and saved again.
TEST_F(Galeria, AnOlderDecomposedNameKeepsItsRecord) {
    Personaje viejo("Jose\u0301");
    viejo.Elementos() = std::vector<Elemento>{};
    ManejadorDatos::Instance().guardar(viejo, "Jose\u0301");
    control->cargarPersonaje("Jose\u0301");
    control->guardarPersonaje(true);
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Jose\u0301"}));
    EXPECT_FALSE(store->HasKey("personaje:Jos\u00e9"));
}

// A stored value that does not read is told once, in the message dialog, as soon as no
// dialog is open; the game goes on meanwhile.
TEST_F(Galeria, StoredValuesThatDoNotReadAreToldOnceWhenNoDialogIsOpen) {
    const auto [mensaje, m1, m2] = dialogoDeMensaje();

    guardarComo("Luna");
    store->SetText("personajes", "<ArrayOfString><string>Lu");
    dialogo->setActive(true);
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
    paso();
    EXPECT_FALSE(mensaje->activeSelf()) << "the question stays alone while it is open";
    dialogo->setActive(false);
    paso();
    EXPECT_TRUE(mensaje->activeSelf());
    EXPECT_EQ(m1->text, en.AVISOS_DATOS[0]);
    EXPECT_EQ(m2->text, en.AVISOS_DATOS[1]);
    mensaje->setActive(false);
    paso();
    EXPECT_FALSE(mensaje->activeSelf()) << "told once";
}

// A store that can only be read shows what it holds and is told once: nothing new is kept.
TEST_F(Galeria, AStoreThatKeepsNothingIsToldOnce) {
    const auto [mensaje, m1, m2] = dialogoDeMensaje();

    testing::TempDir otra;
    {
        PreferenceStore guardado(otra.path());
        ManejadorDatos m(guardado);
        m.guardar(Personaje("Luna"), "Luna");
    }
    testing::FaultyVfs vfs("lirabelle-galeria-solo-lectura");
    vfs.refuseWrites(true);
    GameServices servicios(scriptedServices);
    servicios.installInto(engine);
    PreferenceStore* soloLectura = servicios.openPreferences(otra.path(), vfs.name());
    ASSERT_TRUE(soloLectura && soloLectura->readOnly());
    ManejadorDatos::configurar(*soloLectura, nullptr);
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
    paso();
    EXPECT_TRUE(mensaje->activeSelf());
    EXPECT_EQ(m1->text, en.AVISOS_DATOS[2]);
    mensaje->setActive(false);
    paso();
    EXPECT_FALSE(mensaje->activeSelf()) << "told once";
    ManejadorDatos::configurar(*store, nullptr);
}

// A save the store cannot take (a full disk) says so, stores nothing, and keeps the name
// so that SAVE tries again; with room again it lands.
TEST_F(Galeria, ASaveTheStoreCannotTakeSaysSoAndCanBeTriedAgain) {
    const auto [mensaje, m1, m2] = dialogoDeMensaje();

    testing::FaultyVfs vfs("lirabelle-galeria-lleno");
    testing::TempDir otra;
    PreferenceStore::Options opciones;
    opciones.vfs = vfs.name();
    PreferenceStore lleno(otra.path(), opciones);
    ManejadorDatos::configurar(lleno, nullptr);
    guardarComo("Alba");
    vfs.allowBytes(0);
    guardarComo("Luna");
    EXPECT_TRUE(mensaje->activeSelf());
    EXPECT_EQ(m1->text, en.AVISOS_DATOS[4]);
    EXPECT_FALSE(control->guardadoCompleto("Luna"));
    EXPECT_EQ(control->personaje().Name(), TextoOpcional("Luna"));
    vfs.allowBytes(std::nullopt);
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Alba"}));
    EXPECT_FALSE(lleno.HasKey("personaje:Luna"));

    mensaje->setActive(false);
    control->guardarPersonaje(false);  // the kept name: no question this time
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Alba", "Luna"}));
    EXPECT_TRUE(control->guardadoCompleto("Luna"));
    ManejadorDatos::configurar(*store, nullptr);
}

// The thumbnail is written before the record is stored: a save waits for its thumbnail,
// so a game killed in between never lists a character without one.
TEST_F(Galeria, TheRecordIsStoredOnceItsThumbnailIsTaken) {
    std::vector<std::string> pedidas;
    dobles->paso.capturarMiniatura = [&](const std::string& n) { pedidas.push_back(n); };
    guardarComo("Luna");
    EXPECT_EQ(pedidas, (std::vector<std::string>{"Luna"}));
    EXPECT_FALSE(store->HasKey("personaje:Luna")) << "not before its thumbnail";
    EXPECT_TRUE(listaGuardada().empty());
    EXPECT_FALSE(control->completarGuardado("Sol")) << "no save of that name waits";
    EXPECT_TRUE(control->completarGuardado("Luna"));
    EXPECT_TRUE(store->HasKey("personaje:Luna"));
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
    EXPECT_FALSE(control->completarGuardado("Luna")) << "stored once";
}

TEST_F(Galeria, RenameAsksForANewNameAndKeepsBothCharacters) {
    guardarComo("Luna");
    control->cargarPersonaje("Luna");
    control->ponerItem("ojos", "ojos_16", false);
    control->guardarPersonaje(false);
    ASSERT_TRUE(rename->activeSelf());

    control->renamePersonaje();
    EXPECT_EQ(texto1->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[0]);
    EXPECT_EQ(texto2->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[1]);
    EXPECT_FALSE(rename->activeSelf());
    EXPECT_TRUE(nombre->gameObject().activeSelf());

    nombre->setText("Sol");
    confirmar->press();
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna", "Sol"}));
    EXPECT_EQ(ojosGuardados("Sol"), "ojos_16");
    EXPECT_NE(ojosGuardados("Luna"), "ojos_16");
}

TEST_F(Galeria, OpeningForEditingDressesTheEditorFigureAlone) {
    control->ponerItem("ojos", "ojos_16", false);
    control->personaje().Edad() = "17";
    guardarComo("Luna");
    control->reestablecerPersonaje();
    control->CargarPersonajeMulti("Luna");
    ASSERT_TRUE(escena->activeSelf());
    const int fondos = fondosQuitados;

    control->cargarPersonaje("Luna");
    EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), control->obtenerSprite("ojos", 16)[0]->name);
    EXPECT_EQ(control->personaje().Name(), TextoOpcional("Luna"));
    EXPECT_EQ(control->personaje().Edad(), TextoOpcional("17"));
    EXPECT_TRUE(campo->activeSelf());
    EXPECT_FALSE(escena->activeSelf());
    EXPECT_FALSE(panelMulti->activeSelf());
    EXPECT_TRUE(panelEditor->activeSelf());
    EXPECT_EQ(fondosQuitados, fondos + 1);

    // A stale list name opens nothing and changes nothing.
    control->cargarPersonaje("Nadie");
    EXPECT_EQ(control->personaje().Name(), TextoOpcional("Luna"));
}

TEST_F(Galeria, TheBiographyIsCopiedAsTypedAndKeptAtTheNextSave) {
    bio->setActive(true);
    const std::pair<const char*, const char*> campos[] = {
        {"InputName", "Mei"}, {"InputAge", "16"}, {"InputLikes", "t\u00e9 y gatos"},
        {"InputDislikes", "lluvia"}, {"InputSummary", "Vive junto al mar."}};
    for (const auto& [c, t] : campos) bio->findPath(std::string("Panel/") + c)->getComponent<TextField>()->setText(t);
    control->guardarBio();
    EXPECT_FALSE(bio->activeSelf());
    control->guardarPersonaje(false);  // a new name: saved without a question

    auto p = ManejadorDatos::Instance().Cargar("Mei");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Edad(), TextoOpcional("16"));
    EXPECT_EQ(p->Gustos(), TextoOpcional("t\u00e9 y gatos"));
    EXPECT_EQ(p->Disgustos(), TextoOpcional("lluvia"));
    EXPECT_EQ(p->Resumen(), TextoOpcional("Vive junto al mar."));
}

TEST_F(Galeria, TheListHasTheFixedCardsThenOneCardPerNameInListOrder) {
    for (const char* n : {"Luna", "Sol", "\u661f"}) guardarComo(n);
    dobles->paso.cargarMiniatura = [this](const std::string& n) -> SpritePtr {
        return n == "Sol" ? partes->mascara : nullptr;  // only Sol has a thumbnail
    };
    control->cargarPersonajes();
    paso();
    control->cargarPersonajes();  // opened again: rebuilt, not doubled
    paso();

    EXPECT_TRUE(lista->activeInHierarchy());
    ASSERT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "LunaPanel", "SolPanel",
                                                      "\u661fPanel"}));
    GameObject* luna = contenedor->child("LunaPanel");
    EXPECT_EQ(luna->child("txtNombre")->getComponent<Label>()->text, "Luna");
    EXPECT_EQ(luna->findPath("otro/icon")->getComponent<Picture>()->sprite, control->miniaturaVacia);
    EXPECT_EQ(contenedor->child("SolPanel")->findPath("otro/icon")->getComponent<Picture>()->sprite, partes->mascara);

    const CallArgument arg = std::string("Luna");
    EXPECT_TRUE(boton(luna, "btnCargar")->onClick.calls("ControlJuego", "cargarPersonaje", &arg));
    EXPECT_TRUE(boton(luna, "btnBorrar")->onClick.calls("ControlJuego", "borrarPersonajePantalla", &arg));
    EXPECT_TRUE(boton(luna, "otro/icon")->onClick.calls("ControlJuego", "CargarPersonajeMulti", &arg));

    boton(luna, "otro/icon")->press();
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Luna"}));
}

TEST_F(Galeria, ABrokenThumbnailLeavesTheOtherCardsInTheList) {
    for (const char* n : {"Luna", "Sol"}) guardarComo(n);
    dobles->paso.cargarMiniatura = [](const std::string& n) -> SpritePtr {
        if (n == "Luna") throw std::runtime_error("unreadable picture");
        return ResourceStore::placeholder();
    };
    control->cargarPersonajes();
    paso();
    EXPECT_EQ(entradas().back(), "SolPanel");
    EXPECT_EQ(contenedor->child("SolPanel")->findPath("otro/icon")->getComponent<Picture>()->sprite,
              control->miniaturaVacia);
}

// A stand-in whose thumbnails carry a stamp, as the picture component's files do.
struct DobleConFirma : testing::ColaboradoresDoble {
    std::map<std::string, std::string> firmas;
    std::optional<std::string> firmaMiniatura(const std::string& n) const override {
        auto it = firmas.find(n);
        return it == firmas.end() ? std::optional<std::string>("none") : it->second;
    }
};

struct GaleriaMiniaturas : Galeria {
    DobleConFirma* doble = nullptr;
    std::map<std::string, int> lecturas;             // thumbnails read, by character
    std::map<std::string, SpritePtr> miniaturas;     // the thumbnail each one has on file

    void alIniciar() override {
        Galeria::alIniciar();
        doble = GameObject::create("DobleConFirma")->addComponent<DobleConFirma>();
        doble->paso = dobles->paso;
        doble->paso.cargarMiniatura = [this](const std::string& n) -> SpritePtr {
            ++lecturas[n];
            auto it = miniaturas.find(n);
            return it == miniaturas.end() ? nullptr : it->second;
        };
        doble->conectar(*control);
    }
    // A new thumbnail file for the character: a picture of its own and a new stamp.
    void nuevaMiniatura(const std::string& n) {
        auto s = std::make_shared<Sprite>();
        s->name = n + std::to_string(++versiones);
        s->texture = std::make_shared<Texture>(4, 4, std::vector<uint32_t>(16, 0xFF00FF00u));
        miniaturas[n] = s;
        doble->firmas[n] = s->name;
    }
    GameObject* tarjeta(const std::string& n) const { return contenedor->child(n + "Panel"); }
    SpritePtr icono(const std::string& n) const { return tarjeta(n)->findPath("otro/icon")->getComponent<Picture>()->sprite; }
    void abrirLista() {
        lecturas.clear();
        control->cargarPersonajes();
        paso();
    }
    int versiones = 0;
};

// The list opened again keeps each card whose character is as it was, thumbnail and all;
// a character saved again, renamed, deleted or changed in the store gets its card right.
TEST_F(GaleriaMiniaturas, ReopeningTheListRemakesOnlyTheCardsThatChanged) {
    for (const char* n : {"Luna", "Sol", "Mar"}) {
        nuevaMiniatura(n);
        guardarComo(n);
    }
    abrirLista();
    EXPECT_EQ(lecturas, (std::map<std::string, int>{{"Luna", 1}, {"Sol", 1}, {"Mar", 1}}));
    GameObject* luna = tarjeta("Luna");
    GameObject* mar = tarjeta("Mar");
    EXPECT_EQ(icono("Sol"), miniaturas["Sol"]);

    abrirLista();
    EXPECT_TRUE(lecturas.empty()) << "a thumbnail read again for an unchanged card";
    EXPECT_EQ(tarjeta("Luna"), luna);
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "LunaPanel", "SolPanel", "MarPanel"}));

    // Sol saved again with another look and a new thumbnail: its card shows the new one.
    control->cargarPersonaje("Sol");
    control->ponerItem("ojos", "ojos_16", false);
    nuevaMiniatura("Sol");
    control->guardarPersonaje(true);
    abrirLista();
    EXPECT_EQ(lecturas, (std::map<std::string, int>{{"Sol", 1}}));
    EXPECT_EQ(icono("Sol"), miniaturas["Sol"]);
    EXPECT_EQ(tarjeta("Luna"), luna);
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "LunaPanel", "SolPanel", "MarPanel"}));

    // Its thumbnail written again within the same tick of the file clock (the same stamp),
    // its record not stored (the store refused it): the picture component's report of the
    // written thumbnail says the card is stale.
    const SpritePtr antes = miniaturas["Luna"];
    nuevaMiniatura("Luna");
    doble->firmas["Luna"] = antes->name;
    control->completarGuardado("Luna");
    abrirLista();
    EXPECT_EQ(lecturas, (std::map<std::string, int>{{"Luna", 1}}));
    EXPECT_EQ(icono("Luna"), miniaturas["Luna"]);

    // Mar saved under a new name: a new card at the end, Mar's own kept.
    control->cargarPersonaje("Mar");
    control->ponerItem("ojos", "ojos_3", false);
    control->guardarPersonaje(false);
    control->renamePersonaje();
    nuevaMiniatura("Rio");
    nombre->setText("Rio");
    confirmar->press();
    abrirLista();
    EXPECT_EQ(lecturas, (std::map<std::string, int>{{"Rio", 1}}));
    EXPECT_EQ(tarjeta("Mar"), mar);
    EXPECT_EQ(entradas(),
              (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "LunaPanel", "SolPanel", "MarPanel", "RioPanel"}));

    // The record of Mar cut off in the store behind the list's back: its card is marked.
    store->SetText(ManejadorDatos::clavePersonaje("Mar"), "<Personaje><Nombre>Mar");
    abrirLista();
    ASSERT_NE(tarjeta("Mar"), nullptr);
    EXPECT_TRUE(tarjeta("Mar")->findPath("otro/icon/danado")->activeSelf());
    EXPECT_EQ(icono("Mar"), control->miniaturaVacia);
    EXPECT_FALSE(tarjeta("Luna")->findPath("otro/icon/danado")->activeSelf());

    // Another program (the store inspector) writing to the file: no card is trusted.
    {
        PreferenceStore otra(store->path().parent_path());
        otra.SetText(ManejadorDatos::clavePersonaje("Rio"), otra.GetText(ManejadorDatos::clavePersonaje("Luna")));
    }
    abrirLista();
    EXPECT_EQ(lecturas["Rio"], 1);
    EXPECT_EQ(icono("Rio"), miniaturas["Rio"]);

    // Deleted: its card goes and nothing keeps its thumbnail.
    std::weak_ptr<Texture> textura = miniaturas["Sol"]->texture;
    miniaturas.erase("Sol");
    control->borrarPersonaje("Sol");
    paso();
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "LunaPanel", "MarPanel", "RioPanel"}));
    EXPECT_TRUE(textura.expired()) << "the thumbnail of a deleted character is still kept";
}

struct GaleriaConMensaje : Galeria {
    void antesDeIniciar() override { conMensaje = true; }
};

// A listed character whose record is cut off, places or colours a part with values that
// are no numbers, is stored as a number, or is missing altogether keeps a card that shows
// it cannot be read; open and place say why and change nothing, delete removes it.
TEST_F(GaleriaConMensaje, ACharacterThatCannotBeReadHasAMarkedCardThatSaysWhyAndCanBeDeleted) {
    guardarComo("Alba");
    const Personaje alba = *ManejadorDatos::Instance().Cargar("Alba");
    Personaje sinNumeros = alba;
    sinNumeros.Elementos()->front().Posicion().x = std::numeric_limits<float>::quiet_NaN();
    Personaje sinColor = alba;
    for (Elemento& e : *sinColor.Elementos()) {
        if (e.Color() && !e.Color()->empty()) {
            e.Color()->front().g = std::numeric_limits<float>::infinity();
            break;
        }
    }
    struct Caso {
        const char* como;
        std::function<void()> guardarDanado;
        bool registro;  // something is stored under the character's key
    };
    const Caso casos[] = {
        {"cut off", [&] { store->SetText("personaje:Nube", "<Personaje><Name>Nu"); }, true},
        {"not finite position", [&] { store->SetText("personaje:Nube", Helper::Serialize<Personaje>(sinNumeros)); }, true},
        {"not finite colour", [&] { store->SetText("personaje:Nube", Helper::Serialize<Personaje>(sinColor)); }, true},
        {"stored as a number", [&] { store->SetInt("personaje:Nube", 7); }, true},
        {"no record", [] {}, false},
    };
    // The damaged record is still there, as it was.
    auto personajeDanadoGuardado = [&] {
        try {
            return store->HasKey("personaje:Nube") && !ManejadorDatos::Instance().Cargar("Nube");
        } catch (const std::exception&) {
            return true;
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        c.guardarDanado();
        store->SetText("personajes", Helper::Serialize<std::vector<TextoOpcional>>({TextoOpcional("Alba"), TextoOpcional("Nube")}));
        dobles->paso.cargarMiniatura = [this](const std::string&) -> SpritePtr { return partes->mascara; };
        control->CrearNuevoPersonaje();
        control->cargarPersonajes();
        paso();
        ASSERT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "AlbaPanel", "NubePanel"}));
        GameObject* nube = contenedor->child("NubePanel");
        GameObject* sana = contenedor->child("AlbaPanel");
        EXPECT_EQ(nube->child("txtNombre")->getComponent<Label>()->text, "Nube");
        EXPECT_EQ(nube->findPath("otro/icon")->getComponent<Picture>()->sprite, control->miniaturaVacia);
        ASSERT_TRUE(nube->findPath("otro/icon/danado"));
        EXPECT_TRUE(nube->findPath("otro/icon/danado")->activeSelf());
        EXPECT_EQ(nube->findPath("otro/icon/danado/texto")->getComponent<Label>()->text, en.AVISOS_DATOS[10]);
        EXPECT_FALSE(sana->findPath("otro/icon/danado")->activeSelf());
        EXPECT_EQ(sana->findPath("otro/icon")->getComponent<Picture>()->sprite, partes->mascara);

        // Open: the message, and the editor keeps what it shows.
        const std::string ojos = mostrado(figura, "ojos/ojos_0");
        boton(nube, "btnCargar")->press();
        EXPECT_TRUE(mensaje->activeSelf());
        EXPECT_EQ(mensaje1->text, en.AVISOS_DATOS[10]);
        EXPECT_EQ(mensaje2->text, en.AVISOS_DATOS[11]);
        EXPECT_FALSE(control->personaje().Name().has_value());
        EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), ojos);
        mensaje->setActive(false);

        // Place: the message, no figure, the stored scene unchanged.
        boton(nube, "otro/icon")->press();
        EXPECT_TRUE(mensaje->activeSelf());
        EXPECT_EQ(mensaje1->text, en.AVISOS_DATOS[10]);
        EXPECT_TRUE(figuras().empty());
        auto escenaGuardada = ManejadorDatos::Instance().CargarPersonajes();
        EXPECT_FALSE(escenaGuardada && escenaGuardada->PersonajesLista()->contains("Nube"));
        mensaje->setActive(false);

        // Saving another character under its name asks before it replaces a stored record;
        // a listed name without one simply gets it.
        dialogo->setActive(true);
        nombre->setText("Nube");
        control->guardarPersonaje(false);
        if (c.registro) {
            EXPECT_EQ(texto1->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[4]) << "the already-exists question";
            EXPECT_TRUE(personajeDanadoGuardado());
        } else {
            EXPECT_FALSE(dialogo->activeSelf());
            EXPECT_TRUE(ManejadorDatos::Instance().Cargar("Nube").has_value());
        }
        EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Alba", "Nube"}));
        dialogo->setActive(false);

        // Delete: asked, then record, list entry and card are gone; Alba stays.
        boton(nube, "btnBorrar")->press();
        EXPECT_TRUE(dialogo->activeSelf());
        EXPECT_EQ(texto1->text, en.CONFIRMATION_PANEL[0]);
        confirmar->press();
        paso();
        EXPECT_FALSE(store->HasKey("personaje:Nube"));
        EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Alba"}));
        EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "AlbaPanel"}));
        EXPECT_EQ(ojosGuardados("Alba"), elemento(alba, "ojos").Nombre().value_or("?"));
    }
}

TEST_F(Galeria, DeletingAsksThenRemovesRecordListEntryCardAndSceneFigure) {
    for (const char* n : {"Luna", "Sol"}) guardarComo(n);
    control->cargarPersonajes();
    control->CargarPersonajeMulti("Luna");
    control->CargarPersonajeMulti("Sol");
    paso();

    control->borrarPersonajePantalla("Luna");
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(texto1->text, en.CONFIRMATION_PANEL[0]);
    EXPECT_EQ(texto2->text, en.CONFIRMATION_PANEL[1]);
    EXPECT_TRUE(store->HasKey("personaje:Luna"));  // nothing before the confirm

    confirmar->press();
    paso();
    EXPECT_FALSE(dialogo->activeSelf());
    EXPECT_FALSE(store->HasKey("personaje:Luna"));
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Sol"}));
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "SolPanel"}));
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Sol"}));
    EXPECT_TRUE(escena->child("Sol")->activeSelf());  // the current figure, not the deleted one
    auto escenaGuardada = ManejadorDatos::Instance().CargarPersonajes();
    ASSERT_TRUE(escenaGuardada);
    EXPECT_FALSE(escenaGuardada->PersonajesLista()->contains("Luna"));
    EXPECT_TRUE(escenaGuardada->PersonajesLista()->contains("Sol"));

    control->borrarPersonaje("Sol");
    paso();
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje"}));
    EXPECT_TRUE(figuras().empty());
}

TEST_F(Galeria, NewAndExampleCharactersReturnToTheEditorWithoutAName) {
    guardarComo("Luna");
    control->cargarPersonaje("Luna");
    control->CrearPersonajeEjemplo();
    EXPECT_FALSE(control->personaje().Name().has_value());
    EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), control->obtenerSprite("ojos", 16)[0]->name);
    control->CargarPersonajeMulti("Luna");
    control->CrearNuevoPersonaje();
    EXPECT_TRUE(campo->activeSelf());
    EXPECT_FALSE(escena->activeSelf());
    EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), control->obtenerSprite("ojos", 37)[0]->name);
}

}  // namespace
}  // namespace lirabelle
