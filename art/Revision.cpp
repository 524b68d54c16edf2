/*
 * Dresses a figure in item pictures and draws it. vestir notes in the caller's map which picture
 * and tint each named object shows; componer then walks the figure's layers and their children and
 * passes each to dibujarObjeto, which looks it up in that map and skips it if there is no entry.
 * The map points at the pictures instead of holding them, so they must outlive it. contacto stands
 * apart and only lays finished pictures out in a grid.
 */
#include "Revision.hpp"

#include <algorithm>
#include <cmath>

#include "editor/partes/ListasCategorias.hpp"

namespace lirabelle {

void Revision::vestir(std::map<std::string, Puesta>& v, const std::string& c, const std::vector<Lamina>& capas,
                      const std::vector<Tono>& t) {
    // Tints go by object, not by picture: t[0] belongs to the layer object whichever picture it
    // shows. A short list is filled up with the default Tono.
    auto tinte = [&](size_t i) { return i < t.size() ? t[i] : Tono{}; };
    // A missing picture removes the entry, so nothing from an item worn earlier stays on that
    // object.
    auto poner = [&](const std::string& obj, const Lamina* l, Tono k) {
        if (l) v[obj] = Puesta{l, k};
        else v.erase(obj);
    };
    const Lamina* l0 = capas.size() > 0 ? &capas[0] : nullptr;
    const Lamina* l1 = capas.size() > 1 ? &capas[1] : nullptr;
    const Lamina* l2 = capas.size() > 2 ? &capas[2] : nullptr;
    if (ListasCategorias::esCon1(c)) {
        poner(c, l0, tinte(0));
    } else if (ListasCategorias::esMano(c)) {
        // The last picture goes on the layer object and the earlier ones on its children: with
        // two, capas[1] goes on `c`, capas[0] on "_0", and "_1" is cleared.
        if (!l1) {
            poner(c, l0, tinte(0)), poner(c + "_0", nullptr, {}), poner(c + "_1", nullptr, {});
        } else if (!l2) {
            poner(c, l1, tinte(0)), poner(c + "_0", l0, tinte(1)), poner(c + "_1", nullptr, {});
        } else {
            poner(c, l2, tinte(0)), poner(c + "_0", l0, tinte(1)), poner(c + "_1", l1, tinte(2));
        }
    } else {
        // With a single picture `c` is cleared, and capas[0] shows on "_0" with t[1], not t[0].
        poner(c, l1, tinte(0));
        poner(c + "_0", l0, tinte(1));
    }
}

void Revision::dibujarObjeto(cairo_t* cr, const ObjetoFigura& o, const std::map<std::string, Puesta>& v) const {
    auto it = v.find(o.nombre);
    if (it == v.end() || !it->second.lamina) return;
    Lamina t = it->second.lamina->tenida(it->second.tinte);
    Punto p = figura_.origen(o.nombre);
    bool espejo = o.espejo;
    if (!o.padre.empty()) {
        const ObjetoFigura* padre = figura_.buscar(o.padre);
        // A mirrored child of a mirrored parent comes out unmirrored.
        if (padre && padre->espejo) espejo = !espejo;
    }
    cairo_surface_t* s = t.superficie();
    cairo_save(cr);
    // A mirrored child turns about its parent's origin, which for "_0"/"_1" is its own.
    cairo_translate(cr, p.x, p.y);
    if (espejo) cairo_scale(cr, -1, 1);
    cairo_scale(cr, 1 / t.ppu, -1 / t.ppu);
    // pivoteY counts from the bottom edge but cairo's rows from the top: with alto 100 and pivoteY
    // 30, the pivot is on row 70.
    cairo_translate(cr, -t.pivoteX, -(t.alto - t.pivoteY));
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

Lamina Revision::componer(const std::map<std::string, Puesta>& v, const Marco& r, int w, int h) const {
    return Lamina::lienzo("figura", w, h, [&](cairo_t* cr) {
        // Units grow upwards and pixels downwards, hence the minus; the corner (x0, y1) lands on
        // pixel (0, 0).
        cairo_scale(cr, w / r.ancho(), -h / r.alto());
        cairo_translate(cr, -r.x0, -r.y1);
        for (const ObjetoFigura* capa : figura_.capas()) {
            auto hijos = figura_.hijos(capa->nombre);
            // Later paint covers earlier, so children marked `detras` must come before their layer
            // and the others after it.
            for (const ObjetoFigura* h0 : hijos)
                if (h0->detras) dibujarObjeto(cr, *h0, v);
            dibujarObjeto(cr, *capa, v);
            for (const ObjetoFigura* h1 : hijos)
                if (!h1->detras) dibujarObjeto(cr, *h1, v);
        }
    });
}

Lamina Revision::contacto(const std::vector<Lamina>& celdas, const std::vector<std::string>& titulos, int columnas,
                          const std::string& encabezado) {
    int cw = 1, ch = 1;
    for (const Lamina& c : celdas) cw = std::max(cw, c.ancho), ch = std::max(ch, c.alto);
    const int pie = 22, cab = 40, margen = 8;
    int n = static_cast<int>(celdas.size());
    // Stays at 1 or more even with no cells, because the row count divides by it and rounds up: 7
    // cells in 3 columns give (7 + 2) / 3 = 3 rows.
    columnas = std::max(1, std::min(columnas, std::max(1, n)));
    int filas = (n + columnas - 1) / columnas;
    int W = columnas * (cw + margen) + margen, H = cab + filas * (ch + pie + margen) + margen;
    return Lamina::lienzo("revision", W, H, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.96, 0.94, 0.97);
        cairo_paint(cr);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 22);
        cairo_set_source_rgb(cr, 0.29, 0.16, 0.15);
        cairo_move_to(cr, margen, 28);
        cairo_show_text(cr, encabezado.c_str());
        cairo_set_font_size(cr, 14);
        for (int i = 0; i < n; ++i) {
            int x = margen + (i % columnas) * (cw + margen), y = cab + (i / columnas) * (ch + pie + margen);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, x, y, cw, ch);
            cairo_fill(cr);
            Lamina c = celdas[i];
            cairo_surface_t* s = c.superficie();
            cairo_set_source_surface(cr, s, x + (cw - c.ancho) / 2, y + (ch - c.alto) / 2);
            cairo_paint(cr);
            cairo_surface_destroy(s);
            cairo_set_source_rgb(cr, 0.29, 0.16, 0.15);
            cairo_move_to(cr, x + 4, y + ch + 16);
            if (i < static_cast<int>(titulos.size())) cairo_show_text(cr, titulos[i].c_str());
        }
    });
}

}  // namespace lirabelle
