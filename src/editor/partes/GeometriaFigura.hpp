// The figure geometry of the character template "Personaje" (Data/figura.xml): every
// layer object and child with its local position, sibling order, mirror, frame, fixed
// picture and card framing, read and checked in one place. The editor's character
// template and the art generator's figure are both built from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    bool espejo = false;         // the half turn about the vertical axis (layers only)
    bool detras = false;         // a child drawn behind its parent's own picture
    int orden = 0;               // sibling index, back to front
    Marco marco;                 // a child without its own draws in its parent's
    std::string imagen;          // fixed picture (head, hand bases); "" when dressed by items
    // How icons and cards frame the items: the left piece of a pair, or a band of heights.
    bool tarjetaIzquierda = false;
    bool tarjetaBanda = false;
    double tarjetaDesde = 0, tarjetaHasta = 0;
};

class GeometriaFigura {
public:
    // Reads and checks the file; a fault is an ErrorConfiguracion naming the file, the
    // object and the key.
    static GeometriaFigura cargar(const std::string& archivo);
    // The same from text already read; `origen` names it in the errors.
    static GeometriaFigura leer(std::string_view xml, const std::string& origen);

    // Every object the editor dresses or addresses is there, where it belongs: a layer per
    // category and hand base, their "_0" (two-layer categories) and "_1" (hands) children,
    // and the head under the body with its picture. Throws ErrorConfiguracion otherwise.
    void exigirObjetosDelEditor() const;

    // Layers and children in file order, each child right after its layer.
    const std::vector<ObjetoFigura>& objetos() const { return objetos_; }
    // The layer objects in sibling order (back to front), without their children.
    std::vector<const ObjetoFigura*> capas() const;
    // The children of one layer in sibling order.
    std::vector<const ObjetoFigura*> hijos(const std::string& padre) const;
    const ObjetoFigura* buscar(const std::string& nombre) const;
    const std::string& archivo() const { return archivo_; }

private:
    std::string archivo_;
    std::vector<ObjetoFigura> objetos_;
};

}  // namespace lirabelle
