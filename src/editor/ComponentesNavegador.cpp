/*
 * Registers the types behind the item browser: the object pool, the item buttons and cards, the
 * empty-panel notice, the item marker and the category panel buttons. Each type is defined
 * independently of the others, and the links between their objects come from the fields a scene
 * sets.
 */
#include "editor/ComponentesNavegador.hpp"

#include "editor/AvisoPanelVacio.hpp"
#include "editor/BotonPanelPartes.hpp"
#include "editor/MarcadorElemento.hpp"
#include "editor/ObjetPooler.hpp"
#include "editor/TarjetaElemento.hpp"
#include "editor/botonSeleccion.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void registerNavegadorComponents(ComponentRegistry& r) {
    r.define<ObjetPooler>("ObjetPooler")
        .field("pooledObject", &ObjetPooler::pooledObject)
        .field("pooledAmount", &ObjetPooler::pooledAmount)
        .field("willGrow", &ObjetPooler::willGrow)
        .field("parent", &ObjetPooler::parent)
        .field("basicImg", &ObjetPooler::basicImg);

    // This type and TarjetaElemento expose no fields or operations, but they still need an entry
    // so that their names are known to the registry.
    r.define<botonSeleccion>("botonSeleccion");

    r.define<TarjetaElemento>("TarjetaElemento");

    r.define<AvisoPanelVacio>("AvisoPanelVacio")
        .field("aviso", &AvisoPanelVacio::aviso)
        .field("paneles", &AvisoPanelVacio::paneles);

    r.define<MarcadorElemento>("MarcadorElemento")
        .field("contenedor", &MarcadorElemento::contenedor)
        .field("marcado", &MarcadorElemento::marcado)
        .field("normal", &MarcadorElemento::normal);

    // An operation name belongs to its type: rotarObjetoActivo is also registered for
    // ControlJuego, and the two entries bind different functions.
    r.define<BotonPanelPartes>("BotonPanelPartes")
        .field("nombreBotonAnterior", &BotonPanelPartes::nombreBotonAnterior)
        .field("panelAnterior", &BotonPanelPartes::panelAnterior)
        .field("btngirar", &BotonPanelPartes::btngirar)
        .field("btnColor", &BotonPanelPartes::btnColor)
        .field("btninfoColor", &BotonPanelPartes::btninfoColor)
        .field("audioClick", &BotonPanelPartes::audioClick)
        .operation("MostrarPanel", &BotonPanelPartes::MostrarPanel)
        .operation("rotarObjetoActivo", &BotonPanelPartes::rotarObjetoActivo);
}

}  // namespace lirabelle
