// The application's icon for the desktop: a dress on a hanger over the rounded tile of the
// UI skin, with a heart and sparkles, drawn in the house style at every hicolor size. It
// is written outside the resource store (the desktop shows it, the game never loads it).
#include <filesystem>

#include "Catalogo.hpp"
#include "Hoja.hpp"

namespace lirabelle {

namespace {

constexpr double LADO = 512;  // the drawing's own units; every size is this one scaled

Pincel::Estilo relleno(Tono t, double g) {
    Pincel::Estilo e;
    e.relleno = t;
    e.grosor = g;
    e.sombraX = 0;
    e.sombraY = -10;
    e.brillo = 0.5;
    return e;
}

void dibujarIcono(Pincel& p) {
    const Tono crema = Tono::hex(0xfff7f1), rosa = Tono::hex(0xffb7cf), lila = Tono::hex(0xc9b6ff),
               oro = Tono::hex(0xf6d77a), fresa = Tono::hex(0xff8fb1);
    // The tile: the skin's panel, a pink border around cream.
    p.forma(Pincel::rect(-236, -236, 472, 472, 104), relleno(rosa, 12));
    p.forma(Pincel::rect(-200, -200, 400, 400, 76), relleno(crema, 8));
    // The hanger.
    p.trazar(Pincel::abierta({{-16, 150}, {-20, 178}, {0, 196}, {20, 178}, {0, 150}}), 12, Pincel::TODAS);
    p.forma(Pincel::poligono({{0, 156}, {128, 96}, {-128, 96}}), relleno(Tono::hex(0xe8a874), 8));
    // The dress: a fitted bodice and a flared skirt with a scalloped hem.
    p.forma(Pincel::curva({{-150, -170}, {-60, -190}, {0, -176}, {60, -190}, {150, -170}, {56, 20}, {-56, 20}}),
            relleno(lila, 10));
    p.forma(Pincel::poligono({{-70, 104}, {-36, 120}, {0, 96}, {36, 120}, {70, 104}, {58, 20}, {-58, 20}}),
            relleno(lila, 10));
    p.forma(Pincel::rect(-62, 4, 124, 30, 12), relleno(rosa, 8));
    p.forma(Pincel::corazon(0, 60, 32), relleno(fresa, 8));
    for (double x : {-80.0, 0.0, 80.0}) p.forma(Pincel::circulo(x, -130, 12), relleno(crema, 6));
    // Sparkles.
    p.forma(Pincel::estrella(-148, 120, 34, 12, 4), relleno(oro, 7));
    p.forma(Pincel::estrella(150, 40, 26, 9, 4), relleno(oro, 6));
    p.forma(Pincel::estrella(-150, -40, 20, 7, 4), relleno(oro, 5));
}

}  // namespace

bool generarIconos(const std::string& carpeta, const std::string& nombre, std::string& error) {
    for (int lado : {32, 48, 64, 128, 256, 512}) {
        Lamina l = Lamina::lienzo(nombre, lado, lado, [lado](cairo_t* cr) {
            const double escala = lado / LADO;
            cairo_scale(cr, escala, escala);
            cairo_translate(cr, LADO / 2, LADO / 2);
            cairo_scale(cr, 1, -1);
            Pincel p(cr, Pincel::TODAS);
            dibujarIcono(p);
        });
        const std::string tam = std::to_string(lado) + "x" + std::to_string(lado);
        const std::filesystem::path dir = std::filesystem::path(carpeta) / "hicolor" / tam / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            error = dir.string() + ": cannot be created";
            return false;
        }
        if (!Hoja::escribirPng((dir / (nombre + ".png")).string(), l.ancho, l.alto, l.px, error)) return false;
    }
    return true;
}

}  // namespace lirabelle
