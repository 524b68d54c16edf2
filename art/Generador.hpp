// The generator: draws every sheet of the catalogue in the figure's frames on worker
// threads, writes the item sheets, the icon sheets, the fixed pictures, the UI set and
// the sounds into the resource store, and the review contact sheets beside it. Owned
// by main(); the tests run it on a few sheets.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Catalogo.hpp"
#include "Figura.hpp"
#include "Lamina.hpp"
#include "Revision.hpp"

namespace lirabelle {

struct Opciones {
    std::string salida;               // the resource store
    std::string revision;             // review folder; "" for none
    std::vector<std::string> solo;    // sheets to draw; empty for everything
    int hilos = 0;                    // 0: every core
};

class Generador {
public:
    Generador(const Figura& f, const Catalogo& c, Opciones o) : figura_(f), catalogo_(c), op_(std::move(o)) {}

    // Writes everything; false when a file could not be written (the error is logged).
    bool ejecutar();

    // The pictures of one item in layer order, named by the naming rule.
    // `ampliar` multiplies the pixels per unit (sharper pictures for icons).
    std::vector<Lamina> dibujarItem(const Categoria& c, int i, bool compra, double ampliar = 1) const;
    // The fixed pictures: "cabeza", "base_mano" and "manosBASE".
    Lamina fija(const std::string& nombre) const;
    // The icon of an item: its pictures tinted and fitted into a square of `lado` pixels.
    // `ampliado`: the pictures were drawn that many times finer than on the figure.
    Lamina icono(const Categoria& c, const std::vector<Lamina>& capas, int i, bool compra, int lado = 150,
                 double ampliado = 1) const;
    // How much the icon enlarges these pictures (small items up to 4 times their size on
    // the figure), and the bounds it frames.
    double escalaIcono(const Categoria& c, const std::vector<Lamina>& capas, int lado = 150, double ampliado = 1) const;
    Marco limitesIcono(const Categoria& c, const std::vector<Lamina>& capas) const;

    static const Marco& marcoCara();    // the head close-up of the review sheets
    static const Marco& marcoCuerpo();  // the whole figure

private:
    bool hacerCategoria(const Categoria& c, bool compra);
    bool escribir(const class Hoja& h);
    void revisarFiguras();
    // The dressed default look with every tint white, as the editor resets it.
    std::map<std::string, Puesta> lookBase(std::vector<std::vector<Lamina>>& guarda) const;
    bool quiere(const std::string& hoja) const;

    const Figura& figura_;
    const Catalogo& catalogo_;
    Opciones op_;
    std::mutex mutex_;
    bool ok_ = true;
};

}  // namespace lirabelle
