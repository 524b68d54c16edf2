// The current language of the editor scene: holds its table, writes the always-visible
// labels (editor buttons, settings, terms, tutorial) at start and at every switch, and
// stores the choice. One per editor scene, on the object "IdiomaController"; the language
// selector calls cambiarIdioma, and whatever shows a text reads Instance().idiomaActual.
#pragma once

#include <string>
#include <vector>

#include "languages/IDIOMA.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Dropdown;
class Label;
class ReceptorIdioma;

class IdiomaController : public Component {
public:
    static constexpr int INGLES = 0;
    static constexpr int ESPAÑOL = 1;
    static constexpr int PORTUGUES = 2;
    static constexpr int ARABE = 3;
    static constexpr int CHINO = 4;
    static constexpr int RUSO = 5;
    static constexpr int JAPONES = 6;

    static constexpr std::size_t MAX_BOTONES = 9;
    static constexpr std::size_t MAX_SETTINGS = 4;
    static constexpr std::size_t MAX_TERMS = 2;

    // Label i gets slot i; more labels than slots is a set-up error (logged, the extra
    // labels keep their text).
    std::vector<Label*> textosBotones;        // slot i of DATOS_DE_LAYOUT_EDITOR
    std::vector<Label*> textoSettings;        // slot i of DATOS_DE_CONFIGURACION
    std::vector<Label*> textoTermsorService;  // slot i of TERMS_OF_SERVICE
    IDIOMA idiomaActual;
    ReceptorIdioma* tutorial = nullptr;
    Dropdown* idiomaDropDown = nullptr;

    // The controller of the scene: the registered one, else the component on the object
    // named "IdiomaController". Throws std::runtime_error when there is neither.
    static IdiomaController& Instance();
    // The table on show; English from the data files when the scene has no controller
    // (tools, tests), or an empty table when even that cannot be read (logged).
    static const IDIOMA& actualOIngles();
    static constexpr const char* NOMBRE_OBJETO = "IdiomaController";

    // Reads the stored language and fills the selector, the labels and the tutorial.
    // Then listens to the selector's value change itself: press actions carry no value,
    // so a connection in the scene could not pass the picked index (and must not be made).
    // A stored value that is no language shows English and is left as it is.
    void start() override;

    // Stores idioma, then builds its table and refills the labels and the tutorial. An
    // index outside 0 to 6 is logged and changes nothing; a table that cannot be built
    // is logged and the labels keep their texts (the index stays stored).
    void cambiarIdioma(int idioma);
    const IDIOMA& obtenerIDIOMA() const { return idiomaActual; }

private:
    void llenarTextos();
    void llenar(const std::vector<Label*>& etiquetas, const char* campo, std::size_t maximo,
                const std::string* textos);
};

}  // namespace lirabelle
