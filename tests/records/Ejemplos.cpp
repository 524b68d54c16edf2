/*
 * Builds the sample records that the document tests write and read back, and compares two kinds of
 * list member by member. The builders take no input and share no state, so each call gives a
 * fresh, equal value to hold against a parsed one. The comparers return a gtest AssertionResult,
 * whose failure message gives the two sizes or the first entry that differs.
 */
#include "Ejemplos.hpp"

#include "records/ObjetoDragableLetra.hpp"

namespace lirabelle::prueba {

// The name holds an ampersand, quotes and an opening angle bracket, which an XML writer has to
// escape. Edad is set to empty text, which is a present value and not the same as a member left
// unset.
Personaje personajeCompleto() {
    Personaje p("Aiko & \"Ren\" <3");
    p.X() = -120.5f;
    p.Y() = 0.1f;
    p.Edad() = "";
    // The blanks at both ends belong to the value; a reader that trims texts fails the comparison.
    p.Disgustos() = "  lunes  ";
    p.Resumen() = "línea uno\nlínea dos, 日本語";
    p.Elementos().emplace();
    p.Elementos()->push_back(Elemento("cabelloFrenteCompra_12",
                                      std::vector<Color>{{1.0f, 0.5f, 0.25f, 1.0f}, {0, 0, 0, 0}},
                                      "cabelloFrente", true, {1e-5f, -0.0f, 806.0f}));
    p.Elementos()->push_back(Elemento("mascara", std::vector<Color>{}, "lentes", false, {}));
    Elemento boca(std::nullopt, "boca", false);
    boca.Posicion().y = 831.5f;
    p.Elementos()->push_back(boca);
    // A null entry next to an empty one: the two must stay distinct inside a list.
    p.OrdenPartes() = std::vector<TextoOpcional>{"cuerpo", std::nullopt, "", "ojos"};
    return p;
}

Personaje personajeSinPartes() {
    Personaje p("Mika");
    p.X() = 3;
    p.Y() = 4;
    // Present but without entries, so it is written as an empty element, whereas the unset
    // OrdenPartes is left out.
    p.Elementos().emplace();
    return p;
}

std::vector<ItemIndividual> items() {
    ItemIndividual limites;
    limites.Indice() = INT32_MIN;
    limites.Precio() = INT32_MAX;
    limites.Disponible() = true;
    return {ItemIndividual(7, "ojosCompra_7", "ojos", 150, false, true), limites};
}

// The price 0.1 + 0.2 is the double 0.30000000000000004, which needs all seventeen digits to read
// back exactly.
std::vector<Paquete> paquetes() {
    return {Paquete("paquete_navidad_free", false, 0.99,
                    std::vector<TextoOpcional>{"ojosCompra_1", std::nullopt, "bocaCompra_12"}, 4,
                    "Navidad\n "),
            Paquete("paquete_todo", true, 0.1 + 0.2)};
}

ListaDragables dragables() {
    return {std::make_shared<ObjetoDragable>(-35.25f, 210.0f, "gato_3"),
            std::make_shared<ObjetoDragableLetra>(540.0f, 960.5f, "TextoDrag(Clone)", "cuadro_2",
                                                  "¡Hola!")};
}

::testing::AssertionResult mismosItems(const std::vector<ItemIndividual>& a,
                                       const std::vector<ItemIndividual>& b) {
    // Compared first, so that indexing b with a's positions stays in range.
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << a.size() << " items against " << b.size();
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const ItemIndividual &x = a[i], &y = b[i];
        if (x.Indice() != y.Indice() || x.Nombre() != y.Nombre() || x.Categoria() != y.Categoria() ||
            x.Precio() != y.Precio() || x.Disponible() != y.Disponible() || x.PorAd() != y.PorAd()) {
            return ::testing::AssertionFailure() << "item " << i << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult mismosDragables(const ListaDragables& a, const ListaDragables& b) {
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << a.size() << " entries against " << b.size();
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Two nulls count as equal, one null does not. Past this block both pointers can be
        // dereferenced.
        if (!a[i] || !b[i]) {
            if (a[i] || b[i]) return ::testing::AssertionFailure() << "entry " << i << ": one is null";
            continue;
        }
        // Null for a plain ObjetoDragable. Without this check, a text box read back as its base
        // class would pass on equal base members.
        const auto* la = dynamic_cast<const ObjetoDragableLetra*>(a[i].get());
        const auto* lb = dynamic_cast<const ObjetoDragableLetra*>(b[i].get());
        if ((la == nullptr) != (lb == nullptr)) {
            return ::testing::AssertionFailure() << "entry " << i << ": sticker against text box";
        }
        if (a[i]->X() != b[i]->X() || a[i]->Y() != b[i]->Y() || a[i]->Name() != b[i]->Name()) {
            return ::testing::AssertionFailure() << "entry " << i << ": base members differ";
        }
        // When la is set, lb is too, because the check above returned if just one of them was
        // null.
        if (la && (la->TipoCuadro() != lb->TipoCuadro() || la->Texto() != lb->Texto())) {
            return ::testing::AssertionFailure() << "entry " << i << ": text box members differ";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace lirabelle::prueba
