// Character files in the gallery: a saved character exported through the share sheet, and
// files imported into the list: the same record back, a taken name overwritten or renamed,
// a refused name asked again, unknown items left off and named, files that are no
// character file refused without changing the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "GaleriaFixture.hpp"
#include "languages/IDIOMA.hpp"
#include "platform/autopilot/RecordingShareSheet.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "records/ArchivoPersonaje.hpp"
#include "records/Helper.hpp"

namespace lirabelle {
namespace {

// Builds character files on disk and feeds them to the gallery. A typical test saves a character,
// changes a copy, writes that copy to a file, imports it and then looks at the store, the dialog
// and the message.
struct Archivos : testing::GaleriaFixture {
    // Expected texts are taken from language table 0 by slot, so rewording a text there does not
    // break the tests that compare by slot.
    IDIOMA en{0};
    ManejadorDatos& md() { return ManejadorDatos::Instance(); }

    void antesDeIniciar() override { conMensaje = true; }

    // A character file beside the test's store.
    std::string archivo(const std::string& nombre, const std::string& contenido) {
        const auto ruta = editor.carpeta() / nombre;
        // Binary mode keeps line ends and zero bytes exactly as given. The stream is a temporary,
        // closed at the end of the statement, so the file is complete before its path is handed
        // out.
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta.string();
    }
    // The file's name and the character's name inside it are independent: "otra.lirabelle" can
    // hold a character called Luna, and the import tests rely on that.
    std::string archivoDe(const Personaje& p, const std::string& nombre) {
        return archivo(nombre + ".lirabelle", ArchivoPersonaje::escribir(Helper::Serialize(p)));
    }
    // The default look under a name, as the editor saves it.
    Personaje guardado(const std::string& n) {
        // Saves through the gallery's own path and reads the record back. If loading fails, the
        // test is marked as failed and an empty character is returned, so callers never
        // dereference a missing value.
        guardarComo(n);
        std::optional<Personaje> p = md().Cargar(n);
        EXPECT_TRUE(p) << n;
        return p.value_or(Personaje());
    }
    // Copies every key and value of the store, so two snapshots compare equal only if an operation
    // added, removed and altered nothing.
    std::vector<std::pair<std::string, PreferenceStore::Value>> todo() const {
        std::vector<std::pair<std::string, PreferenceStore::Value>> out;
        for (const auto& e : store->Entries()) out.emplace_back(e.key, e.value);
        return out;
    }
    bool mensajeAbierto() const { return mensaje->activeInHierarchy(); }
    // The stand-ins of the system services, their data folder in datos; the editor keeps
    // its own store.
    GameServices& conServicios() {
        // The order matters: the services are installed and their preferences opened first, and
        // ManejadorDatos is pointed at the editor's store last, so that store is the one in use
        // whatever the earlier steps selected.
        servicios = std::make_unique<GameServices>(scriptedServices);
        servicios->installInto(engine);
        EXPECT_TRUE(servicios->openPreferences(datos.path()));
        ManejadorDatos::configurar(*store, nullptr);
        return *servicios;
    }
    // Declared before servicios because members are destroyed in reverse order: the services go
    // first, while the folder object they were opened on still exists.
    testing::TempDir datos;
    std::unique_ptr<GameServices> servicios;
};

// The two fixed cards come first in the list and the saved characters follow. Only the saved ones
// are checked for the export badge.
TEST_F(Archivos, EverySavedCardCarriesTheExportBadgeAndTheSceneRowTheImportButton) {
    guardarComo("Luna");
    guardarComo("Sol");
    control->cargarPersonajes();
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "LunaPanel", "SolPanel"}));
    for (const char* tarjeta : {"LunaPanel", "SolPanel"}) {
        GameObject* badge = contenedor->child(tarjeta)->findPath("otro/btnExportar");
        ASSERT_NE(badge, nullptr) << tarjeta;
        EXPECT_TRUE(badge->activeInHierarchy()) << tarjeta;
    }
    GameObject* importar = editor.en("Canvas/Interfaz/PanelPartesMulti/botonesMulti/btnImportar");
    ASSERT_NE(importar, nullptr);
    EXPECT_NE(importar->getComponent<Button>(), nullptr);
}

// Follows a character all the way round: stored document, exported file, deletion, import, stored
// document again. The document is kept from the start, because after the deletion it is the only
// reference left.
TEST_F(Archivos, AnExportedCharacterIsWrittenAndSharedAndImportsAsTheSameRecord) {
    GameServices& servicios = conServicios();

    const Personaje luna = guardado("Luna");
    const std::optional<std::string> documento = md().documentoPersonaje("Luna");
    ASSERT_TRUE(documento);
    control->exportarPersonaje("Luna");
    const auto& compartidos = StandIns(servicios).shareSheet->shared();
    ASSERT_EQ(compartidos.size(), 1u);
    EXPECT_EQ(compartidos[0].request.filePath, (datos.path() / "Luna.lirabelle").string());
    const std::string escrito(compartidos[0].fileBytes.begin(), compartidos[0].fileBytes.end());
    // Compares the bytes the share sheet received, not just the path, so a file that was empty or
    // incomplete at the moment of sharing would be caught.
    EXPECT_EQ(escrito, ArchivoPersonaje::escribir(*documento));
    EXPECT_FALSE(mensajeAbierto()) << "an export that worked says nothing over the share sheet";

    // Deleted, then brought back from its file: the same stored record, in the list.
    control->borrarPersonaje("Luna");
    // The name has to be free before the import; otherwise the gallery would ask whether to
    // overwrite instead of storing the file.
    ASSERT_FALSE(md().Cargar("Luna"));
    control->importarArchivo((datos.path() / "Luna.lirabelle").string());
    // The text of the record is compared first and the loaded character after it, so a difference
    // in the written form shows even where both would load alike.
    EXPECT_EQ(md().documentoPersonaje("Luna"), documento);
    EXPECT_EQ(md().Cargar("Luna"), luna);
    // One frame passes before the cards are read, so the comparison sees the list as it stands
    // after the import.
    paso();
    EXPECT_EQ(entradas().back(), "LunaPanel");
    EXPECT_TRUE(lista->activeInHierarchy()) << "the list shows the imported character";
    EXPECT_TRUE(mensajeAbierto());
    EXPECT_EQ(mensaje1->text, en.TEXTOS_ARCHIVOS[1]);
    EXPECT_EQ(mensaje2->text, "Luna is now in your gallery.");
}

// Runs the button through its three outcomes in turn: a chosen file, a cancelled choice and a
// device with no file chooser. The queued answer must be in place before the press that consumes
// it.
TEST_F(Archivos, TheImportButtonPicksACharacterFileAndWithoutAChooserSaysWhatToDo) {
    GameServices& servicios = conServicios();
    ScriptedPhotoGallery& galeria = *StandIns(servicios).gallery;
    Personaje p = guardado("Base");
    // The name is changed on the copy only, so the file carries a free name and the import goes
    // straight through without a question.
    p.Name() = "Nube";
    galeria.queuePick(archivoDe(p, "Nube"));
    Button* importar = editor.componente<Button>("Canvas/Interfaz/PanelPartesMulti/botonesMulti/btnImportar");
    control->cargarPersonajes();  // the scene mode, where the button row shows
    ASSERT_TRUE(importar->gameObject().activeInHierarchy());
    importar->press();
    // The press only asks for a file. The services get a frame so that the queued answer can reach
    // the gallery.
    servicios.frame(0.0);
    ASSERT_FALSE(galeria.picksAsked().empty());
    EXPECT_EQ(galeria.picksAsked().back().mimeType, ArchivoPersonaje::TIPO_MIME);
    EXPECT_EQ(galeria.picksAsked().back().title, en.TEXTOS_ARCHIVOS[0]);
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Base", "Nube"}));

    // A cancelled pick changes nothing and says nothing.
    mensaje->setActive(false);
    // An empty pick stands for a player who backs out of the chooser.
    galeria.queuePick(std::nullopt);
    importar->press();
    servicios.frame(0.0);
    EXPECT_FALSE(mensajeAbierto());
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Base", "Nube"}));

    galeria.setWithoutChooser(true);
    importar->press();
    servicios.frame(0.0);
    EXPECT_TRUE(mensajeAbierto());
    EXPECT_EQ(mensaje1->text, en.TEXTOS_ARCHIVOS[17]);
    EXPECT_EQ(mensaje2->text, en.TEXTOS_ARCHIVOS[18]);
}

// Covers two different failures with two different messages: sharing is unavailable, and the
// stored record cannot be read.
TEST_F(Archivos, AnExportThatCannotBeSharedSaysSo) {
    GameServices& servicios = conServicios();
    StandIns(servicios).shareSheet->setAvailable(false);
    guardado("Luna");
    control->exportarPersonaje("Luna");
    EXPECT_TRUE(mensajeAbierto());
    EXPECT_EQ(mensaje1->text, en.TEXTOS_ARCHIVOS[13]);
    EXPECT_EQ(mensaje2->text, en.TEXTOS_ARCHIVOS[14]);

    // A record that does not read is not exported: the card says what a damaged card says.
    StandIns(servicios).shareSheet->setAvailable(true);
    // Writes straight to the store, past the editor, to get a record that is cut short and has
    // text where a number belongs.
    store->SetText(ManejadorDatos::clavePersonaje("Luna"), "<Personaje><X>no es un n\u00famero</X>");
    mensaje->setActive(false);
    control->exportarPersonaje("Luna");
    EXPECT_EQ(mensaje1->text, en.AVISOS_DATOS[10]);
    // The sheet is available again by now, so an empty list shows that the damaged record was
    // stopped before sharing.
    EXPECT_TRUE(StandIns(servicios).shareSheet->shared().empty());
}

// The copy differs from the stored Luna only in its age, "99", so reading the age back tells which
// of the two records is stored.
TEST_F(Archivos, ATakenNameIsOverwrittenOnlyWhenThePlayerSaysSo) {
    const Personaje luna = guardado("Luna");
    Personaje otra = luna;
    otra.Edad() = "99";
    const std::string ruta = archivoDe(otra, "otra");
    std::vector<std::string> quitadas;
    // Notes each name whose thumbnail is removed. The lambda holds quitadas by reference, so it
    // may only run while this test's locals exist.
    dobles->paso.quitarMiniatura = [&](const std::string& n) { quitadas.push_back(n); };

    control->importarArchivo(ruta);
    EXPECT_TRUE(dialogo->activeInHierarchy());
    EXPECT_EQ(texto1->text, en.TEXTOS_ARCHIVOS[10]);
    EXPECT_EQ(texto2->text, "A character named Luna is already saved. Overwrite it, or rename the imported one?");
    EXPECT_TRUE(rename->activeSelf());
    EXPECT_EQ(md().Cargar("Luna"), luna) << "nothing stored while the question is open";

    confirmar->press();
    EXPECT_FALSE(dialogo->activeInHierarchy());
    ASSERT_TRUE(md().Cargar("Luna"));
    EXPECT_EQ(md().Cargar("Luna")->Edad(), TextoOpcional("99"));
    // Overwriting must reuse the existing entry, not list Luna a second time.
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna"}));
    EXPECT_EQ(quitadas, (std::vector<std::string>{"Luna"})) << "the replaced character's thumbnail goes";
}

// Goes from the overwrite question to the name question, through refused names, back to the
// overwrite question and finally to a free name. Luna must come out of it unchanged.
TEST_F(Archivos, RenamingAnImportAsksANameCheckedAsATypedOne) {
    const Personaje luna = guardado("Luna");
    Personaje otra = luna;
    otra.Edad() = "99";
    control->importarArchivo(archivoDe(otra, "otra"));
    ASSERT_TRUE(rename->activeSelf());
    rename->getComponent<Button>()->press();
    EXPECT_TRUE(dialogo->activeInHierarchy());
    EXPECT_EQ(texto1->text, en.TEXTOS_ARCHIVOS[12]);
    EXPECT_TRUE(nombre->gameObject().activeSelf());
    // A missing name passes as well as a filled one; only a name that is present but empty fails.
    EXPECT_FALSE(control->personaje().Name() && control->personaje().Name()->empty())
        << "the character being edited is not the one renamed";

    // A refused name keeps the question open with the refusal; a taken one asks again.
    for (const char* rechazado : {"a/b", "  ", "ojos", "nombre.con.puntos"}) {
        nombre->setText(rechazado);
        confirmar->press();
        EXPECT_TRUE(dialogo->activeInHierarchy()) << rechazado;
        // Each refusal replaces the second text and leaves the field open, so the next name can be
        // typed without importing again.
        EXPECT_EQ(texto2->text, en.CONFIRMATION_PANELNAME_YOUR_CHARACTER[2]) << rechazado;
    }
    // "Luna" is a valid name but already taken, so it leads back to the overwrite question instead
    // of being refused.
    nombre->setText("Luna");
    confirmar->press();
    EXPECT_EQ(texto1->text, en.TEXTOS_ARCHIVOS[10]);
    rename->getComponent<Button>()->press();
    // The spaces around the name are dropped before storing: "  Sol " is listed and saved as
    // "Sol".
    nombre->setText("  Sol ");
    confirmar->press();
    EXPECT_FALSE(dialogo->activeInHierarchy());
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Luna", "Sol"}));
    EXPECT_EQ(md().Cargar("Luna"), luna);
    ASSERT_TRUE(md().Cargar("Sol"));
    EXPECT_EQ(md().Cargar("Sol")->Name(), TextoOpcional("Sol"));
    EXPECT_EQ(md().Cargar("Sol")->Edad(), TextoOpcional("99"));
}

// These names come from the file and not from the field, yet must meet the same rules: a slash, an
// empty name, 41 letters and "cola" all lead to the name question, with nothing stored.
TEST_F(Archivos, AFileWithANameNoFieldTakesAsksForOne) {
    Personaje p = guardado("Base");
    for (const std::string& malo : {std::string("con/barra"), std::string(), std::string(41, 'x'), std::string("cola")}) {
        p.Name() = malo;
        control->importarArchivo(archivoDe(p, "malo"));
        EXPECT_TRUE(dialogo->activeInHierarchy()) << malo;
        EXPECT_EQ(texto1->text, en.TEXTOS_ARCHIVOS[12]) << malo;
        EXPECT_TRUE(nombre->gameObject().activeSelf()) << malo;
        EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Base"})) << malo;
    }
    // Having no name at all is a different case from the empty string in the loop, and it must end
    // in the same question.
    p.Name().reset();
    control->importarArchivo(archivoDe(p, "sin_nombre"));
    nombre->setText("Nube");
    confirmar->press();
    EXPECT_EQ(listaGuardada(), (std::vector<std::string>{"Base", "Nube"}));
}

// Adds four elements that must be dropped, each for its own reason: an item number that does not
// exist, an unknown category, a missing category and an item name without a number. The count
// taken before adding them is what the import must store.
TEST_F(Archivos, ItemsThisGameLacksAreLeftOffAndNamed) {
    Personaje p = guardado("Base");
    const std::size_t conocidos = p.Elementos()->size();
    p.Name() = "Mora";
    p.Elementos()->emplace_back(TextoOpcional("ojos_9999"), std::vector<Color>{Color::white(), Color::white()},
                                TextoOpcional("ojos"), false, Vector3());
    p.Elementos()->emplace_back(TextoOpcional("capa_1"), std::vector<Color>{}, TextoOpcional("capa"), false, Vector3());
    p.Elementos()->emplace_back(TextoOpcional("ojos_1"), std::vector<Color>{Color::white(), Color::white()},
                                std::nullopt, false, Vector3());
    p.Elementos()->emplace_back(TextoOpcional("ojos"), std::vector<Color>{}, TextoOpcional("ojos"), false, Vector3());
    control->importarArchivo(archivoDe(p, "Mora"));

    EXPECT_TRUE(mensajeAbierto());
    EXPECT_EQ(mensaje1->text, en.TEXTOS_ARCHIVOS[8]);
    // The dropped items are named in the order they stand in the file, separated by commas.
    EXPECT_EQ(mensaje2->text, "Mora is now in your gallery. These items are not in this game and were left off: "
                              "ojos_9999, capa_1, ojos_1, ojos");
    const std::optional<Personaje> mora = md().Cargar("Mora");
    ASSERT_TRUE(mora);
    EXPECT_EQ(mora->Elementos()->size(), conocidos);
    // Opened in the editor, it dresses as the character it was made from.
    control->cargarPersonaje("Mora");
    EXPECT_EQ(control->personaje().Elementos()->size(), conocidos);
}

// Each case must leave the store exactly as it was and say why. The message's first text is the
// same for all, and ranura is the slot of the second text, which gives the reason.
TEST_F(Archivos, AFileThatIsNoCharacterFileChangesNothing) {
    guardado("Luna");
    const auto antes = todo();
    // A valid document is used as the body, so in the cases with a wrong first line that line is
    // the only thing at fault.
    const std::string doc = *md().documentoPersonaje("Luna");
    struct Caso {
        std::string ruta;
        std::size_t ranura;
    };
    // The PNG case passes its length, 16, because the bytes include zeros and a plain literal
    // would end at the first one, after 8 bytes. The oversized case puts as many spaces as the
    // limit allows after the header line, so the file exceeds the limit by exactly that line.
    const Caso casos[] = {
        {archivo("vacio.lirabelle", ""), 4},
        {archivo("foto.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), 4},
        {archivo("otro.lirabelle", "otherjuego character file 1\n" + doc), 4},
        {archivo("nuevo.lirabelle", "lirabelle character file 7\n" + doc), 5},
        {archivo("danado.lirabelle", "lirabelle character file 1\n" + doc.substr(0, 40)), 4},
        {archivo("enorme.lirabelle", "lirabelle character file 1\n" + std::string(ArchivoPersonaje::TAMANO_MAXIMO, ' ')), 6},
        {(editor.carpeta() / "no-existe.lirabelle").string(), 7},
    };
    for (const Caso& c : casos) {
        // The message is closed before every import, so finding it open proves that this case
        // raised it and not the one before.
        mensaje->setActive(false);
        control->importarArchivo(c.ruta);
        EXPECT_TRUE(mensajeAbierto()) << c.ruta;
        EXPECT_EQ(mensaje1->text, en.TEXTOS_ARCHIVOS[3]) << c.ruta;
        EXPECT_EQ(mensaje2->text, en.TEXTOS_ARCHIVOS[c.ranura]) << c.ruta;
        EXPECT_EQ(todo(), antes) << c.ruta;
    }
}

}  // namespace
}  // namespace lirabelle
