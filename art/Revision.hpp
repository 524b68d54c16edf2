// The review compositor: dresses the figure from item pictures the way the editor
// places them (layer 0 on the "_0" child, layer 1 on the layer object, the hands' three
// pictures), tints them, and draws it in sibling order. The generator uses it for the
// review contact sheets, which are never part of the store.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Figura.hpp"
#include "Lamina.hpp"

namespace lirabelle {

struct Puesta {
    const Lamina* lamina = nullptr;
    Tono tinte;
};

class Revision {
public:
    explicit Revision(const Figura& f) : figura_(f) {}

    // Shows an item's pictures on the objects of category `c` (a layer object name),
    // by the editor's placement table; `tintes` are the tints of the layer object and
    // its "_0" and "_1" children, in that order.
    static void vestir(std::map<std::string, Puesta>& v, const std::string& c, const std::vector<Lamina>& capas,
                       const std::vector<Tono>& tintes);

    // Draws the dressed figure: `region` (character units) onto w x h pixels.
    Lamina componer(const std::map<std::string, Puesta>& v, const Marco& region, int w, int h) const;

    // Pastes cells into a grid with a caption under each.
    static Lamina contacto(const std::vector<Lamina>& celdas, const std::vector<std::string>& titulos, int columnas,
                           const std::string& encabezado);

private:
    void dibujarObjeto(cairo_t* cr, const ObjetoFigura& o, const std::map<std::string, Puesta>& v) const;
    const Figura& figura_;
};

}  // namespace lirabelle
