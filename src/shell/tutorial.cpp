/*
 * Pages through the tutorial, with counter as the single source for the heading, instruction and
 * picture shown. Texts arrive separately through EstablecerIdiomatutorial(), which redraws the
 * current page without moving it. Closing only hides the panel, so counter keeps its page.
 */
#include "shell/tutorial.hpp"

#include "languages/IDIOMA.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

void tutorial::start() {
    if (panelTutorial) panelTutorial->setActive(false);
    if (ManejadorDatos::Instance().mostrarTutorial()) {
        if (panelSettings) panelSettings->setActive(true);
        if (btnCerrar) btnCerrar->setActive(false);
    }
    if (cuadros.size() != textos1.size()) {
        Log::error("tutorial on \"" + gameObject().name() + "\": cuadros holds " + std::to_string(cuadros.size()) +
                   " pictures, one per page and RESTORE's make 5");
    }
    mostrarPagina();
}

void tutorial::EstablecerIdiomatutorial(const IDIOMA& idioma) {
    if (titulo) titulo->setText(idioma.DATOS_DE_TUTORIAL[0]);
    for (std::size_t i = 0; i < textos1.size(); ++i) {
        textos1[i] = i < idioma.DATOS_DE_TUTORIAL_SUB.size() ? idioma.DATOS_DE_TUTORIAL_SUB[i] : std::string();
    }
    // Slot 0 is the title, so page i reads slot i + 1: SAVE (0) takes slot 1 and DRAG (3) takes
    // slot 4. RESTORE's entry is left empty.
    for (int i = SAVE; i <= ULTIMA; ++i) textos2[i] = idioma.DATOS_DE_TUTORIAL[i + 1];
    mostrarPagina();
}

void tutorial::moverDerecha() {
    if (counter + 1 > ULTIMA) return;
    ++counter;
    mostrarPagina();
    if (counter == ULTIMA) {
        if (btnCerrar) btnCerrar->setActive(true);
        // Reaching the last page is what ends the first run, not closing the panel; paging back
        // afterwards leaves the close button visible.
        ManejadorDatos::Instance().noMostrarTutorial();
    }
}

void tutorial::moverIzquierda() {
    if (counter - 1 < 0) return;
    --counter;
    mostrarPagina();
}

void tutorial::cerrar() {
    if (panelTutorial) panelTutorial->setActive(false);
}

void tutorial::mostrarPagina() {
    if (texto1) texto1->setText(textos1[counter]);
    if (texto2) texto2->setText(textos2[counter]);
    for (std::size_t i = 0; i < cuadros.size(); ++i) {
        // Exactly the picture whose index equals counter is on. As paging stops at 3, RESTORE's
        // picture at index 4 stays hidden.
        if (cuadros[i]) cuadros[i]->setActive(static_cast<int>(i) == counter);
    }
}

}  // namespace lirabelle
