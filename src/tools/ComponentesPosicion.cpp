/*
 * Makes the position and zoom tools known to the registry, with the names by which their fields
 * and operations are reached. PositionController carries the free-move operations,
 * DragScriptEditor does the dragging itself, and ZoomPersonaje switches between face and body. All
 * three keep the default start order.
 */
#include "tools/ComponentesPosicion.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/DragScriptEditor.hpp"
#include "tools/OrdenBotonesController.hpp"
#include "tools/PositionController.hpp"
#include "tools/ZoomPersonaje.hpp"

namespace lirabelle {

void registerPosicionComponents(ComponentRegistry& r) {
    // The operations are bound without casts, which works while each name has a single function;
    // adding an overload to one of them calls for a static_cast here.
    r.define<PositionController>("PositionController")
        .field("cj", &PositionController::cj)
        .field("pn", &PositionController::pn)
        .field("ordenB", &PositionController::ordenB)
        .field("prefabRecuadro", &PositionController::prefabRecuadro)
        .field("btnPanel", &PositionController::btnPanel)
        .field("moveIcon", &PositionController::moveIcon)
        .field("activo", &PositionController::activo)
        .field("panelActivo", &PositionController::panelActivo)
        .operation("moverLibreCategoria", &PositionController::moverLibreCategoria)
        .operation("alternarLibre", &PositionController::alternarLibre)
        .operation("ponerLibreCategoria", &PositionController::ponerLibreCategoria)
        .operation("quitarLibreCategoria", &PositionController::quitarLibreCategoria)
        .operation("cerrarPanelSiEstaAbierto", &PositionController::cerrarPanelSiEstaAbierto)
        .operation("quitarRecuadro", &PositionController::quitarRecuadro)
        .operation("girarPosicion", &PositionController::girarPosicion)
        .operation("resetearPosicion", &PositionController::resetearPosicion);

    // These fields are live drag state rather than settings: a touch that begins on the object
    // overwrites deltaX, deltaY and moveAllowed, and the end of a touch clears both flags.
    r.define<DragScriptEditor>("DragScriptEditor")
        .field("deltaX", &DragScriptEditor::deltaX)
        .field("deltaY", &DragScriptEditor::deltaY)
        .field("moveAllowed", &DragScriptEditor::moveAllowed)
        .field("entroAqui", &DragScriptEditor::entroAqui)
        .operation("Actualizar", &DragScriptEditor::Actualizar);

    // PersonajeCara, PersonajeCuerpo and PersonajeCaraoCuerpo are bound separately, so a button
    // can use whichever it needs.
    r.define<ZoomPersonaje>("ZoomPersonaje")
        .field("Personaje", &ZoomPersonaje::Personaje)
        .field("esCuerpo", &ZoomPersonaje::esCuerpo)
        .field("ScalaCuerpo", &ZoomPersonaje::ScalaCuerpo)
        .field("tamCuerpo", &ZoomPersonaje::tamCuerpo)
        .field("imagenes", &ZoomPersonaje::imagenes)
        .field("imagen", &ZoomPersonaje::imagen)
        .field("textoImg", &ZoomPersonaje::textoImg)
        .operation("PersonajeCara", &ZoomPersonaje::PersonajeCara)
        .operation("PersonajeCuerpo", &ZoomPersonaje::PersonajeCuerpo)
        .operation("PersonajeCaraoCuerpo", &ZoomPersonaje::PersonajeCaraoCuerpo);
}

}  // namespace lirabelle
