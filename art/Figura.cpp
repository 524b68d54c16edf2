/*
 * Loads the figure's geometry from a file or a text through one shared check, which turns an
 * ErrorConfiguracion into an empty result and a message, and sums origins along the chain of
 * parents.
 */
#include "Figura.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"

namespace lirabelle {

template <class Leer>
std::optional<Figura> Figura::comprobada(Leer leer, std::string& error) {
    try {
        GeometriaFigura g = leer();
        g.exigirObjetosDelEditor();
        return Figura(std::move(g));
    } catch (const ErrorConfiguracion& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<Figura> Figura::cargar(const std::string& ruta, std::string& error) {
    return comprobada([&] { return GeometriaFigura::cargar(ruta); }, error);
}

std::optional<Figura> Figura::desdeTexto(const std::string& xml, std::string& error, const std::string& origen) {
    return comprobada([&] { return GeometriaFigura::leer(xml, origen); }, error);
}

Punto Figura::origen(const std::string& nombre) const {
    Punto p;
    // An unknown name gives a default Punto. The parent links must not form a cycle, or the walk
    // would not end.
    const ObjetoFigura* o = buscar(nombre);
    while (o) {
        p.x += o->x;
        p.y += o->y;
        o = o->padre.empty() ? nullptr : buscar(o->padre);
    }
    return p;
}

Marco Figura::marcoDe(const std::string& nombre) const {
    const ObjetoFigura* o = buscar(nombre);
    return o ? o->marco : Marco{};
}

}  // namespace lirabelle
