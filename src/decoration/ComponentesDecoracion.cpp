/*
 * Publishes the decoration components of the editor in a ComponentRegistry, with the fields a
 * scene can set and the operations it can call by name. Each string has to match the scene's
 * spelling, which the compiler can't check.
 */
#include "decoration/ComponentesDecoracion.hpp"

#include "decoration/BorrarScript.hpp"
#include "decoration/ControlFondo.hpp"
#include "decoration/CuadroTexto.hpp"
#include "decoration/DragButton.hpp"
#include "decoration/DragScript.hpp"
#include "decoration/OpcionSeleccionada.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {

void registerDecoracionComponents(ComponentRegistry& r) {
    // Some of these fields are working state that a drag overwrites: soltar clears moveAllowed and
    // entroAqui, and aplicar sets escala and angulo together with the object's real scale and
    // turn.
    r.define<DragScript>("DragScript")
        .field("btnBorrar", &DragScript::btnBorrar)
        .field("deltaX", &DragScript::deltaX)
        .field("deltaY", &DragScript::deltaY)
        .field("moveAllowed", &DragScript::moveAllowed)
        .field("entroAqui", &DragScript::entroAqui)
        .field("noEsEditor", &DragScript::noEsEditor)
        .field("escala", &DragScript::escala)
        .field("angulo", &DragScript::angulo)
        .operation("Actualizar", &DragScript::Actualizar);
    // Both may stay unset: the trash can then works without its click sound or its "encima" flag.
    r.define<BorrarScript>("BorrarScript")
        .field("buttonClick", &BorrarScript::buttonClick)
        .field("animador", &BorrarScript::animador);
    r.define<DragButton>("DragButton")
        .field("deltaX", &DragButton::deltaX)
        .field("deltaY", &DragButton::deltaY)
        .field("moveAllowed", &DragButton::moveAllowed)
        .operation("Delete", &DragButton::Delete);
    // Without campo the box ignores taps; distanciaToque is in scene units.
    r.define<CuadroTexto>("CuadroTexto")
        .field("campo", &CuadroTexto::campo)
        .field("distanciaToque", &CuadroTexto::distanciaToque);
    // ponerPiso takes the floor's stored name as its argument, whereas QuitarFondo takes none.
    r.define<ControlFondo>("ControlFondo")
        .field("fondo", &ControlFondo::fondo)
        .field("piso", &ControlFondo::piso)
        .field("mascara", &ControlFondo::mascara)
        .field("subirFondo", &ControlFondo::subirFondo)
        .operation("ponerPiso", &ControlFondo::ponerPiso)
        .operation("QuitarFondo", &ControlFondo::QuitarFondo);
    r.define<OpcionSeleccionada>("OpcionSeleccionada")
        .operation("CambiarFondo", &OpcionSeleccionada::CambiarFondo)
        .operation("CambiarItem", &OpcionSeleccionada::CambiarItem)
        .operation("CrearDragables", &OpcionSeleccionada::CrearDragables)
        .operation("popo", &OpcionSeleccionada::popo);
}

}  // namespace lirabelle
