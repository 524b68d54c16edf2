// The figure geometry as the generator draws with it: the checked geometry of the
// character template "Personaje" (read by the game's own loader of data/figura.xml) with
// the origins and frames the drawing needs. The generator owns one while it draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Pincel.hpp"
#include "editor/partes/GeometriaFigura.hpp"

namespace lirabelle {

class Figura {
public:
    Figura() = default;  // no object at all
    // Reads and validates the file, and checks that every object the editor addresses is
    // there; on failure returns nothing and sets `error` to a sentence naming the file,
    // the object and the key at fault.
    static std::optional<Figura> cargar(const std::string& ruta, std::string& error);
    static std::optional<Figura> desdeTexto(const std::string& xml, std::string& error,
                                            const std::string& origen = "figura.xml");

    // The layer objects in sibling order (back to front), without their children.
    std::vector<const ObjetoFigura*> capas() const { return geometria_.capas(); }
    // The children of one object in sibling order.
    std::vector<const ObjetoFigura*> hijos(const std::string& padre) const { return geometria_.hijos(padre); }
    const ObjetoFigura* buscar(const std::string& nombre) const { return geometria_.buscar(nombre); }
    // The object's origin in the character's units (parents' positions added).
    Punto origen(const std::string& nombre) const;
    // The frame its pictures are drawn in: its own, or its parent's for "_0"/"_1" children.
    Marco marcoDe(const std::string& nombre) const;
    const std::vector<ObjetoFigura>& objetos() const { return geometria_.objetos(); }

private:
    explicit Figura(GeometriaFigura g) : geometria_(std::move(g)) {}
    template <class Leer>
    static std::optional<Figura> comprobada(Leer leer, std::string& error);
    GeometriaFigura geometria_;
};

}  // namespace lirabelle
