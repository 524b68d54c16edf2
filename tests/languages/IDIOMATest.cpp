// The seven language tables as the game ships them, and how loading treats broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "languages/IDIOMA.hpp"
#include "platform/core/Engine.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// The shipped tables are only read from here. Tests that need a changed table write it to a
// temporary folder.
const std::filesystem::path kCarpeta = LIRABELLE_SOURCE_DIR "/data/idiomas";

// Binary mode keeps the bytes as they are on disk, line ends included. A file that cannot be
// opened gives an empty string, not an error.
std::string leer(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any file already at the path; the folder must exist. The stream closes on return, so
// the text is on disk before an IDIOMA is built from it.
void escribir(const std::filesystem::path& p, const std::string& texto) {
    std::ofstream out(p, std::ios::binary);
    out << texto;
}

TEST(IDIOMA, EveryLanguageFillsEveryArrayAndSlot) {
    std::size_t total = 0;
    for (const IDIOMA::Arreglo& a : IDIOMA::arreglos()) total += a.ranuras;
    // Both totals are fixed on purpose: adding an array or a slot to the tables means changing
    // these numbers as well.
    EXPECT_EQ(total, 219u);
    EXPECT_EQ(IDIOMA::arreglos().size(), 21u);

    // English is the reference for which slots must hold text.
    const IDIOMA ingles(0, kCarpeta);
    for (int l = 0; l < IDIOMA::CANTIDAD; ++l) {
        SCOPED_TRACE(IDIOMA::nombre(l));
        const IDIOMA t(l, kCarpeta);
        EXPECT_EQ(t.idioma(), l);
        for (const IDIOMA::Arreglo& a : IDIOMA::arreglos()) {
            const auto textos = t.textos(a.nombre);
            const auto en = ingles.textos(a.nombre);
            // This stops the test before the slots are indexed. English comes first in the loop
            // and is compared with itself, so its own sizes are already checked when the other
            // languages are read against it.
            ASSERT_EQ(textos.size(), a.ranuras) << a.nombre;
            for (std::size_t i = 0; i < a.ranuras; ++i) {
                // A slot that is empty in English puts no demand on the other languages.
                if (!en[i].empty()) {
                    EXPECT_FALSE(textos[i].empty()) << a.nombre << " slot " << i;
                }
            }
        }
    }
}

TEST(IDIOMA, TheOtherLanguagesAreTranslatedNotCopied) {
    // A slot left in English would load fine; the dialog and tutorial texts must differ.
    const IDIOMA ingles(0, kCarpeta);
    // The loop starts at 1 because English compared with itself would fail on every slot.
    for (int l = 1; l < IDIOMA::CANTIDAD; ++l) {
        const IDIOMA t(l, kCarpeta);
        // The list leaves out arrays where a translation may equal the English.
        // DATOS_DE_LAYOUT_EDITOR is one: Spanish also has "COLOR" in slot 4 and "RANDOM" in slot
        // 7, so adding that array here would fail.
        for (const char* campo : {"DATOS_DE_TUTORIAL", "TERMS_OF_SERVICE", "CLEAN_SCENE", "CONFIRMATION_PANEL",
                                  "CONFIRMATION_PANELNAME_YOUR_CHARACTER", "CONFIRMATION_PANEL_SAVED_CHARACTER",
                                  "CLOSE_EDIT_CHARACTER_PANEL", "DATOS_DE_TUTORIAL_SUB", "TEXTOS_GIF",
                                  "TEXTOS_ARCHIVOS"}) {
            const auto textos = t.textos(campo);
            const auto en = ingles.textos(campo);
            for (std::size_t i = 0; i < textos.size(); ++i) {
                // Two empty slots count as equal and fail too, so the arrays listed here cannot
                // have a slot that is empty in both languages.
                EXPECT_NE(textos[i], en[i]) << IDIOMA::nombre(l) << " " << campo << " slot " << i;
            }
        }
    }
}

// One text fixed word for word: the language number, the array name, the slot counted from 0 and
// the expected text.
struct TextoFijo {
    int idioma;
    const char* campo;
    std::size_t ranura;
    const char* texto;
};

class TextosExactos : public ::testing::TestWithParam<TextoFijo> {};

// Each row loads its own table and looks the array up by name, so a failure in one row leaves the
// others running.
TEST_P(TextosExactos, AsTheGameShowsThem) {
    const TextoFijo& c = GetParam();
    const IDIOMA t(c.idioma, kCarpeta);
    const auto textos = t.textos(c.campo);
    // A slot beyond the end of the array fails the row here instead of being read.
    ASSERT_LT(c.ranura, textos.size());
    EXPECT_EQ(textos[c.ranura], c.texto);
}

// The language numbers run 0 English, 1 Spanish, 2 Portuguese, 3 Arabic, 4 Chinese, 5 Russian and
// 6 Japanese. The comparison is exact, so doubled and trailing blanks count, as in the Russian
// slot 7 of the editor layout. Changing one of these texts in the data files means changing its
// row here. No two rows may share language, array and slot, because the test names are built from
// those three.
const TextoFijo kTextosFijos[] = {
    {0, "DATOS_DE_LAYOUT_EDITOR", 0, "EXIT"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 1, "POSITION"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 2, "LAYERS"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 3, "OPACITY"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 4, "COLOR"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 5, "SAVE"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 6, "RESET"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 7, "RANDOM"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 8, "TOUCH TO MOVE"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 9, "INCORRECT FORMAT"},
    {0, "DATOS_DE_LAYOUT_EDITOR", 10, "Choose a category above"},
    {0, "DATOS_DE_CONFIGURACION", 0, "SETTINGS"},
    {0, "DATOS_DE_CONFIGURACION", 1, "Music"},
    {0, "DATOS_DE_CONFIGURACION", 2, "Sounds"},
    {0, "DATOS_DE_CONFIGURACION", 3, "DEVELOPED BY TESSARO"},
    {0, "DATOS_DE_TUTORIAL", 0, "HOW TO USE"},
    {0, "DATOS_DE_TUTORIAL", 1, "-Press the character button\n-Press the + button"},
    {0, "DATOS_DE_TUTORIAL", 2, "-Press  the x on the character button"},
    {0, "DATOS_DE_TUTORIAL", 3, "-Press  the pencil on the character button"},
    {0, "DATOS_DE_TUTORIAL", 4, "-Press  the item you wish to delete \n-Drag the item to the can"},
    {0, "CLEAN_SCENE", 0, "CLEAN SCENE"},
    {0, "CLEAN_SCENE", 1, "Background and all stickers will be removed, are you sure?"},
    {0, "CONFIRMATION_PANEL", 0, "Are you sure?"},
    {0, "CONFIRMATION_PANEL", 1, "this action can not be undone."},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 0, "Are you sure?"},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 1, "Give your character a name:"},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 2, "Empty names or special chars are not allowed"},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 3, "You will lose the existing character if you overwrite."},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 4, "ALREADY EXISTS"},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 5, "BIOGRAPHY"},
    {0, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 10, "About"},
    {0, "CONFIRMATION_PANEL_SAVED_CHARACTER", 0, "CHARACTER SAVED!"},
    {0, "CONFIRMATION_PANEL_SAVED_CHARACTER", 1, "Your character has been saved successfully."},
    {0, "SAVED_PICTURE", 0, "Saved successfully!"},
    {0, "SAVED_PICTURE", 1, "Save direction: lirabelle"},
    {0, "SAVED_PICTURE", 2, "NOT PERMISSION FOR THIS"},
    {0, "SAVED_PICTURE", 3, "Go to your settings to set up storage permission"},
    {0, "CLOSE_EDIT_CHARACTER_PANEL", 0, "Are you sure?"},
    {0, "CLOSE_EDIT_CHARACTER_PANEL", 1, "You will lose your character if you did not save."},
    {0, "FULLBODY_FACE", 0, "FULLBODY"},
    {0, "FULLBODY_FACE", 1, "FACE"},
    {0, "DATOS_DE_TUTORIAL_SUB", 0, "Create new character"},
    {0, "DATOS_DE_TUTORIAL_SUB", 1, "Delete character"},
    {0, "DATOS_DE_TUTORIAL_SUB", 2, "Edit character"},
    {0, "DATOS_DE_TUTORIAL_SUB", 3, "Delete dragabble items"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 0, "SALIR"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 1, "POSICIÓN"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 2, "CAPAS"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 3, "OPACIDAD"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 4, "COLOR"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 5, "GUARDAR"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 6, "REESTABLECER"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 7, "RANDOM"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 8, "TOCA PARA MOVER"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 9, "FORMATO INCORRECTO"},
    {1, "DATOS_DE_LAYOUT_EDITOR", 10, "Elige una categoría arriba"},
    {1, "DATOS_DE_CONFIGURACION", 0, "CONFIGURACIÓN"},
    {1, "DATOS_DE_CONFIGURACION", 1, "Musica"},
    {1, "DATOS_DE_CONFIGURACION", 2, "Sonidos"},
    {1, "DATOS_DE_CONFIGURACION", 3, "DISEÑADO POR TESSARO"},
    {1, "FULLBODY_FACE", 0, "CUERPO"},
    {1, "FULLBODY_FACE", 1, "CARA"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 0, "SAÍDA"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 1, "POSIÇÃO"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 2, "CAMADAS"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 3, "OPACIDADE"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 4, "COR"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 5, "GUARDAR"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 6, "RESTABELECER"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 7, "ALEATÓRIA"},
    {2, "DATOS_DE_LAYOUT_EDITOR", 8, "TOQUE PARA MOVER"},
    {2, "DATOS_DE_CONFIGURACION", 0, "AJUSTES"},
    {2, "DATOS_DE_CONFIGURACION", 1, "MÚSICA"},
    {2, "DATOS_DE_CONFIGURACION", 2, "SONS"},
    {2, "DATOS_DE_CONFIGURACION", 3, "DESENVOLVIDO POR TESSARO"},
    {2, "FULLBODY_FACE", 0, "corpo"},
    {2, "FULLBODY_FACE", 1, "rosto"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 0, "خروج"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 1, "موقف"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 2, "شفافية"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 3, "شفافية"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 4, "اللون"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 5, "وفر"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 6, "إعادة تعيين"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 7, "عشوائي"},
    {3, "DATOS_DE_LAYOUT_EDITOR", 8, "المس للتحرك"},
    {3, "DATOS_DE_CONFIGURACION", 0, "الإعدادات"},
    {3, "DATOS_DE_CONFIGURACION", 1, "موسيقى"},
    {3, "DATOS_DE_CONFIGURACION", 2, "اصوات "},
    {3, "DATOS_DE_CONFIGURACION", 3, "تم تطويره بواسطة tessaro"},
    {3, "FULLBODY_FACE", 0, "الجسم"},
    {3, "FULLBODY_FACE", 1, "وجه"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 0, "出口"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 1, "位置"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 2, "水平"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 3, "不透明度"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 4, "颜色"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 5, "节省"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 6, "重置"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 7, "随机的"},
    {4, "DATOS_DE_LAYOUT_EDITOR", 8, "触摸移动"},
    {4, "DATOS_DE_CONFIGURACION", 0, "设置"},
    {4, "DATOS_DE_CONFIGURACION", 1, "音乐"},
    {4, "DATOS_DE_CONFIGURACION", 2, "声音"},
    {4, "DATOS_DE_CONFIGURACION", 3, "由 TESSARO 开发S"},
    {4, "FULLBODY_FACE", 0, "身体"},
    {4, "FULLBODY_FACE", 1, "脸"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 0, "ВЫХОД"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 1, "ПОЗИЦИЯ"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 2, "СЛОИ"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 3, "непрозрачность"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 4, "ЦВЕТ"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 5, "СПАСТИ"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 6, "ПЕРЕЗАГРУЗИТЬ"},
    {5, "DATOS_DE_LAYOUT_EDITOR", 7, "СЛУЧАЙНЫЙ "},
    {5, "DATOS_DE_LAYOUT_EDITOR", 8, "ПРИКАСАТЬСЯ ДЛЯ ДВИЖЕНИЯ"},
    {5, "DATOS_DE_CONFIGURACION", 0, "НАСТРОЙКИ"},
    {5, "DATOS_DE_CONFIGURACION", 1, "МУЗЫКА"},
    {5, "DATOS_DE_CONFIGURACION", 2, "ЗВУКИ"},
    {5, "DATOS_DE_CONFIGURACION", 3, "РАЗРАБОТАН TESSARO"},
    {5, "FULLBODY_FACE", 0, "ТЕЛО"},
    {5, "FULLBODY_FACE", 1, "ЛИЦО"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 0, "出口"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 1, "位置"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 2, "レイヤー"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 3, "不透明度"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 4, "色"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 5, "セーブ"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 6, "リセット"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 7, "ランダム"},
    {6, "DATOS_DE_LAYOUT_EDITOR", 8, "移動するタッチ"},
    {6, "DATOS_DE_CONFIGURACION", 0, "設定"},
    {6, "DATOS_DE_CONFIGURACION", 1, "音楽"},
    {6, "DATOS_DE_CONFIGURACION", 2, "音"},
    {6, "DATOS_DE_CONFIGURACION", 3, "TESSAROによって開発された"},
    {6, "FULLBODY_FACE", 0, "体"},
    {6, "FULLBODY_FACE", 1, "顔"},
    {1, "CONFIRMATION_PANEL", 0, "Estas segur@?"},
    {1, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 2, "Nombres en blanco no estan permitidos"},
    {1, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 4, "YA EXISTE"},
    {1, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 7, "Edad"},
};

INSTANTIATE_TEST_SUITE_P(IDIOMA, TextosExactos, ::testing::ValuesIn(kTextosFijos),
                         [](const ::testing::TestParamInfo<TextoFijo>& i) {
                             // GoogleTest requires names that are unique and made of letters,
                             // digits and underscores. The first row's name is the language code
                             // followed by "_DATOS_DE_LAYOUT_EDITOR_0".
                             return std::string(IDIOMA::codigo(i.param.idioma)) + "_" + i.param.campo + "_" +
                                    std::to_string(i.param.ranura);
                         });

TEST(IDIOMA, ArabicUsesOneWordForLayersAndOpacity) {
    const IDIOMA t(3, kCarpeta);
    // The arrays can be read as members as well as through textos(). This line fixes that the two
    // slots agree and the next one fixes the word, so changing either slot alone fails.
    EXPECT_EQ(t.DATOS_DE_LAYOUT_EDITOR[2], t.DATOS_DE_LAYOUT_EDITOR[3]);
    EXPECT_EQ(t.DATOS_DE_LAYOUT_EDITOR[2], "شفافية");
}

TEST(IDIOMA, SavedPictureMessageNamesTheAlbum) {
    for (int l = 0; l < IDIOMA::CANTIDAD; ++l) {
        // The IDIOMA is a temporary that is gone after this line, so the text is copied out of it.
        const std::string m = IDIOMA(l, kCarpeta).SAVED_PICTURE[1];
        // "lirabelle" has 9 letters. For a shorter message size() - 9 would wrap round to a huge
        // position and substr would throw, so the test stops here first.
        ASSERT_GE(m.size(), 9u);
        EXPECT_EQ(m.substr(m.size() - 9), "lirabelle") << IDIOMA::nombre(l);
    }
    // How the album follows the colon, in the languages where that is fixed.
    const struct {
        // Only these four languages have the text around the colon fixed. Arabic has no blank
        // after it; the other three have one.
        int idioma;
        const char* espera;
    } casos[] = {{0, ": lirabelle"}, {2, ": lirabelle"}, {5, ": lirabelle"}, {3, ":lirabelle"}};
    for (const auto& c : casos) {
        const std::string m = IDIOMA(c.idioma, kCarpeta).SAVED_PICTURE[1];
        EXPECT_NE(m.find(c.espera), std::string::npos) << IDIOMA::nombre(c.idioma) << ": " << m;
    }
    // The loop above has found the colon directly before the album name in Arabic. This also rules
    // out a colon followed by a blank anywhere else in that message.
    EXPECT_EQ(IDIOMA(3, kCarpeta).SAVED_PICTURE[1].find(": "), std::string::npos);
}

TEST(IDIOMA, TermsCarryTheBuildsContactAddressAndOneRulePerLine) {
    // The address comes from the build, so the test asks for it and does not spell it out. It must
    // not be empty, because searching for an empty string succeeds in any text and the check below
    // would prove nothing.
    const std::string direccion = IDIOMA::direccionContacto();
    ASSERT_FALSE(direccion.empty());
    // Counts line breaks and adds one, so six breaks make seven lines. A break at the very end
    // would count as one more rule.
    auto lineas = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n') + 1; };
    for (int l = 0; l < IDIOMA::CANTIDAD; ++l) {
        SCOPED_TRACE(IDIOMA::nombre(l));
        const IDIOMA t(l, kCarpeta);
        // The address belongs in slot 1 of the terms; the rules counted below are in slot 0.
        EXPECT_NE(t.TERMS_OF_SERVICE[1].find(direccion), std::string::npos);
        for (const IDIOMA::Arreglo& a : IDIOMA::arreglos()) {
            for (const std::string& s : t.textos(a.nombre)) {
                // The marker must be gone from every array, not just from the terms, since loading
                // replaces it wherever it stands.
                EXPECT_EQ(s.find(IDIOMA::MARCADOR_CONTACTO), std::string::npos) << a.nombre;
            }
        }
        // Seven rules, and the age rule besides in Spanish and Portuguese.
        EXPECT_EQ(lineas(t.TERMS_OF_SERVICE[0]), l == 1 || l == 2 ? 8 : 7);
    }
}

TEST(IDIOMA, EveryAddressTokenInTheFileIsReplaced) {
    testing::TempDir dir;
    std::string xml = leer(kCarpeta / "en.xml");
    // The pattern takes in the closing tag, so it matches the text FULLBODY and not the array name
    // FULLBODY_FACE. The slot then holds nothing but two markers joined by " or ".
    xml = std::regex_replace(xml, std::regex("FULLBODY</texto>"), "{CONTACTO} or {CONTACTO}</texto>");
    // The file must be called en.xml, the name that language 0 is loaded from.
    escribir(dir.path() / "en.xml", xml);
    const std::string d = IDIOMA::direccionContacto();
    // If only the first marker were replaced, the second would still be in the text and the
    // comparison would fail.
    EXPECT_EQ(IDIOMA(0, dir.path()).FULLBODY_FACE[0], d + " or " + d);
}

TEST(IDIOMA, BlanksAloneAndEscapedMarkupAreKept) {
    testing::TempDir dir;
    std::string xml = leer(kCarpeta / "en.xml");
    // The angle brackets limit the match to a text that is exactly FACE, which leaves the array
    // name FULLBODY_FACE alone.
    xml = std::regex_replace(xml, std::regex(">FACE<"), ">  <");
    // In a regex_replace replacement only $ is special, so the ampersands reach the file
    // unchanged. The file then holds escaped markup with a blank at each end.
    xml = std::regex_replace(xml, std::regex(">SAVE<"), "> &lt;b&gt; &amp; <");
    escribir(dir.path() / "en.xml", xml);
    const IDIOMA t(0, dir.path());
    // An XML reader that drops text made only of blanks would give an empty string here.
    EXPECT_EQ(t.FULLBODY_FACE[1], "  ");
    // The entities are decoded into plain characters, so <b> is text and not an element, and the
    // outer blanks stay.
    EXPECT_EQ(t.DATOS_DE_LAYOUT_EDITOR[5], " <b> & ");
}

// A broken data file: each case changes the English file and names what the error must say.
struct Rotura {
    const char* nombre;
    const char* buscar;     // regular expression in en.xml
    const char* reemplazo;  // what replaces it
    const char* mensaje;    // must appear in the error
};

class ArchivoRoto : public ::testing::TestWithParam<Rotura> {};

// Each case damages a copy of the English file in one place, loads it from a folder of its own and
// checks the error text. Only ErrorIdioma is caught, so an exception of an unrelated type also
// fails the case.
TEST_P(ArchivoRoto, IsRefusedWithANamedError) {
    const Rotura& c = GetParam();
    testing::TempDir dir;
    const std::string original = leer(kCarpeta / "en.xml");
    // regex_replace changes every match, so a pattern has to be narrow enough to hit only the
    // intended place.
    const std::string roto = std::regex_replace(original, std::regex(c.buscar), c.reemplazo);
    // If the wording of en.xml changes, a pattern may stop matching. This reports that directly;
    // otherwise the intact file would load and the failure would look like a fault in the loader.
    // It also catches an en.xml that could not be read, as both strings are then empty.
    ASSERT_NE(roto, original) << "the case changes nothing";
    escribir(dir.path() / "en.xml", roto);
    try {
        // The constructor reads and checks the whole file, so building the object is enough to
        // raise the error.
        IDIOMA t(0, dir.path());
        FAIL() << "loaded a broken file";
    } catch (const ErrorIdioma& e) {
        const std::string m = e.what();
        // The error has to name the language as well as the fault.
        EXPECT_NE(m.find("INGLES"), std::string::npos) << m;
        EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
    }
}

// In these patterns [^] matches any character, line breaks included, and *? stops at the first
// closing tag, so MissingArray removes just one array. Some cases cause two faults: SlotTwice
// renumbers slot 1 as 0, which also leaves slot 1 missing, yet the repeated slot must be named.
// UnknownArray and ArrayTwice likewise leave CLEAN_SCENE missing. HugeSlot has twenty digits, more
// than 64 bits can hold. WrongRoot keeps the content through $1 and changes only the outer tags.
const Rotura kRoturas[] = {
    {"MissingArray", R"(<arreglo nombre="CLEAN_SCENE">[^]*?</arreglo>)", "", "array CLEAN_SCENE is missing"},
    {"MissingSlot", R"(<texto ranura="3">You will lose the existing[^<]*</texto>)", "",
     "array CONFIRMATION_PANELNAME_YOUR_CHARACTER slot 3 is missing"},
    {"MissingLastSlot", R"(<texto ranura="3">Delete dragabble items</texto>)", "",
     "array DATOS_DE_TUTORIAL_SUB slot 3 is missing"},
    {"ExtraSlot", R"(<texto ranura="1">FACE</texto>)", R"(<texto ranura="1">FACE</texto><texto ranura="2">X</texto>)",
     "array FULLBODY_FACE slot 2 is extra"},
    {"SlotTwice", R"(<texto ranura="1">FACE</texto>)", R"(<texto ranura="0">FACE</texto>)",
     "array FULLBODY_FACE slot 0 appears twice"},
    {"SlotNotANumber", R"(<texto ranura="1">FACE</texto>)", R"(<texto ranura="uno">FACE</texto>)",
     "array FULLBODY_FACE has a text without a slot number"},
    {"NegativeSlot", R"(<texto ranura="1">FACE</texto>)", R"(<texto ranura="-1">FACE</texto>)",
     "array FULLBODY_FACE has a text without a slot number"},
    {"HugeSlot", R"(<texto ranura="1">FACE</texto>)", R"(<texto ranura="99999999999999999999">FACE</texto>)",
     "array FULLBODY_FACE has a text without a slot number"},
    {"UnknownElement", R"(<texto ranura="1">FACE</texto>)", R"(<text ranura="1">FACE</text>)",
     "array FULLBODY_FACE holds an unknown element <text>"},
    {"UnknownArray", R"(<arreglo nombre="CLEAN_SCENE">)", R"(<arreglo nombre="CLEAN_SCENES">)",
     "unknown array \"CLEAN_SCENES\""},
    {"ArrayTwice", R"(<arreglo nombre="CLEAN_SCENE">)", R"(<arreglo nombre="SAVED_PICTURE">)",
     "array \"SAVED_PICTURE\" appears twice"},
    {"WrongRoot", R"(<idioma ([^]*)</idioma>)", "<language $1</language>", "the root element <idioma> is missing"},
    {"NotXml", R"(</idioma>)", "</idiom>", "not readable XML"},
};

// The first field of each row becomes the test name, so it must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(IDIOMA, ArchivoRoto, ::testing::ValuesIn(kRoturas),
                         [](const ::testing::TestParamInfo<Rotura>& i) { return std::string(i.param.nombre); });

TEST(IDIOMA, AMissingFileNamesTheLanguage) {
    testing::TempDir dir;
    try {
        // The folder exists but is empty, so the only thing wrong is the absent file. The message
        // must give both the language and the file name.
        IDIOMA t(4, dir.path());
        FAIL();
    } catch (const ErrorIdioma& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("CHINO"), std::string::npos) << m;
        EXPECT_NE(m.find("zh.xml"), std::string::npos) << m;
    }
}

TEST(IDIOMA, UnknownLanguagesAreRefused) {
    // The valid numbers are 0 to 6, so -1 and 7 are the nearest ones outside on each side. The
    // folder is the good one, which leaves the number as the only reason to refuse.
    for (int l : {-1, 7, 1000}) {
        try {
            IDIOMA t(l, kCarpeta);
            // FAIL leaves the whole test, so the numbers after the first accepted one are not
            // tried.
            FAIL() << l;
        } catch (const ErrorIdioma& e) {
            EXPECT_NE(std::string(e.what()).find("language " + std::to_string(l) + " is unknown"), std::string::npos)
                << e.what();
        }
    }
}

TEST(IDIOMA, ReadsFromTheResourceStoreOfTheRunningEngineUnlessPointedElsewhere) {
    // The engine must exist before carpeta() is asked, because the default folder lies inside the
    // assets folder the engine was given.
    Engine engine(EngineConfig{LIRABELLE_ASSETS_DIR});
    EXPECT_EQ(IDIOMA::carpeta(), std::filesystem::path(LIRABELLE_ASSETS_DIR) / "Data" / "idiomas");
    // The build copies data/ into the store, so the shipped table is there.
    EXPECT_EQ(IDIOMA(6).DATOS_DE_LAYOUT_EDITOR[2], "レイヤー");

    testing::TempDir dir;
    // Only the Japanese file is written to this folder, so no other language could be loaded from
    // it. The word is changed so that the text itself shows which folder was read.
    escribir(dir.path() / "ja.xml", std::regex_replace(leer(kCarpeta / "ja.xml"), std::regex("レイヤー"), "X"));
    // From here on the running engine reads its tables from the temporary folder, until another
    // engine takes over.
    IDIOMA::establecerCarpeta(dir.path());
    EXPECT_EQ(IDIOMA(6).DATOS_DE_LAYOUT_EDITOR[2], "X");
    // The folder was this engine's: the next one reads its own store again.
    {
        // The first engine is still alive here, but the newer one now decides where the tables
        // come from. Getting the shipped word back shows that the folder set above did not carry
        // over.
        Engine siguiente(EngineConfig{LIRABELLE_ASSETS_DIR});
        EXPECT_EQ(IDIOMA(6).DATOS_DE_LAYOUT_EDITOR[2], "レイヤー");
    }
}

}  // namespace
}  // namespace lirabelle
