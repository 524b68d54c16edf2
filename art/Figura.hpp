// The figure geometry: every layer object of the character template "Personaje" with
// its local position, sibling order, mirror and the frame its pictures are drawn in,
// loaded and validated from data/figura.xml. The generator owns one while it draws;
// the editor builds the character template from the same file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Pincel.hpp"

namespace lirabelle {

// A frame in the object's local units: the rectangle its pictures cover and the pixels
// per unit they are drawn at. The picture's pivot is the object's origin.
struct Marco {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double ppu = 1;
    double ancho() const { return x1 - x0; }
    double alto() const { return y1 - y0; }
};

struct ObjetoFigura {
    std::string nombre;
    std::string padre;           // "" for the layer objects (children of "Personaje")
    double x = 0, y = 0, z = 0;  // local position
    bool espejo = false;         // the half turn about the vertical axis
    bool detras = false;         // a child drawn behind its parent's own picture
    int orden = 0;               // sibling index, back to front
    Marco marco;
    std::string imagen;          // fixed picture (head, hand bases); "" when dressed by items
    // How icons and cards frame the items: the left piece of a pair, or a band of heights.
    bool tarjetaIzquierda = false;
    bool tarjetaBanda = false;
    double tarjetaDesde = 0, tarjetaHasta = 0;
};

class Figura {
public:
    // Reads and validates the file; on failure returns nothing and sets `error` to a
    // sentence naming the file, the object and the key at fault.
    static std::optional<Figura> cargar(const std::string& ruta, std::string& error);
    static std::optional<Figura> desdeTexto(const std::string& xml, std::string& error,
                                            const std::string& origen = "figura.xml");

    // The layer objects in sibling order (back to front), without their children.
    std::vector<const ObjetoFigura*> capas() const;
    // The children of one object in sibling order.
    std::vector<const ObjetoFigura*> hijos(const std::string& padre) const;
    const ObjetoFigura* buscar(const std::string& nombre) const;
    // The object's origin in the character's units (parents' positions added).
    Punto origen(const std::string& nombre) const;
    // The frame its pictures are drawn in: its own, or its parent's for "_0"/"_1" children.
    Marco marcoDe(const std::string& nombre) const;
    const std::vector<ObjetoFigura>& objetos() const { return objetos_; }

private:
    std::vector<ObjetoFigura> objetos_;
};

}  // namespace lirabelle
