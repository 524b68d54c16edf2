// The current language of the editor scene: holds its table, writes the always-visible
// labels (editor buttons, settings, terms, tutorial) at start and at every switch, and
// stores the choice. One per editor scene, on the object "IdiomaController"; the language
// selector calls cambiarIdioma, and every Part reads texts from Instance().idiomaActual.
#pragma once

#include <string>
#include <vector>

#include "languages/IDIOMA.hpp"
#include "platform/Component.hpp"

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

    std::vector<Label*> textosBotones;        // slot i of DATOS_DE_LAYOUT_EDITOR
    std::vector<Label*> textoSettings;        // slot i of DATOS_DE_CONFIGURACION
    std::vector<Label*> textoTermsorService;  // slot i of TERMS_OF_SERVICE
    IDIOMA idiomaActual;
    ReceptorIdioma* tutorial = nullptr;
    Dropdown* idiomaDropDown = nullptr;

    // The controller of the scene: the registered one, else the component on the object
    // named "IdiomaController". Throws std::runtime_error when there is neither.
    static IdiomaController& Instance();
    static constexpr const char* NOMBRE_OBJETO = "IdiomaController";

    // Reads the stored language and fills the selector, the labels and the tutorial.
    // Also listens to the selector's value change (the engine's press actions carry no
    // value, so a scene connection could not pass the picked index).
    void start() override;

    // Stores idioma, then builds its table and refills the labels and the tutorial.
    void cambiarIdioma(int idioma);
    const IDIOMA& obtenerIDIOMA() const { return idiomaActual; }

private:
    void llenarTextos();
    void llenar(const std::vector<Label*>& etiquetas, const char* campo, std::size_t maximo,
                const std::string* textos);
};

}  // namespace lirabelle
