// The catalogue of everything the generator draws: one entry per picture sheet with its
// item counts, the figure object whose frame it uses, how many pictures an item has and
// the function that draws them. Each gen_*.cpp file adds the entries of its group of
// categories (registrar* below); the generator walks the result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Azar.hpp"
#include "Figura.hpp"
#include "Pincel.hpp"

namespace lirabelle {

struct Item {
    std::string hoja;
    int indice = 0;
    bool compra = false;
    Punto o;             // origin of the object it is drawn for, in the character's units
    Punto cabeza;        // the head's centre, in the same units
    uint64_t semilla = 0;
    // A fresh generator for this item: every layer makes the same design choices.
    Azar azar() const { return Azar(semilla); }
};

using DibujoItem = std::function<void(Pincel&, const Item&)>;

struct Categoria {
    std::string hoja;              // sheet name: "ojos", "manga", "manos", "mechones"
    std::string objeto;            // figure object whose frame and origin it is drawn in
    int cantidad = 0;              // items of the sheet
    int compra = 0;                // items of the locked sheet
    // Pictures of one item: 1 for single-layer parts, 2, or 3 for some hands.
    std::function<int(const Item&)> laminas;
    DibujoItem dibujo;
    Tono tinte0 = Tono::hex(0xffffff), tinte1 = Tono::hex(0xffffff);  // icon and review tints
    // Decorations are not drawn on the figure: a frame of their own and the pixels per
    // unit their sprites are stored with.
    bool enFigura = true;
    Marco marco;
    double ppuSalida = 0;          // 0: the frame's
    bool nombreSimple = false;     // sprites named S_i (text-box frames) instead of S_c_i
    bool encima = false;           // no layer of its own: the review sheets show it over the figure
};

class Catalogo {
public:
    static const Catalogo& completo();
    const std::vector<Categoria>& categorias() const { return categorias_; }
    const Categoria* buscar(const std::string& hoja) const;
    Categoria* buscarEditable(const std::string& hoja);
    void agregar(Categoria c) { categorias_.push_back(std::move(c)); }
    // The common case of the drawing files: a figure category drawn by one function.
    void agregar(std::string hoja, std::string objeto, int cantidad, int compra, DibujoItem dibujo, Tono tinte0,
                 Tono tinte1 = Tono::hex(0xffffff)) {
        Categoria c;
        c.hoja = std::move(hoja);
        c.objeto = std::move(objeto);
        c.cantidad = cantidad;
        c.compra = compra;
        c.dibujo = std::move(dibujo);
        c.tinte0 = tinte0;
        c.tinte1 = tinte1;
        agregar(std::move(c));
    }

private:
    std::vector<Categoria> categorias_;
};

// The groups of categories, one drawing file each.
void registrarCuerpo(Catalogo&);      // gen_cuerpo.cpp: bodies, hands
void registrarCara(Catalogo&);        // gen_cara.cpp: eyes, mouths, brows, blush, noses, ears, marks, pupils, masks
void registrarCabello(Catalogo&);     // gen_cabello.cpp: front and back hair, pigtails, locks, horns, wings
void registrarRopa(Catalogo&);        // gen_ropa*.cpp: clothes, sleeves, socks, shoes
void registrarAccesorios(Catalogo&);  // gen_accesorios.cpp: hats, glasses, earrings, necklaces, scarves
void registrarDecoracion(Catalogo&);  // gen_decoracion.cpp: stickers, extras, furniture, food, pets, backgrounds, floors, text boxes

// The fixed pictures of the figure (gen_cuerpo.cpp), drawn in their objects' frames.
void dibujarCabeza(Pincel& p, Punto o);
// The head's outline around its centre `o`, and the head's place and line weight on the figure.
Camino contornoCabeza(Punto o);
inline constexpr double GROSOR_CABEZA = 4.5;
// Erases what a collar, scarf or hood of item `it` drew over the head, outline included,
// so that the piece shows tucked under the chin: the head lies in front of what is worn
// at the neck.
void bajoLaBarbilla(Pincel& p, const Item& it);
// The drawing `f` followed by bajoLaBarbilla, for the tops and what is worn at the neck.
DibujoItem bajoCabeza(void (*f)(Pincel&, const Item&));
void dibujarManoDesnuda(Pincel& p, Punto o);

class Hoja;
// The UI set (gen_ui.cpp): category buttons, buttons, pack pictures, coin, gradient,
// frames, chest, trash can, logo and the skin of panels and controls.
std::vector<Hoja> generarUI();
// The tutorial's five page pictures (gen_tutorial.cpp), one sheet in page order.
std::vector<Hoja> generarTutorial();
// The desktop icon (gen_ui.cpp): carpeta/hicolor/NxN/apps/nombre.png at the usual
// sizes. False and `error` when a file cannot be written.
bool generarIconos(const std::string& carpeta, const std::string& nombre, std::string& error);
// The sounds (gen_sonido.cpp): click, reward jingle and the looping music, as WAV.
bool generarSonidos(const std::string& raiz, std::string& error);

}  // namespace lirabelle
