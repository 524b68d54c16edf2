/*
 * Builds data folders in temporary directories, damages them and checks that ComprobadorAlmacen
 * names the damage, and that folders left whole give an empty list of faults. Most of the store
 * tests start from guardarDosEnEscena, which saves through ManejadorDatos as the game does; the
 * damage is then written past it, straight into PreferenceStore keys. Every writer closes its
 * store or file before the checker opens the folder. The later tests compare the store with what a
 * log reported, and check exported character files and pictures, which need no store at all.
 */
#include "monkey/ComprobadorAlmacen.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/base/Log.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/media/Texture.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ArchivoPersonaje.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ManejadorDatosFixture.hpp"
#include "records/TransformacionesEscena.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// A store as the game leaves it: Ana and Bea saved, both on the scene with a background.
void guardarDosEnEscena(const std::filesystem::path& carpeta) {
    // Both objects are locals, md going before the store it refers to, so the folder is closed on
    // return and a test can open it again with a PreferenceStore of its own.
    PreferenceStore store(carpeta);
    ManejadorDatos md(store);
    md.guardar(testing::personajeDePrueba("Ana", 1), "Ana");
    md.guardar(testing::personajeDePrueba("Bea", 2), "Bea");
    Personajes escena;
    // The list of figures has to be created before set() can go through it.
    escena.PersonajesLista().emplace();
    escena.PersonajesLista()->set("Ana", Vector3(-200, 0, 0));
    escena.PersonajesLista()->set("Bea", Vector3(200, 10, 0));
    escena.Fondo() = "fondo_2";
    md.guardarPersonajes(escena);
}

// Gives the text of a name list made with the game's own serializer, so a row that stores it has
// wrong names in a list that still reads. ListaCortada cuts the same text to 40 characters to get
// one that does not.
std::string lista(std::initializer_list<const char*> nombres) {
    std::vector<TextoOpcional> l;
    for (const char* n : nombres) l.emplace_back(n);
    return Helper::Serialize<std::vector<TextoOpcional>>(l);
}

// One row of the damage table. danar gets the store reopened on the folder of guardarDosEnEscena;
// nombre becomes the end of the test's name, so it has to be unique and made of letters and
// digits.
struct Dano {
    const char* nombre;
    std::function<void(PreferenceStore&)> danar;
    const char* falta;  // a piece of the first fault expected
    std::size_t cuantas = 1;  // how many faults follow from the damage
};

class ComprobadorDanos : public ::testing::TestWithParam<Dano> {};

// Runs once for each row: a whole store, one damage, one check. The count is compared as well as
// the text, so a damage that starts to cause further faults fails here even when the first fault
// is still the right one.
TEST_P(ComprobadorDanos, NombraLaFaltaDelAlmacen) {
    testing::TempDir dir;
    guardarDosEnEscena(dir.path());
    {
        // The block ends the store's life, so the checker reads the folder after the damage is
        // finished and the file is closed.
        PreferenceStore store(dir.path());
        GetParam().danar(store);
    }
    const auto faltas = ComprobadorAlmacen::comprobar(dir.path());
    // Must stop the test when the counts differ: the next line takes front(), which an empty
    // vector does not have. The message guards against the same case with "none".
    ASSERT_EQ(faltas.size(), GetParam().cuantas) << (faltas.empty() ? std::string("none") : faltas.front());
    EXPECT_NE(faltas.front().find(GetParam().falta), std::string::npos) << faltas.front();
}

// The rows start from Ana and Bea listed, recorded and on the scene. Where one damage would bring
// others with it, the row either changes the related keys too, as EscenaConDesconocido does by
// removing Ana's record along with her name, or states the larger count.
INSTANTIATE_TEST_SUITE_P(
    Almacen, ComprobadorDanos,
    ::testing::Values(
        Dano{"RegistroPerdido", [](PreferenceStore& s) { s.DeleteKey("personaje:Ana"); }, "\"Ana\" is listed but has no record"},
        Dano{"ListadoDosVeces", [](PreferenceStore& s) { s.SetText("personajes", lista({"Ana", "Bea", "Ana"})); },
             "\"Ana\" is listed twice"},
        Dano{"RegistroSinLista",
             [](PreferenceStore& s) {
                 // Keeps the list at the two saved names, so the record added next is the only one
                 // without a place in it.
                 s.SetText("personajes", lista({"Ana", "Bea"}));
                 // Written straight under its key, because guardar would put the name in the list
                 // as well and leave nothing to find.
                 s.SetText("personaje:Cris", Helper::Serialize<Personaje>(testing::personajeDePrueba("Cris")));
             },
             "\"Cris\" has a record but is not listed"},
        Dano{"RegistroIlegible", [](PreferenceStore& s) { s.SetText("personaje:Bea", "<Personaje><Name>Bea"); },
             "the record of \"Bea\" does not read"},
        Dano{"EscenaConDesconocido", [](PreferenceStore& s) { s.SetText("personajes", lista({"Bea"})); s.DeleteKey("personaje:Ana"); },
             "\"Ana\" stands on the scene but is not listed"},
        Dano{"EscenaSinPosicion",
             [](PreferenceStore& s) {
                 // The scene was saved with two figures, Ana and Bea; replacing only the positions
                 // with a list of one gives 2 names against 1 position.
                 s.SetText("personajesVector3_escena", Helper::Serialize<std::vector<Vector3>>({Vector3(1, 2, 0)}));
             },
             "the scene has 2 names and 1 positions"},
        // Without a list both records are unlisted, and so are both figures of the scene.
        Dano{"ListaCortada", [](PreferenceStore& s) { s.SetText("personajes", lista({"Ana", "Bea"}).substr(0, 40)); },
             "\"personajes\" does not read", 5},
        Dano{"PegatinasCortadas", [](PreferenceStore& s) { s.SetText("drags_escena", "<ArrayOfObjetoDragable><Obj"); },
             "\"drags_escena\" does not read"},
        Dano{"FondoCortado", [](PreferenceStore& s) { s.SetText("fondo_escena", "<string>fon"); }, "\"fondo_escena\" does not read"},
        Dano{"PaletaCortada", [](PreferenceStore& s) { s.SetText("Colores_addded_new", "<ArrayOfColor><Color><r>1"); },
             "\"Colores_addded_new\" does not read"},
        Dano{"MonedasComoTexto", [](PreferenceStore& s) { s.SetText("Monedas", "100"); }, "\"Monedas\" does not read"},
        Dano{"GestoDeFiguraCortado", [](PreferenceStore& s) { s.SetText("gesto:figura:Ana", "<gesto escala=\"0.7\""); },
             "\"gesto:figura:Ana\" does not read: not a document"},
        Dano{"GestoDeFiguraFueraDeLimites",
             [](PreferenceStore& s) { s.SetText("gesto:figura:Bea", "<gesto escala=\"5\" angulo=\"0\"/>"); },
             "\"gesto:figura:Bea\" does not read: the scale 5 is outside 0.3 to 3"},
        Dano{"GestoDeFiguraComoNumero", [](PreferenceStore& s) { s.SetInt("gesto:figura:Ana", 2); },
             "\"gesto:figura:Ana\" is not a text"},
        Dano{"GestosDePegatinasSinRaiz", [](PreferenceStore& s) { s.SetText("gesto:pegatinas", "<gesto escala=\"2\" angulo=\"0\"/>"); },
             "\"gesto:pegatinas\" does not read: no element <gestos>"},
        // Each entry that does not read is a fault of its own; the one that reads is none.
        Dano{"GestosDePegatinasConEntradasMalas",
             [](PreferenceStore& s) {
                 // Entry 1 reads, entry 2 has a word where its place should be a number, and entry
                 // 3 has an angle of 270, so 2 faults follow. The message counts entries from 1,
                 // while indice starts at 0.
                 s.SetText("gesto:pegatinas",
                           "<gestos><pegatina indice=\"0\" huella=\"sticker_0_2\" x=\"300\" y=\"500\" escala=\"2\" angulo=\"30\"/>"
                           "<pegatina indice=\"uno\" x=\"1\" y=\"2\" escala=\"2\" angulo=\"0\"/>"
                           "<pegatina indice=\"2\" x=\"1\" y=\"2\" escala=\"1\" angulo=\"270\"/></gestos>");
             },
             "\"gesto:pegatinas\" does not read: entry 2: the place \"uno\"", 2},
        Dano{"ValorApartado", [](PreferenceStore& s) { s.SetText("recuperado:personajes", "x"); },
             "a value was set aside: \"recuperado:personajes\""}),
    [](const ::testing::TestParamInfo<Dano>& i) { return std::string(i.param.nombre); });

// Guards against false alarms: a save of two characters followed by a proper deletion has to pass
// every check that the damage rows trigger.
TEST(ComprobadorAlmacen, UnAlmacenQueElJuegoDejoEnteroNoTieneFaltas) {
    testing::TempDir dir;
    guardarDosEnEscena(dir.path());
    {
        // Deleted as the editor deletes: off the stored scene first, then the record.
        PreferenceStore store(dir.path());
        ManejadorDatos md(store);
        Personajes escena;
        escena.PersonajesLista().emplace();
        escena.PersonajesLista()->set("Bea", Vector3(200, 10, 0));
        // The stored scene now has Bea alone while Ana is still listed and recorded. With this
        // order there is no moment when Ana stands on the scene without being listed, the fault of
        // the row EscenaConDesconocido.
        md.guardarPersonajes(escena);
        md.borrar("Ana");
    }
    // Compared with an empty vector, not tested with empty(), so that a failure prints the faults
    // found.
    EXPECT_EQ(ComprobadorAlmacen::comprobar(dir.path()), std::vector<std::string>{});
}

// Gestures as the game writes them, the bounds themselves included, read without a fault.
TEST(ComprobadorAlmacen, LosGestosQueElJuegoEscribeLeen) {
    testing::TempDir dir;
    guardarDosEnEscena(dir.path());
    {
        PreferenceStore store(dir.path());
        // 0.3 and 3 are the ends of the allowed scale, and 180 is a half turn; each must be
        // accepted, where the row with scale 5 is refused.
        TransformacionesEscena::guardarFigura(store, "Ana", {0.3f, 180.0f});
        TransformacionesEscena::guardarFigura(store, "Bea", {3.0f, -179.5f});
        GestoPegatina pegatina;
        pegatina.indice = 1;
        pegatina.huella = std::string("sticker_0_2");
        pegatina.x = 300.25f;
        pegatina.y = -12.0f;
        pegatina.t = {2.0f, 30.0f};
        // Left without indice and huella, so entries with and without them are both written and
        // read back.
        GestoPegatina texto;
        texto.x = 10.0f;
        texto.y = 20.0f;
        texto.t = {0.5f, -90.0f};
        TransformacionesEscena::guardarPegatinas(store, {texto, pegatina});
    }
    EXPECT_EQ(ComprobadorAlmacen::comprobar(dir.path()), std::vector<std::string>{});
}

TEST(ComprobadorAlmacen, UnArchivoQueNoEsBaseDeDatosNoAbre) {
    testing::TempDir dir;
    // The stream is a temporary, destroyed at the end of the statement, so the words are on disk
    // before the checker opens the file.
    std::ofstream(dir.path() / "prefs.sqlite") << "not a database, only some words that fill more than a header would";
    const auto faltas = ComprobadorAlmacen::comprobar(dir.path());
    // A store that does not open gives that one fault and no others about lists or records that
    // could not be looked up.
    ASSERT_EQ(faltas.size(), 1u);
    EXPECT_NE(faltas.front().find("the store does not open"), std::string::npos) << faltas.front();
}

TEST(ComprobadorAlmacen, LoQueElRegistroDioPorGuardadoTieneQueEstar) {
    testing::TempDir dir;
    guardarDosEnEscena(dir.path());
    // Ana's line is met by the store. Eva's comes from the autopilot, which only quotes the words
    // it waits for, so it is no report of a save and nothing is expected of it.
    ComprobadorAlmacen::Esperado esperado;
    // Cris was saved, then deleted: it may be gone. Dani was saved after its deletion began.
    esperado.leerRegistro(
        "INFO: ControlJuego: character \"Ana\" saved\n"
        "INFO: ControlJuego: character \"Cris\" saved\n"
        "INFO: ControlJuego: deleting character \"Cris\"\n"
        "INFO: ControlJuego: deleting character \"Dani\"\n"
        "INFO: ControlJuego: character \"Dani\" saved\n"
        "INFO: autopilot: line 3: expect-log character \"Eva\" saved\n");
    const auto faltas = ComprobadorAlmacen::comprobar(dir.path(), esperado);
    // Only Dani is left over: reported saved last, and absent from a store that holds Ana and Bea.
    ASSERT_EQ(faltas.size(), 1u);
    EXPECT_EQ(faltas.front(), "\"Dani\" was reported saved but is not in the store");
}

// An imported character is stored as a save stores it: reported in, it must be there.
TEST(ComprobadorAlmacen, LoQueElRegistroDioPorImportadoTieneQueEstar) {
    testing::TempDir dir;
    guardarDosEnEscena(dir.path());
    ComprobadorAlmacen::Esperado esperado;
    // Bea is in the store and Mora is not. Luna was only exported, which says nothing about the
    // store, so her absence is no fault. The fault for an import has the same words as the one for
    // a save.
    esperado.leerRegistro(
        "INFO: ControlJuego: character \"Bea\" imported\n"
        "INFO: ControlJuego: character \"Mora\" imported\n"
        "INFO: ControlJuego: character \"Luna\" exported as Luna.lirabelle\n");
    const auto faltas = ComprobadorAlmacen::comprobar(dir.path(), esperado);
    ASSERT_EQ(faltas.size(), 1u);
    EXPECT_EQ(faltas.front(), "\"Mora\" was reported saved but is not in the store");
}

// An exported file reads back; a cut one, a newer one or a picture with the extension is
// named. Files of other kinds and files in folders below are not character files.
TEST(ComprobadorAlmacen, UnArchivoDePersonajeExportadoTieneQueLeerse) {
    testing::TempDir dir;
    const std::string entero =
        ArchivoPersonaje::escribir(Helper::Serialize<Personaje>(testing::personajeDePrueba("Ana", 1)));
    std::ofstream(dir.path() / "Ana.lirabelle", std::ios::binary) << entero;
    std::ofstream(dir.path() / "notas.txt") << "lirabelle character file 1\n<Pers";
    std::filesystem::create_directory(dir.path() / "otra");
    std::ofstream(dir.path() / "otra" / "Cortado.lirabelle") << "x";
    // Checked before the bad files are added, so the text file and the cut file in the folder
    // below are shown to be passed over.
    EXPECT_EQ(ComprobadorAlmacen::comprobarArchivosPersonaje(dir.path()), std::vector<std::string>{});

    std::ofstream(dir.path() / "Bea.lirabelle", std::ios::binary) << entero.substr(0, entero.size() / 2);
    // 27 is the length of the line "lirabelle character file 1" with its newline, so the body
    // stays whole and only the number in the first line differs.
    std::ofstream(dir.path() / "Cris.lirabelle", std::ios::binary) << "lirabelle character file 2\n" << entero.substr(27);
    const auto faltas = ComprobadorAlmacen::comprobarArchivosPersonaje(dir.path());
    ASSERT_EQ(faltas.size(), 2u);
    // A folder is listed in no fixed order, so each fault may name either file. rfind with
    // position 0 is a test for the start of the text.
    for (const std::string& f : faltas) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(f.rfind("Bea.lirabelle does not read as a character file", 0) == 0 ||
                    f.rfind("Cris.lirabelle does not read as a character file", 0) == 0);
    }
}

// Writes the bytes unchanged and closes the file on return. An empty vector gives a file of 0
// bytes, which the picture test uses.
void escribir(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes) {
    std::ofstream out(ruta, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ComprobadorAlmacen, UnaImagenCortadaNoEstaEntera) {
    testing::TempDir dir;
    Texture t(64, 48, std::vector<uint32_t>(64 * 48, 0xFF336699u));
    const std::vector<uint8_t> jpeg = ImageEncoder::encodeJpeg(t, 90);
    const std::vector<uint8_t> png = ImageEncoder::encodePng(t);
    // These sizes keep the cuts below inside the data: 100 bytes from the start or half of the
    // JPEG, and 12 bytes off the end of the PNG.
    ASSERT_GT(jpeg.size(), 200u);
    ASSERT_GT(png.size(), 60u);
    std::filesystem::create_directories(dir.path() / "album");
    escribir(dir.path() / "Ana.JPG", jpeg);
    escribir(dir.path() / "album" / "capture0.png", png);
    // What a write before its rename leaves is not read back by the game.
    escribir(dir.path() / ".write-1.part", {jpeg.begin(), jpeg.begin() + 100});
    EXPECT_EQ(ComprobadorAlmacen::comprobarImagenes(dir.path()), std::vector<std::string>{});

    // Quiet only while the broken pictures are read, and switched back before the first ASSERT,
    // which could leave the test early and keep the log silent for the tests after it.
    Log::setQuiet(true);
    escribir(dir.path() / "Bea.JPG", {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)});
    // The last 12 bytes of a PNG are its IEND chunk: 4 of length, 4 of type, 4 of checksum. The
    // picture data is all there, yet without the end mark the file is not whole.
    escribir(dir.path() / "album" / "capture1.png", {png.begin(), png.end() - 12});
    escribir(dir.path() / "LoadedFondo.JPG", {});
    auto faltas = ComprobadorAlmacen::comprobarImagenes(dir.path());
    Log::setQuiet(false);
    // Folder order is not fixed, so the faults are sorted by bytes; capitals come before small
    // letters, which puts "Bea" and "LoadedFondo" ahead of "album".
    std::sort(faltas.begin(), faltas.end());
    ASSERT_EQ(faltas.size(), 3u);
    EXPECT_EQ(faltas[0].rfind("Bea.JPG is not a whole picture", 0), 0u) << faltas[0];
    EXPECT_EQ(faltas[1].rfind("LoadedFondo.JPG is not a whole picture (0 bytes)", 0), 0u) << faltas[1];
    EXPECT_EQ(faltas[2].rfind("album/capture1.png is not a whole picture", 0), 0u) << faltas[2];
}

}  // namespace
}  // namespace lirabelle
