// Tells a component that shows texts of the language tables that the language on show has
// changed. The language controller tells only its own labels of a switch; the table's
// index shows it, looked at a few times a second because finding the controller walks the
// scene. Held by TextosAnuncioCasa and TextosEnlaces, asked in their update.
#pragma once

namespace lirabelle {

class VigiaIdioma {
public:
    // Every few calls, whether the table on show is of another language than the last one
    // seen (recorded then).
    bool cambio();
    // The language whose texts were just written.
    void visto(int idioma) { idioma_ = idioma; }

private:
    static constexpr int kCuadrosEntreMiradas = 10;
    int idioma_ = -2;  // -2 before the first
    int cuadros_ = 0;
};

}  // namespace lirabelle
