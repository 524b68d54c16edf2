/*
 * Binds text names to the members of three component types, so that scene data and buttons can
 * reach them without knowing the C++ classes. The layer table and the selector share an early
 * start order, while the button controller keeps the default one and so starts after them. Nothing
 * is created here; the function just fills the registry it is given.
 */
#include "tools/ComponentesCapas.hpp"

#include "platform/2d/Animator.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Toggle.hpp"
#include "tools/OrdenBotonesController.hpp"
#include "tools/SeleccionadorCapa.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

// The strings are the names scenes use, so renaming a C++ member is harmless as long as its string
// stays the same.
void registerCapasComponents(ComponentRegistry& r) {
    r.define<moverCapa>("moverCapa")
        .field("personaje", &moverCapa::personaje)
        .field("fondo", &moverCapa::fondo)
        .field("piso", &moverCapa::piso)
        .field("menu", &moverCapa::menu)
        .field("menuPos", &moverCapa::menuPos)
        .field("personajeActual", &moverCapa::personajeActual)
        .field("manoBase", &moverCapa::manoBase)
        .operation("ReestablecerCapas", &moverCapa::ReestablecerCapas)
        .operation("moverCapaArriba", &moverCapa::moverCapaArriba)
        .operation("moverCapaAbajo", &moverCapa::moverCapaAbajo)
        .operation("mostrarMenu", &moverCapa::mostrarMenu)
        .operation("mostrarMenuPos", &moverCapa::mostrarMenuPos)
        .startOrder(kOrdenInicioCapas);
    // Same start order as moverCapa, so code here should not count on either of the two starting
    // first.
    r.define<SeleccionadorCapa>("SeleccionadorCapa")
        .field("btn1", &SeleccionadorCapa::btn1)
        .field("btn2", &SeleccionadorCapa::btn2)
        .field("numCapa", &SeleccionadorCapa::numCapa)
        .operation("seleccionarPrimeraCapa", &SeleccionadorCapa::seleccionarPrimeraCapa)
        .operation("seleccionarSegundaCapa", &SeleccionadorCapa::seleccionarSegundaCapa)
        .operation("mostrarBotones", &SeleccionadorCapa::mostrarBotones)
        .startOrder(kOrdenInicioCapas);
    using O = OrdenBotonesController;
    // No startOrder: this type starts at the default order, after the two above at -100. The casts
    // on mostrarPanel and cambiarBotones fix the signature to bind, since the address of an
    // overloaded member is ambiguous without one.
    r.define<O>("OrdenBotonesController")
        .field("cabeza", &O::cabeza)
        .field("cabello", &O::cabello)
        .field("adornoCabeza", &O::adornoCabeza)
        .field("adornoMedioCuerpo", &O::adornoMedioCuerpo)
        .field("adornoCuerpo", &O::adornoCuerpo)
        .field("panelPartes", &O::panelPartes)
        .field("scrolOpciones", &O::scrolOpciones)
        .field("panelElementos", &O::panelElementos)
        .field("personaje", &O::personaje)
        .field("objBotones", &O::objBotones)
        .field("objColores", &O::objColores)
        .field("objColoresLayers", &O::objColoresLayers)
        .field("botonesConfiObj", &O::botonesConfiObj)
        .field("botonesConfi", &O::botonesConfi)
        .field("botones", &O::botones)
        .operation("mostrarPanel", static_cast<void (O::*)(int)>(&O::mostrarPanel))
        .operation("cerrarPanelPos", &O::cerrarPanelPos)
        .operation("cerrarPaneles", &O::cerrarPaneles)
        .operation("cambiarBotones", static_cast<void (O::*)(int)>(&O::cambiarBotones))
        // The next-tab button: the same operation without an argument.
        .operation("cambiarBotonesSiguiente", static_cast<void (O::*)()>(&O::cambiarBotones));
}

}  // namespace lirabelle
