/*
 * Registers three component types under the names by which their fields and operations are looked
 * up. The operation names matter to code as well: ReviewScript::start() binds its buttons with the
 * strings "noPreguntarDenuevo" and "PedirReview", which must match the ones declared here.
 * ReviewScript is also given a start order, because its start() reads state that decides whether
 * the prompt may appear.
 */
#include "shell/ComponentesPrimeraVez.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "shell/ReviewScript.hpp"
#include "shell/primeraVez.hpp"
#include "shell/tutorial.hpp"

namespace lirabelle {

void registerPrimeraVezComponents(ComponentRegistry& r) {
    // The operation strings follow the methods' exact spelling, including the small s in
    // cerrarTermsOfservice.
    r.define<primeraVez>("primeraVez")
        .field("panelTutorial", &primeraVez::panelTutorial)
        .field("panelSettings", &primeraVez::panelSettings)
        .field("panelTermsOfService", &primeraVez::panelTermsOfService)
        .operation("abrirTutorial", &primeraVez::abrirTutorial)
        .operation("abrirTermsOfService", &primeraVez::abrirTermsOfService)
        .operation("cerrarTermsOfservice", &primeraVez::cerrarTermsOfservice)
        .operation("cerrarSettings", &primeraVez::cerrarSettings)
        .operation("abrirSiguiente", &primeraVez::abrirSiguiente);

    // panelTutorial and panelSettings are declared for primeraVez too, but they are separate
    // members, so setting them on one component does not set them on the other.
    r.define<tutorial>("tutorial")
        .field("titulo", &tutorial::titulo)
        .field("texto1", &tutorial::texto1)
        .field("texto2", &tutorial::texto2)
        .field("cuadros", &tutorial::cuadros)
        .field("btnCerrar", &tutorial::btnCerrar)
        .field("panelTutorial", &tutorial::panelTutorial)
        .field("panelSettings", &tutorial::panelSettings)
        .operation("moverDerecha", &tutorial::moverDerecha)
        .operation("moverIzquierda", &tutorial::moverIzquierda)
        .operation("cerrar", &tutorial::cerrar);

    // Starts after the editor controller and the tutorial, whose start shows the settings.
    r.define<ReviewScript>("ReviewScript")
        .field("panelConfirmar", &ReviewScript::panelConfirmar)
        .field("btnRename", &ReviewScript::btnRename)
        .field("inputP", &ReviewScript::inputP)
        .field("btnAceptar", &ReviewScript::btnAceptar)
        .field("btnCerrar", &ReviewScript::btnCerrar)
        .operation("noPreguntarDenuevo", &ReviewScript::noPreguntarDenuevo)
        .operation("PedirReview", &ReviewScript::PedirReview)
        .startOrder(20);
}

}  // namespace lirabelle
