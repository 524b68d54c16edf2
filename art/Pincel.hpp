// The house drawing toolkit: outlined shapes in dark-brown ink of even weight, a flat
// fill with one soft shade and one highlight, hair locks, eyes and fabric folds.
// Owned by one item's drawing code for the time it draws one picture layer; every
// gen_*.cpp draws through it. Coordinates are figure units, y upwards.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

namespace lirabelle {

struct Punto {
    double x = 0;
    double y = 0;
};

struct Tono {
    double r = 1, g = 1, b = 1, a = 1;
    Tono mezcla(const Tono& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Tono alfa(double na) const { return {r, g, b, na}; }
    static Tono hex(unsigned v, double a = 1) {
        return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, a};
    }
};

// Appends a path to the current path of a cairo context.
using Camino = std::function<void(cairo_t*)>;

class Pincel {
public:
    // capa: the picture layer being drawn: 0 (colourable base), 1 (line art, shading,
    // details) or TODAS for a single-layer part that holds everything in one picture.
    static constexpr int TODAS = -1;
    Pincel(cairo_t* cr, int capa);

    static const Tono TINTA;      // outline ink
    static const Tono BASE;       // light neutral base that tints multiply into
    static const Tono SOMBRA;     // the soft shade, translucent
    static const Tono BRILLO;     // the highlight, translucent white

    int capa() const { return capa_; }
    cairo_t* cr() const { return cr_; }
    double grosor() const { return grosor_; }
    void setGrosor(double g) { grosor_ = g; }

    // A colourable shape: fill on layer `capaRelleno`, then its shade and highlight and
    // its outline on the layer above it (or all in one for single-layer parts). On the
    // line-art layer the fill erases what lies beneath, so later shapes hide earlier lines.
    struct Estilo {
        Tono relleno = BASE;
        int capaRelleno = 0;
        double sombraX = 5, sombraY = -6;   // offset of the lit copy that leaves the shade
        double brillo = 0.35;               // highlight strength, 0 for none
        bool contorno = true;
        double grosor = 0;                  // 0: the brush's weight
    };
    void forma(const Camino& c, const Estilo& e);
    void forma(const Camino& c) { forma(c, Estilo{}); }
    void formaEn(const Camino& c, int capaRelleno, Tono t = BASE) {
        Estilo e;
        e.relleno = t;
        e.capaRelleno = capaRelleno;
        forma(c, e);
    }

    // A flat fill of own colour on one layer, no outline (patterns, cheeks, gems).
    void pintar(const Camino& c, const Tono& t, int enCapa);
    // An open stroke on one layer (folds, lashes, stitching); ink by default.
    void trazar(const Camino& c, double ancho, int enCapa, const Tono& t = TINTA);
    void linea(const Camino& c, double ancho = 0) { trazar(c, ancho > 0 ? ancho : grosor_, 1, TINTA); }
    // Runs `f` with drawing clipped to the inside of `c` (stripes and patterns on a shape).
    void dentro(const Camino& c, const std::function<void()>& f);
    // Erases on the current picture what lies inside the path (cut-outs).
    void borrar(const Camino& c, int enCapa);
    // Erases, on whatever layer is being drawn, the inside of `c` and a band `borde` wide
    // along its edge.
    void quitar(const Camino& c, double borde);

    // A lock of hair from root to tip, bending by `curva` (units sideways at the middle),
    // `ancho` wide at the root; drawn as a colourable shape with a shine band.
    void mechon(Punto raiz, Punto punta, double ancho, double curva, int capaRelleno = 0,
                Tono t = BASE);
    // A fabric fold: a short ink stroke tapering at both ends.
    void pliegue(Punto a, Punto b, double curva);
    // A shine band across a region (hair): a translucent white arc strip, clipped to `c`.
    void bandaBrillo(const Camino& c, Punto centro, double radio, double ancho);

    // Shapes.
    static Camino elipse(double cx, double cy, double rx, double ry);
    static Camino circulo(double cx, double cy, double r) { return elipse(cx, cy, r, r); }
    static Camino rect(double x, double y, double w, double h, double radio = 0);
    // A smooth closed curve through the points (Catmull-Rom).
    static Camino curva(const std::vector<Punto>& p);
    // A smooth open curve through the points.
    static Camino abierta(const std::vector<Punto>& p);
    static Camino poligono(const std::vector<Punto>& p);
    // Mirror copies (about x = 0) of a path, for symmetric parts.
    static Camino espejo(const Camino& c);
    static Camino ambos(const Camino& c) {
        return [c](cairo_t* cr) { c(cr); espejo(c)(cr); };
    }
    static Camino corazon(double cx, double cy, double s);
    static Camino estrella(double cx, double cy, double r1, double r2, int puntas, double giro = 0);

private:
    bool dibuja(int enCapa) const { return capa_ == TODAS || capa_ == enCapa; }
    void fijar(const Tono& t) { cairo_set_source_rgba(cr_, t.r, t.g, t.b, t.a); }

    cairo_t* cr_;
    int capa_;
    double grosor_ = 4.0;
};

}  // namespace lirabelle
