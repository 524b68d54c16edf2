// The text table of one language: the arrays of texts in field order, read from the
// language's data file (Data/idiomas/<code>.xml) when the table is built. Built and owned
// by IdiomaController; whatever shows a text reads the current one at that moment.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lirabelle {

// A table that cannot be built: an unknown language, or a data file that is missing, does
// not parse, or lacks or adds an array or slot. The message names language, array and slot.
class ErrorIdioma : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IDIOMA {
public:
    static constexpr int CANTIDAD = 7;  // languages, indices 0 to 6

    std::array<std::string, 11> DATOS_DE_LAYOUT_EDITOR;  // 9: the colour picker's format message, 10: the empty item panel's hint
    std::array<std::string, 4> DATOS_DE_CONFIGURACION;
    std::array<std::string, 5> DATOS_DE_TUTORIAL;
    std::array<std::string, 2> TERMS_OF_SERVICE;
    std::array<std::string, 2> CLEAN_SCENE;
    std::array<std::string, 2> CONFIRMATION_PANEL;
    std::array<std::string, 11> CONFIRMATION_PANELNAME_YOUR_CHARACTER;  // 5-10: the biography form
    std::array<std::string, 2> CONFIRMATION_PANEL_SAVED_CHARACTER;
    std::array<std::string, 4> SAVED_PICTURE;  // 2, 3: storage permission refused
    std::array<std::string, 2> CLOSE_EDIT_CHARACTER_PANEL;
    std::array<std::string, 2> FULLBODY_FACE;
    std::array<std::string, 4> DATOS_DE_TUTORIAL_SUB;
    std::array<std::string, 16> AVISOS_DATOS;  // 0, 1 values kept aside; 2, 3 nothing kept; 4-9 not saved, picture, share; 10, 11 a character that does not read; 12-15 background picture refused, no chooser
    std::array<std::string, 5> ANUNCIO_CASA;  // the house ad's card: 0 studio line, 1 tagline, 2 play button, 3 the ad tag, 4 small print
    std::array<std::string, 20> TEXTOS_TIENDA;  // 0-2 the shop's tabs (chest, items, packs); 3-6 the reward dialog: offer title and message, unlocked title and message; 7, 8 not enough coins; 9-13 the chest: waiting title and message, reward title, item and coins ({N}: the amount); 14, 15 the daily limit: title and the words before the time left; 16 the watch-video button; 17 the daily gift button; 18, 19 no video ready: title and message
    std::array<std::string, 11> TEXTOS_INICIO;  // the start-up scenes: 0 play, 1 the menu's title, 2 music, 3 more games, 4 exit, 5 the other game's panel title, 6 its download button, 7 loading, 8 the next screen did not load, 9 close, 10 the start screen's tagline
    std::array<std::string, 3> TEXTOS_ENLACES;  // the settings' link buttons: 0 the privacy policy, 1 Facebook, 2 Instagram
    std::array<std::string, 3> TEXTOS_GIF;  // the animated capture's label: 0 while recording, 1 saved, 2 not saved
    std::array<std::string, 90> TEXTOS_TECLAS;  // the tooltips of the buttons with no words on them (docs/text-tables.md lists the slots)
    std::array<std::string, 1> TEXTOS_AVATAR;  // a character's avatar picture: 0 a record that cannot be drawn
    std::array<std::string, 19> TEXTOS_ARCHIVOS;  // character files: 0 the import's chooser title; 1, 2 imported; 3-7 refused: title, not a character file, a newer version, too large, unreadable; 8, 9 imported with items left off; 10, 11 the overwrite-or-rename question; 12 the new name's question; 13, 14 not exported; 15 the share text; 16 the share sheet's title; 17, 18 no file chooser ({NOMBRE}: the name, {ITEMS}: the items)

    // An empty table (every text "", language -1): what a controller holds before it starts.
    IDIOMA() = default;
    // The full table of language idioma (0 INGLES ... 6 JAPONES); throws ErrorIdioma.
    explicit IDIOMA(int idioma);
    // The same from another folder of data files (tests, tools).
    IDIOMA(int idioma, const std::filesystem::path& carpeta);

    int idioma() const { return idioma_; }

    // One array of the table, by field name, for loading and for code that walks them all.
    struct Arreglo {
        const char* nombre;
        std::size_t ranuras;
        std::string* (*datos)(IDIOMA&);
        const std::string* (*lectura)(const IDIOMA&);
    };
    static const std::vector<Arreglo>& arreglos();
    // The texts of the array named nombre; empty when there is no such array.
    std::vector<std::string> textos(const std::string& nombre) const;

    // The folder of the data files for the running engine (set for a test's engine; gone
    // with it). Unset, and when set to empty, it is Data/idiomas in the resource store of
    // the running engine. Setting it throws std::logic_error with no engine running.
    static void establecerCarpeta(std::filesystem::path carpeta);
    static std::filesystem::path carpeta();

    // "en", "es", "pt", "ar", "zh", "ru", "ja"; the file is <code>.xml. "" when unknown.
    static const char* codigo(int idioma);
    // "INGLES", "ESPAÑOL", ... as the controller names its constants; "" when unknown.
    static const char* nombre(int idioma);
    // The maker's contact address, a setting of the build, put in place of the
    // MARCADOR_CONTACTO token wherever a data file holds it.
    static const char* direccionContacto();
    static constexpr const char* MARCADOR_CONTACTO = "{CONTACTO}";

private:
    void cargar(const std::filesystem::path& carpeta);
    int idioma_ = -1;
};

}  // namespace lirabelle
