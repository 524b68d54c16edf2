// The editor controller on its own over the real figure geometry, built in code in the
// current engine: the figure, a background and a floor, the layer table and the shared
// pictures, and nothing else of the editor scene. For the tests and benchmarks of the
// controller's own work; the whole scene is EscenaEditor. Callers declare the component
// types and make the engine and store first; the first frame starts it all.
#pragma once

#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "editor/PlantillaPersonaje.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {

struct ControlSolo {
    GameObject* figura = nullptr;
    GameObject* fondo = nullptr;
    GameObject* piso = nullptr;
    ControlJuego* control = nullptr;
    moverCapa* capas = nullptr;
    PartesRef* partes = nullptr;

    // The figure goes under campo (top level when null).
    static ControlSolo construir(ResourceStore& r, GameObject* campo = nullptr) {
        ControlSolo s;
        s.figura = PlantillaPersonaje::delAlmacen(r).construir(campo, r);
        GameObject* escena = GameObject::create("Escena");
        s.fondo = GameObject::create("fondo", escena);
        s.fondo->addComponent<Picture>();
        s.piso = GameObject::create("piso", escena);
        s.piso->addComponent<Picture>();
        // Added before the layer table: the registered start order must still put it after.
        s.control = GameObject::create("ControlJuego")->addComponent<ControlJuego>();
        s.capas = GameObject::create("Capas")->addComponent<moverCapa>();
        s.capas->personaje = s.figura;
        s.capas->fondo = s.fondo;
        s.capas->piso = s.piso;
        s.partes = GameObject::create("Partes")->addComponent<PartesRef>();
        s.partes->mascara = r.loadSprite("mascara");
        s.partes->ManosSimples = r.loadSprite("Sprites/manos/manosBASE");
        return s;
    }
};

}  // namespace lirabelle::testing
