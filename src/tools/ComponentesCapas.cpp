#include "tools/ComponentesCapas.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/Toggle.hpp"
#include "tools/SeleccionadorCapa.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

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
    r.define<SeleccionadorCapa>("SeleccionadorCapa")
        .field("btn1", &SeleccionadorCapa::btn1)
        .field("btn2", &SeleccionadorCapa::btn2)
        .field("numCapa", &SeleccionadorCapa::numCapa)
        .operation("seleccionarPrimeraCapa", &SeleccionadorCapa::seleccionarPrimeraCapa)
        .operation("seleccionarSegundaCapa", &SeleccionadorCapa::seleccionarSegundaCapa)
        .operation("mostrarBotones", &SeleccionadorCapa::mostrarBotones)
        .startOrder(kOrdenInicioCapas);
}

}  // namespace lirabelle
