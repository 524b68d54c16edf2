// The editor's four-page tutorial: how to make, delete and edit a character and how to
// drag a scene item to the can, with a picture per page and the texts of the current
// language. One per editor scene, beside primeraVez; its buttons page it, and the language
// controller redraws it (as its ReceptorIdioma) at start and at every switch.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "languages/ReceptorIdioma.hpp"

namespace lirabelle {

class Label;

class tutorial : public ReceptorIdioma {
public:
    // Page numbers; RESTORE has a picture but no page.
    static constexpr int SAVE = 0;
    static constexpr int DELETE = 1;
    static constexpr int EDIT = 2;
    static constexpr int DRAG = 3;
    static constexpr int RESTORE = 4;
    static constexpr int ULTIMA = DRAG;

    std::array<std::string, 5> textos1;  // the page headings
    std::array<std::string, 5> textos2;  // the page instructions
    Label* titulo = nullptr;
    Label* texto1 = nullptr;
    Label* texto2 = nullptr;
    std::vector<GameObject*> cuadros;    // one picture per page, RESTORE's last
    int counter = 0;
    GameObject* btnCerrar = nullptr;
    GameObject* panelTutorial = nullptr;
    GameObject* panelSettings = nullptr;

    // Hides the tutorial; on first use shows the settings and hides the close button
    // until the last page is reached.
    void start() override;
    void EstablecerIdiomatutorial(const IDIOMA& idioma) override;
    void moverDerecha();
    void moverIzquierda();
    void cerrar();

private:
    void mostrarPagina();
};

}  // namespace lirabelle
