// The editor controller's own steps that its menus, gallery, scene of characters and
// sticker layer take through one seam: by default each calls the controller (see the
// source). Owned by ControlJuego (ControlJuego.pasos); a test puts in a derived one to
// watch or replace a step.
#pragma once

#include <optional>
#include <string>

#include "records/ObjetoDragable.hpp"

namespace lirabelle {

class ControlJuego;
class GameObject;

class PasosEditor {
public:
    explicit PasosEditor(ControlJuego& control) : control_(control) {}
    virtual ~PasosEditor() = default;
    PasosEditor(const PasosEditor&) = delete;
    PasosEditor& operator=(const PasosEditor&) = delete;

    // Places the listed stickers and text boxes; an empty list removes every one.
    virtual void colocarObjetoDragrable(const ListaDragables& lista);
    virtual void crearDragables(const std::string& categoria);
    // The sticker list's update for a moved (borrar false) or removed sticker.
    virtual void actualizarDragable(const std::string& nombre, bool borrar);
    // Removes every sticker and text box.
    virtual void quitarDragablesEscena();
    virtual void actualizarEscenaPersonajes(const std::string& nombre, const std::string& tipo);
    // Makes a scene figure draggable: the drag component registered as "DragScript".
    virtual void hacerArrastrable(GameObject& figura);
    virtual void guardarPersonaje(bool sobrescribir);
    virtual void cargarPersonajes();
    // The seed of every random source the generators make, asked once for each. Under
    // scripted services (the autopilot) a draw from their random source, seeded by the
    // run's clock, so a script dresses the same characters every run; none otherwise:
    // each source takes the millisecond tick count when made.
    virtual std::optional<unsigned> semillaAleatoria();

protected:
    ControlJuego& control_;
};

}  // namespace lirabelle
