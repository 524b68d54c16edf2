// The character template "Personaje": the figure geometry (Data/figura.xml, read and
// checked by GeometriaFigura) built as a tree of layer objects with their "_0", "_1" and
// "cabeza" children, each with a native-size picture. Built by the editor scene set-up and tests;
// the layer table and the character assembly then work on the objects it made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/partes/GeometriaFigura.hpp"
#include "platform/base/Vector3.hpp"

namespace pugi {
class xml_node;
}

namespace lirabelle {

class GameObject;
class ResourceStore;

class PlantillaPersonaje {
public:
    // How an item card frames the item's pictures: the left piece alone of a pair worn on
    // both sides with nothing between, or a band of heights (in the layer's units) where
    // the items of the category differ.
    struct Tarjeta {
        bool izquierda = false;
        bool conBanda = false;
        float desde = 0.0f;
        float hasta = 0.0f;
    };

    // Reads and checks the geometry file; a fault is an ErrorConfiguracion naming the
    // file, the object and the key.
    static PlantillaPersonaje cargar(const std::string& archivo);
    // The geometry of the resource store: Data/figura.xml under its root.
    static PlantillaPersonaje delAlmacen(const ResourceStore& recursos);

    // The layer objects in file order; their children through geometria().
    std::vector<const ObjetoFigura*> capas() const { return geometria_.capas(); }
    const GeometriaFigura& geometria() const { return geometria_; }
    // The card framing of a layer object (the whole picture when it names none).
    Tarjeta tarjeta(const std::string& capa) const;
    const std::string& archivo() const { return geometria_.archivo(); }

    // Makes the object "Personaje" under padre (top of the active scene when null), one
    // layer per <capa> in file order. Fixed pictures come from recursos; every tint starts
    // white. A fixed picture the store lacks is logged and left empty.
    GameObject* construir(GameObject* padre, ResourceStore& recursos) const;

    // The same tree as scene-file nodes (docs/scene-format.md) so that a scene can hold the
    // figure and refer to its objects: "Personaje" under the object at path padre, at
    // posicion and uniform escala, with tag etiqueta ("" for none); conGrupo adds a
    // FigureGroup so the figure is composed as one cached picture.
    struct Colocacion {
        std::string padre;
        Vector3 posicion;
        float escala = 1.0f;
        std::string etiqueta;
        bool conGrupo = false;
    };
    void escribirNodos(pugi::xml_node parte, const Colocacion& donde) const;

private:
    GeometriaFigura geometria_;
};

}  // namespace lirabelle
