/*
 * Turns path functions into fills, strokes, clips and erasures on one Cairo context. The shape
 * helpers draw nothing themselves: they return functions that append to the current path, and the
 * drawing methods start a new path, call them and then paint. A brush serves one layer, so the
 * same drawing code can run once per layer, with dibuja letting through the calls meant for it;
 * TODAS lets every call through. Colour and line width stay set on the context between calls, so
 * each method sets what it needs before painting.
 */
#include "Pincel.hpp"

#include <cmath>

namespace lirabelle {

const Tono Pincel::TINTA = Tono::hex(0x4a2a26);
const Tono Pincel::BASE = Tono::hex(0xfbf8f5);
const Tono Pincel::SOMBRA = Tono{0.42, 0.26, 0.32, 0.26};
const Tono Pincel::BRILLO = Tono{1, 1, 1, 0.75};

Pincel::Pincel(cairo_t* cr, int capa) : cr_(cr), capa_(capa) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// On layer 0 a default shape is only its flat fill. On layer 1 the same call clears the shape's
// area and adds shade, highlight and outline, and with TODAS it does the fill and the lines in one
// go. The path function runs several times, so it must give the same path each time.
void Pincel::forma(const Camino& c, const Estilo& e) {
    const int capaLinea = capa_ == TODAS ? TODAS : 1;
    const bool lineas = capa_ == TODAS || capa_ == 1;
    if (!dibuja(e.capaRelleno)) {
        // The line-art layer hides its own earlier lines under a base-layer fill.
        if (capa_ == 1 && e.capaRelleno == 0) {
            cairo_save(cr_);
            cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
            cairo_new_path(cr_);
            c(cr_);
            cairo_fill(cr_);
            cairo_restore(cr_);
        } else {
            return;
        }
    } else {
        cairo_new_path(cr_);
        c(cr_);
        fijar(e.relleno);
        cairo_fill(cr_);
    }
    if (!lineas) return;
    (void)capaLinea;

    cairo_save(cr_);
    cairo_new_path(cr_);
    c(cr_);
    cairo_clip(cr_);
    // The shade: what the shape does not cover when shifted towards the light, laid
    // twice with growing offsets so that its edge is soft.
    if (e.sombraX != 0 || e.sombraY != 0) {
        // A huge rectangle plus the shifted shape under the even-odd rule fills everything outside
        // the shifted copy, and the clip keeps the part within the shape. The default offset (5,
        // -6) moves the copy up and left, leaving shade at the lower right. The second pass moves
        // it by (8.5, -10.2). Where both overlap, two coats of alpha 0.143 add up to about 0.27.
        for (int paso = 0; paso < 2; ++paso) {
            double k = paso == 0 ? 1.0 : 1.7;
            cairo_save(cr_);
            cairo_new_path(cr_);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(cr_, -5000, -5000, 10000, 10000);
            cairo_translate(cr_, -e.sombraX * k, -e.sombraY * k);
            c(cr_);
            cairo_restore(cr_);
            // The restore above undid the fill rule and the shift but not the path, which Cairo
            // keeps outside its saved state.
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
            fijar(SOMBRA.alfa(SOMBRA.a * 0.55));
            cairo_fill(cr_);
        }
    }
    if (e.brillo > 0) {
        cairo_save(cr_);
        cairo_new_path(cr_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr_, -5000, -5000, 10000, 10000);
        // The copy now moves the other way, by (3.25, -3.8) with the default offsets, which leaves
        // a thin highlight at the upper left.
        cairo_translate(cr_, e.sombraX * 0.55 + 0.5, e.sombraY * 0.55 - 0.5);
        c(cr_);
        cairo_restore(cr_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        fijar(BRILLO.alfa(e.brillo));
        cairo_fill(cr_);
    }
    cairo_restore(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);

    // Drawn after the clip is lifted, so the line keeps its full width, half of it outside the
    // edge.
    if (e.contorno) {
        cairo_new_path(cr_);
        c(cr_);
        fijar(TINTA);
        cairo_set_line_width(cr_, e.grosor > 0 ? e.grosor : grosor_);
        cairo_stroke(cr_);
    }
}

void Pincel::pintar(const Camino& c, const Tono& t, int enCapa) {
    if (!dibuja(enCapa)) return;
    cairo_new_path(cr_);
    c(cr_);
    fijar(t);
    cairo_fill(cr_);
}

void Pincel::trazar(const Camino& c, double ancho, int enCapa, const Tono& t) {
    if (!dibuja(enCapa)) return;
    cairo_new_path(cr_);
    c(cr_);
    fijar(t);
    cairo_set_line_width(cr_, ancho);
    cairo_stroke(cr_);
}

// The layer is not tested here: f runs on every layer, and the calls inside it decide what to
// draw. Nested clips intersect, and the restore ends this one.
void Pincel::dentro(const Camino& c, const std::function<void()>& f) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    c(cr_);
    cairo_clip(cr_);
    f();
    cairo_restore(cr_);
}

void Pincel::borrar(const Camino& c, int enCapa) {
    if (!dibuja(enCapa)) return;
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr_);
    c(cr_);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// The stroke is centred on the edge, so the erased area reaches borde / 2 beyond the shape. The
// fill preserves the path because the stroke needs it again.
void Pincel::quitar(const Camino& c, double borde) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr_);
    c(cr_);
    cairo_fill_preserve(cr_);
    cairo_set_line_width(cr_, borde);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Pincel::mechon(Punto raiz, Punto punta, double ancho, double curva, int capaRelleno, Tono t) {
    double dx = punta.x - raiz.x, dy = punta.y - raiz.y;
    double len = std::hypot(dx, dy);
    if (len < 1e-6) return;
    // Unit normal to the lock, which sets the side that a positive curva bends to. For a lock from
    // (0, 0) to (0, -100) it is (1, 0), so with ancho 20 and curva 30 the root runs from (10, 0)
    // to (-10, 0) and m is (30, -50).
    double nx = -dy / len, ny = dx / len;
    Punto m{(raiz.x + punta.x) / 2 + nx * curva, (raiz.y + punta.y) / 2 + ny * curva};
    double w = ancho / 2;
    Punto a{raiz.x + nx * w, raiz.y + ny * w};
    Punto b{raiz.x - nx * w, raiz.y - ny * w};
    // Tip bends a little further than the middle, so the lock flicks.
    Punto ca{m.x + nx * w * 0.8, m.y + ny * w * 0.8};
    Punto cb{m.x - nx * w * 0.5, m.y - ny * w * 0.5};
    // The two sides without the root edge: the ink follows this open path, so no line crosses the
    // root, while fill and clip use the closed one.
    Camino lados = [=](cairo_t* cr) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, ca.x, ca.y, punta.x + nx * w * 0.3, punta.y + ny * w * 0.3, punta.x, punta.y);
        cairo_curve_to(cr, punta.x - nx * w * 0.2, punta.y - ny * w * 0.2, cb.x, cb.y, b.x, b.y);
    };
    Camino lleno = [=](cairo_t* cr) {
        lados(cr);
        cairo_close_path(cr);
    };
    Estilo e;
    e.relleno = t;
    e.capaRelleno = capaRelleno;
    e.contorno = false;
    e.sombraX = nx * 4;
    e.sombraY = ny * 4;
    e.brillo = 0;
    forma(lleno, e);
    int capaLinea = capa_ == TODAS ? TODAS : 1;
    if (dibuja(capaLinea == TODAS ? capa_ : 1)) {
        // Shine: a short translucent stroke a third of the way down the lock.
        Punto s0{raiz.x + dx * 0.22 + nx * w * 0.1, raiz.y + dy * 0.22 + ny * w * 0.1};
        Punto s1{raiz.x + dx * 0.42 + nx * (curva * 0.6 + w * 0.1), raiz.y + dy * 0.42 + ny * (curva * 0.6 + w * 0.1)};
        // The clip holds the shine inside the lock and ends before the ink, which must not be cut
        // to half its width.
        cairo_save(cr_);
        cairo_new_path(cr_);
        lleno(cr_);
        cairo_clip(cr_);
        trazar(abierta({s0, s1}), std::max(2.0, ancho * 0.16), capa_ == TODAS ? TODAS : 1, BRILLO.alfa(0.55));
        cairo_restore(cr_);
        trazar(lados, grosor_, capa_ == TODAS ? TODAS : 1, TINTA);
    }
}

void Pincel::pliegue(Punto a, Punto b, double curva) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    if (len < 1e-6) return;
    double nx = -dy / len, ny = dx / len;
    // m serves as both control points, so the fold bows only three quarters of curva at its
    // middle: 8 gives 6 units.
    Punto m{(a.x + b.x) / 2 + nx * curva, (a.y + b.y) / 2 + ny * curva};
    int en = capa_ == TODAS ? TODAS : 1;
    trazar([=](cairo_t* cr) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, m.x, m.y, m.x, m.y, b.x, b.y);
    }, grosor_ * 0.6, en, TINTA.alfa(0.8));
}

void Pincel::bandaBrillo(const Camino& c, Punto centro, double radio, double ancho) {
    int en = capa_ == TODAS ? TODAS : 1;
    if (!dibuja(en)) return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    c(cr_);
    cairo_clip(cr_);
    cairo_new_path(cr_);
    // With y upwards the arc runs from 27 to 153 degrees, over the top of the circle.
    cairo_arc(cr_, centro.x, centro.y, radio, M_PI * 0.15, M_PI * 0.85);
    fijar(BRILLO.alfa(0.5));
    cairo_set_line_width(cr_, ancho);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

// The path keeps its place when the scale is undone, so a later stroke has an even width all
// round. Neither radius may be 0, as Cairo refuses a scale that cannot be inverted.
Camino Pincel::elipse(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

Camino Pincel::rect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) {
        if (r <= 0) {
            cairo_rectangle(cr, x, y, w, h);
            return;
        }
        // Limits the radius to half the shorter side: a 40 by 10 box with r 8 gets 5, and its ends
        // become half circles.
        double rr = std::min(r, std::min(w, h) / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -M_PI / 2, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, M_PI / 2);
        cairo_arc(cr, x + rr, y + h - rr, rr, M_PI / 2, M_PI);
        cairo_arc(cr, x + rr, y + rr, rr, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
}

namespace {
void catmull(cairo_t* cr, const std::vector<Punto>& p, bool cerrada) {
    const size_t n = p.size();
    if (n < 2) return;
    // Neighbours past the ends: a closed curve wraps round, so with four points index -1 is point
    // 3, while an open one repeats its end point.
    auto at = [&](long i) -> Punto {
        if (cerrada) return p[(i % (long)n + n) % n];
        if (i < 0) return p[0];
        if (i >= (long)n) return p[n - 1];
        return p[i];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    long segs = cerrada ? (long)n : (long)n - 1;
    for (long i = 0; i < segs; ++i) {
        Punto p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each Bezier piece ends exactly on the next point. The tangent at a point is half the
        // step between its neighbours, and a control point lies a third of that away, hence the
        // division by 6.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (cerrada) cairo_close_path(cr);
}
}  // namespace

Camino Pincel::curva(const std::vector<Punto>& p) {
    // The points are captured by value, since the returned path may outlive the caller's vector.
    return [p](cairo_t* cr) { catmull(cr, p, true); };
}

Camino Pincel::abierta(const std::vector<Punto>& p) {
    return [p](cairo_t* cr) { catmull(cr, p, false); };
}

Camino Pincel::poligono(const std::vector<Punto>& p) {
    return [p](cairo_t* cr) {
        if (p.empty()) return;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, p[0].x, p[0].y);
        for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
        cairo_close_path(cr);
    };
}

// Points are flipped as c adds them, so one at x = 30 stays at -30 after the restore. The mirrored
// path also runs in the opposite direction.
Camino Pincel::espejo(const Camino& c) {
    return [c](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, -1, 1);
        c(cr);
        cairo_restore(cr);
    };
}

Camino Pincel::corazon(double cx, double cy, double s) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // Starts at the lower tip and meets the notch at cy + 0.45 * s; with s 10 around the
        // origin these are (0, -10) and (0, 4.5).
        cairo_move_to(cr, cx, cy - s);
        cairo_curve_to(cr, cx - s * 1.3, cy - s * 0.1, cx - s * 0.9, cy + s * 0.95, cx, cy + s * 0.45);
        cairo_curve_to(cr, cx + s * 0.9, cy + s * 0.95, cx + s * 1.3, cy - s * 0.1, cx, cy - s);
        cairo_close_path(cr);
    };
}

Camino Pincel::estrella(double cx, double cy, double r1, double r2, int puntas, double giro) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (int i = 0; i < puntas * 2; ++i) {
            // Corners alternate between r1 and r2, beginning with a point straight up when giro is
            // 0. Five points make ten corners, 36 degrees apart, and a positive giro turns them
            // anticlockwise.
            double a = M_PI / 2 + giro + i * M_PI / puntas;
            double r = (i % 2 == 0) ? r1 : r2;
            if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
    };
}

}  // namespace lirabelle
