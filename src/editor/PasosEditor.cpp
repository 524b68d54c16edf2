/*
 * Passes most steps straight to the controller, while three decide something first: placing
 * stickers needs a sticker layer, dragging needs a behaviour registered at run time, and the seed
 * depends on how the services run. A missing layer or behaviour is logged and the step skipped, so
 * the editor carries on without it.
 */
#include "editor/PasosEditor.hpp"

#include "editor/ControlJuego.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/services/GameServices.hpp"

namespace lirabelle {

void PasosEditor::colocarObjetoDragrable(const ListaDragables& lista) {
    if (!control_.ObjetosDrag) {
        Log::info("ControlJuego: no sticker layer (ObjetosDrag); stickers and text boxes are not removed");
        return;
    }
    control_.ponerObjetosDragables(lista);
}

void PasosEditor::crearDragables(const std::string& categoria) { control_.CrearDragables(categoria); }

// The name is not used here: the controller is told only whether the sticker was removed.
void PasosEditor::actualizarDragable(const std::string&, bool borrar) { control_.guardarObjetosDrag(borrar); }

void PasosEditor::quitarDragablesEscena() { control_.borrarObjetosDrag(); }

void PasosEditor::actualizarEscenaPersonajes(const std::string& nombre, const std::string& tipo) {
    control_.ActualizarEscenaPersonajes(nombre, tipo);
}

std::optional<unsigned> PasosEditor::semillaAleatoria() {
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios || servicios->mode() != GameServices::Mode::Scripted) return std::nullopt;
    // Each call advances the shared source, so adding, dropping or reordering calls changes the
    // seeds of a scripted run.
    return servicios->random().next();
}

void PasosEditor::hacerArrastrable(GameObject& figura) {
    // The drag behaviour belongs to the decoration, above the editor: found by its name.
    if (const ComponentType* drag = ComponentRegistry::global().find("DragScript"); drag && drag->make) {
        figura.addComponent(drag->make());
    } else {
        Log::info("ControlJuego: no drag behaviour yet; \"" + Log::printable(figura.name()) + "\" stays where it is put");
    }
}

void PasosEditor::guardarPersonaje(bool sobrescribir) { control_.guardarPersonaje(sobrescribir); }

void PasosEditor::cargarPersonajes() { control_.cargarPersonajes(); }

}  // namespace lirabelle
