/*
 * Builds the one shared catalogue on first use, with the groups added in a fixed order, and finds
 * its entries by sheet name.
 */
#include "Catalogo.hpp"

namespace lirabelle {

const Catalogo& Catalogo::completo() {
    // C++ initialises a local static once, even when several threads arrive together.
    static const Catalogo c = [] {
        Catalogo k;
        registrarCuerpo(k);
        registrarCara(k);
        registrarCabello(k);
        registrarRopa(k);
        registrarAccesorios(k);
        registrarDecoracion(k);
        return k;
    }();
    return c;
}

const Categoria* Catalogo::buscar(const std::string& hoja) const {
    for (const Categoria& c : categorias_)
        if (c.hoja == hoja) return &c;
    return nullptr;
}

}  // namespace lirabelle

namespace lirabelle {

Categoria* Catalogo::buscarEditable(const std::string& hoja) {
    for (Categoria& c : categorias_)
        if (c.hoja == hoja) return &c;
    return nullptr;
}

}  // namespace lirabelle
