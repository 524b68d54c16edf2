// The character file: written from a stored record and read back as the same record, the
// files it refuses and why, and the file names it makes of hostile character names.
#include "records/ArchivoPersonaje.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "ArbolXml.hpp"
#include "Ejemplos.hpp"
#include "platform/base/DataFolder.hpp"
#include "records/ManejadorDatosFixture.hpp"

namespace lirabelle {
namespace {

using Fallo = ArchivoPersonaje::Fallo;
// The line break is part of the constant: what follows it in a file is the document, and size() -
// 1 is the index of the break.
constexpr std::string_view kCabecera = "lirabelle character file 1\n";

// Only the test that needs a store uses this fixture. The others are plain TESTs under another
// suite name, since googletest does not let TEST and TEST_F share one.
class ArchivoPersonajeTest : public testing::ManejadorDatosTestBase {};

TEST_F(ArchivoPersonajeTest, AnExportedRecordReadsBackAsTheSameStoredRecord) {
    const Personaje original = testing::personajeDePrueba("Ana", 3);
    md->guardar(original, "Ana");
    const std::optional<std::string> documento = md->documentoPersonaje("Ana");
    ASSERT_TRUE(documento);
    const std::string archivo = ArchivoPersonaje::escribir(*documento);
    EXPECT_EQ(archivo.substr(0, kCabecera.size()), kCabecera);
    EXPECT_EQ(archivo.substr(kCabecera.size()), *documento) << "the document travels as the store holds it";

    const ArchivoPersonaje::Lectura l = ArchivoPersonaje::leer(archivo);
    // Must stop here on a failure, because the record is dereferenced below.
    ASSERT_EQ(l.fallo, Fallo::Ninguno) << l.detalle;
    ASSERT_TRUE(l.personaje);
    EXPECT_EQ(*l.personaje, original);
    // Stored again in another store, the record is the same text.
    testing::TempDir otra;
    // A store in its own folder holds nothing of the first one, so the text compared below can
    // only come from the record that was read.
    PreferenceStore otroStore(otra.path());
    ManejadorDatos otroMd(otroStore);
    otroMd.guardar(*l.personaje, "Ana");
    EXPECT_EQ(otroMd.documentoPersonaje("Ana"), documento);
}

TEST(ArchivoPersonaje, TheStoredSampleFileReadsAsItsCharacter) {
    const ArchivoPersonaje::Lectura l = ArchivoPersonaje::leer(prueba::leerDato("personaje_completo.lirabelle"));
    ASSERT_EQ(l.fallo, Fallo::Ninguno) << l.detalle;
    // Comparing the optional with a value is also false when it is empty, so no separate check is
    // needed.
    EXPECT_EQ(l.personaje, prueba::personajeCompleto());
    // A header line ended by a Windows line end reads the same.
    std::string conCr = prueba::leerDato("personaje_completo.lirabelle");
    // Index 26 is the line break, so the header now ends in "1\r\n" and the document after it is
    // unchanged.
    conCr.insert(kCabecera.size() - 1, "\r");
    EXPECT_EQ(ArchivoPersonaje::leer(conCr).personaje, prueba::personajeCompleto());
}

TEST(ArchivoPersonaje, FilesThatAreNoCharacterFileAreRefusedWithTheirReason) {
    // A good document, so the cases that put it behind a wrong header can fail only for the
    // header.
    const std::string doc = prueba::leerDato("personaje_completo.xml");
    // Apart from one coordinate this is an ordinary record, serialised with the NaN in it: the
    // text is well formed and only the value can be refused.
    Personaje enNingunSitio = testing::personajeDePrueba("Eva");
    (*enNingunSitio.Elementos())[1].Posicion().y = std::numeric_limits<float>::quiet_NaN();
    const std::string noFinito = Helper::Serialize(enNingunSitio);
    std::string elementoNoFinito = ArchivoPersonaje::escribir(Helper::Serialize(testing::personajeDePrueba("Eva")));
    // The 8 is the length of "<r>0</r>", and only the first match is changed. If the sample no
    // longer held that text, find would give npos and replace would throw, so the case cannot
    // quietly lose its point. INF is how XML Schema spells a float's infinity.
    elementoNoFinito.replace(elementoNoFinito.find("<r>0</r>"), 8, "<r>INF</r>");
    struct Caso {
        const char* que;
        std::string contenido;
        Fallo fallo;
    };
    // The cases follow the file from its start: header, version, document, size. The PNG text
    // needs its length of 16, or the string would end at its first zero byte. A version too long
    // for a 64-bit integer still counts as a later one, not as a bad number. The last content is
    // over the limit by the header's 27 bytes, and being Grande wins over its spaces being no
    // document.
    const Caso casos[] = {
        {"an empty file", "", Fallo::NoEsArchivo},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Fallo::NoEsArchivo},
        {"the bare document", doc, Fallo::NoEsArchivo},
        {"another game's file", "otherjuego character file 1\n" + doc, Fallo::NoEsArchivo},
        {"the header in other case", "Lirabelle Character File 1\n" + doc, Fallo::NoEsArchivo},
        {"a header that does not end", "lirabelle character file 1", Fallo::NoEsArchivo},
        {"no version", "lirabelle character file \n" + doc, Fallo::NoEsArchivo},
        {"version 0", "lirabelle character file 0\n" + doc, Fallo::NoEsArchivo},
        {"a negative version", "lirabelle character file -1\n" + doc, Fallo::NoEsArchivo},
        {"a version with a sign", "lirabelle character file +1\n" + doc, Fallo::NoEsArchivo},
        {"a version that is no number", "lirabelle character file uno\n" + doc, Fallo::NoEsArchivo},
        {"version 2", "lirabelle character file 2\n" + doc, Fallo::VersionPosterior},
        {"a huge version", "lirabelle character file 99999999999999999999999\n" + doc, Fallo::VersionPosterior},
        {"no document", std::string(kCabecera), Fallo::Danado},
        {"a cut document", std::string(kCabecera) + doc.substr(0, doc.size() / 2), Fallo::Danado},
        {"another stored type", std::string(kCabecera) + prueba::leerDato("textos.xml"), Fallo::Danado},
        {"a part placed at no number", std::string(kCabecera) + noFinito, Fallo::Danado},
        {"a colour that is no number", elementoNoFinito, Fallo::Danado},
        {"a file past the size limit",
         std::string(kCabecera) + std::string(ArchivoPersonaje::TAMANO_MAXIMO, ' '), Fallo::Grande},
    };
    for (const Caso& c : casos) {
        const ArchivoPersonaje::Lectura l = ArchivoPersonaje::leer(c.contenido);
        EXPECT_EQ(l.fallo, c.fallo) << c.que << ": " << l.detalle;
        EXPECT_FALSE(l.personaje) << c.que;
        // A refusal must come with a detail, whatever its kind.
        EXPECT_FALSE(l.detalle.empty()) << c.que;
    }
}

TEST(ArchivoPersonaje, AFileOnDiskIsMeasuredBeforeItIsRead) {
    testing::TempDir dir;
    EXPECT_EQ(ArchivoPersonaje::leerArchivo(dir.path() / "missing.lirabelle").fallo, Fallo::Ilegible);
    EXPECT_EQ(ArchivoPersonaje::leerArchivo(dir.path()).fallo, Fallo::Ilegible) << "a folder";
    // A sparse gigabyte: refused by its size, never read into memory.
    const auto enorme = dir.path() / "enorme.lirabelle";
    { std::ofstream(enorme) << kCabecera; }
    // The block above has closed the stream, so the header is on disk before the file grows to
    // 1073741824 bytes. With a good header in place, the size is what must decide.
    std::filesystem::resize_file(enorme, std::uintmax_t{1} << 30);
    EXPECT_EQ(ArchivoPersonaje::leerArchivo(enorme).fallo, Fallo::Grande);
    const auto bueno = dir.path() / "bueno.lirabelle";
    { std::ofstream(bueno, std::ios::binary) << prueba::leerDato("personaje_completo.lirabelle"); }
    const ArchivoPersonaje::Lectura l = ArchivoPersonaje::leerArchivo(bueno);
    EXPECT_EQ(l.fallo, Fallo::Ninguno) << l.detalle;
    EXPECT_EQ(l.personaje, prueba::personajeCompleto());
}

TEST(ArchivoPersonaje, HostileNamesGivePlainFileNamesInsideTheFolder) {
    struct Caso {
        std::string nombre;
        std::string archivo;
    };
    // A character that cannot stand in a file name becomes one underscore: the six dots and
    // slashes of "../../x" give six. Spaces at the ends go, those inside stay. Windows device
    // names get an underscore in front in either case, but COM10 is not one of them. A name with
    // nothing usable left becomes "personaje".
    const Caso casos[] = {
        {"Ana", "Ana.lirabelle"},
        {"Ana María", "Ana María.lirabelle"},
        {"../../x", "______x.lirabelle"},
        {"con/barra", "con_barra.lirabelle"},
        {"back\\slash", "back_slash.lirabelle"},
        {"NUL", "_NUL.lirabelle"},
        {"nul", "_nul.lirabelle"},
        {"con", "_con.lirabelle"},
        {"COM1", "_COM1.lirabelle"},
        {"lpt9", "_lpt9.lirabelle"},
        {"COM10", "COM10.lirabelle"},
        {"", "personaje.lirabelle"},
        {"   ", "personaje.lirabelle"},
        {"..", "personaje.lirabelle"},
        {".oculto", "_oculto.lirabelle"},
        {"  Luna  ", "Luna.lirabelle"},
        {"a\nb\tc", "a_b_c.lirabelle"},
        {"\xC2\x85x", "_x.lirabelle"},  // U+0085, a line break of its own
        {"\xff\xfe", "personaje.lirabelle"},
        {"\xF0\x9F\x8C\xB8Sakura\xF0\x9F\x8C\xB8", "\xF0\x9F\x8C\xB8Sakura\xF0\x9F\x8C\xB8.lirabelle"},
        {"\u3055\u304f\u3089", "\u3055\u304f\u3089.lirabelle"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h.lirabelle"},
        {std::string(300, 'a'), std::string(64, 'a') + ".lirabelle"},
    };
    for (const Caso& c : casos) {
        const std::string archivo = ArchivoPersonaje::nombreArchivo(c.nombre);
        EXPECT_EQ(archivo, c.archivo) << c.nombre;
        // The expected names are thereby checked too: each one in the table must also satisfy the
        // data folder's own rule.
        EXPECT_TRUE(DataFolder::isSafeName(archivo)) << archivo;
    }
    // Three-byte letters are cut whole, never in the middle of one.
    std::string largo;
    for (int i = 0; i < 100; ++i) largo += "\u65e5";
    const std::string archivo = ArchivoPersonaje::nombreArchivo(largo);
    // The limit is 64 bytes before the extension. Each letter takes 3, so 21 of them fill 63 and a
    // 22nd would end at 66.
    EXPECT_EQ(archivo, largo.substr(0, 63) + ".lirabelle");
}

}  // namespace
}  // namespace lirabelle
