/*
 * Draws the catalogue's items into picture sheets, makes an icon of each and, when a review folder
 * is set, composes pictures of them worn on the figure. ejecutar builds a list of independent jobs
 * and a pool of threads works through it; a category job draws an item's layers, writes them, then
 * scales them into an icon. The jobs read the same catalogue, figure and options, and ok_ is
 * written under mutex_. The dressed looks are maps that point at layers kept in vectors named
 * guarda, so those vectors must outlive the maps.
 */
#include "Generador.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <list>
#include <thread>

#include "Hoja.hpp"
#include "Nombres.hpp"
#include "Revision.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/Log.hpp"

namespace lirabelle {

namespace {

// The skin tones and all-purpose colours of the editor's palette, for the review figures.
const Tono PIEL[] = {Tono::hex(0xFDEDDF), Tono::hex(0xF4AE8A), Tono::hex(0xE1A2A2),
                     Tono::hex(0x9C7959), Tono::hex(0x75574D), Tono::hex(0xFFC3AE)};
const Tono COLORES[] = {Tono::hex(0xA7DFF9), Tono::hex(0xA7F9DA), Tono::hex(0x71FF55), Tono::hex(0xD67787),
                        Tono::hex(0xED145F), Tono::hex(0xFE46F9), Tono::hex(0xFFDD35), Tono::hex(0xFFAC35),
                        Tono::hex(0xFF5635), Tono::hex(0xFF96F4), Tono::hex(0xC696FF), Tono::hex(0x96A9FF),
                        Tono::hex(0xFFFFFF), Tono::hex(0xF4FCDD)};

// The back hair that covers most of the back: very long, flaring out to the tips.
constexpr int PELO_LARGO = 20;

// The second object that the review dresses with the same layers, so that a pair shows on both
// sides. Callers take the empty string to mean that there is none.
std::string gemelo(const std::string& objeto) {
    if (objeto == "mangaI") return "mangaD";
    if (objeto == "manoI") return "manoD";
    return "";
}

// Chooses between the close-up frame and the whole-body frame of the review cells. collar, gorro
// and cuernos are in the list but excluded afterwards, so they are shown on the whole body.
bool esCara(const std::string& hoja) {
    static const std::string cara = "blush_lentes_ojos_boca_cejas_gorro_collar_aretes_orejas_cuernos_nariz_sellos_pupila_mascara";
    return ListasCategorias::contiene(cara, hoja) && hoja != "collar" && hoja != "gorro" && hoja != "cuernos";
}

// Tints of the layer object and its "_0" and "_1" children for an item of c.
std::vector<Tono> tintesDe(const Categoria& c, size_t capas) {
    Tono blanco;
    if (capas == 1) return {c.tinte0};
    if (capas == 3) return {blanco, c.tinte0, c.tinte1};
    return {c.tinte1, c.tinte0};
}

}  // namespace

const Marco& Generador::marcoCara() {
    static const Marco m{-250, 560, 250, 1080, 1};
    return m;
}

const Marco& Generador::marcoCuerpo() {
    static const Marco m{-480, -170, 480, 1230, 1};  // wide enough for the wings
    return m;
}

// An empty op_.solo is no filter at all. Otherwise the name must equal an entry exactly; ejecutar
// also asks for fijas, ui and sonidos, which stand for whole jobs.
bool Generador::quiere(const std::string& hoja) const {
    return op_.solo.empty() || std::find(op_.solo.begin(), op_.solo.end(), hoja) != op_.solo.end();
}

// Runs the entry's drawing function for each layer with the same Item, so the layers agree on the
// design. The design hangs on sheet, index and lock alone, so a second call with a larger ampliar
// gives the same item with more pixels.
std::vector<Lamina> Generador::dibujarItem(const Categoria& c, int i, bool compra, double ampliar) const {
    Item it;
    it.hoja = c.hoja;
    it.indice = i;
    it.compra = compra;
    it.o = c.enFigura ? figura_.origen(c.objeto) : Punto{};
    if (figura_.buscar("cabeza")) it.cabeza = figura_.origen("cabeza");
    // Doubling the index leaves the lowest bit for the lock, so no two items of a sheet share a
    // seed: free item 3 passes 6, locked item 3 passes 7 and free item 4 passes 8.
    it.semilla = Azar::semilla(c.hoja, static_cast<uint64_t>(i) * 2 + (compra ? 1 : 0));
    Marco m = c.enFigura ? figura_.marcoDe(c.objeto) : c.marco;
    m.ppu *= ampliar;
    // The entry's own function decides the number of pictures. Without one, sheets for which
    // esCon1 holds have one picture and the rest have two.
    int n = c.laminas ? c.laminas(it) : (ListasCategorias::esCon1(c.hoja) ? 1 : 2);
    std::vector<Lamina> v;
    for (int k = 0; k < n; ++k) {
        std::string nombre = c.nombreSimple ? c.hoja + "_" + std::to_string(i) : Nombres::sprite(c.hoja, i, compra, k);
        Lamina l = Lamina::enMarco(nombre, m, it.o, n == 1 ? Pincel::TODAS : k,
                                   [&](Pincel& p) { c.dibujo(p, it); });
        // Set after drawing, so it changes the scale recorded with the sprite and not its pixels.
        if (c.ppuSalida > 0) l.ppu = c.ppuSalida;
        v.push_back(std::move(l));
    }
    return v;
}

// Any name but cabeza gives the bare hand in manoI's frame, so base_mano and manosBASE are one
// drawing under two names. The figure must contain cabeza, because its frame is read without a
// test.
Lamina Generador::fija(const std::string& nombre) const {
    if (nombre == "cabeza") {
        const ObjetoFigura* o = figura_.buscar("cabeza");
        return Lamina::enMarco("cabeza", o->marco, figura_.origen("cabeza"), Pincel::TODAS,
                               [&](Pincel& p) { dibujarCabeza(p, figura_.origen("cabeza")); });
    }
    Punto o = figura_.origen("manoI");
    return Lamina::enMarco(nombre, figura_.marcoDe("manoI"), o, Pincel::TODAS,
                           [&](Pincel& p) { dibujarManoDesnuda(p, o); });
}

// The factor that fits the item's bounds into the icon. With lado 150 the box is 138 pixels:
// bounds of 276 by 100 give 0.5, while 20 by 20 would give 6.9 and is held at 4. ampliado is the
// enlargement the layers were already drawn with and is taken off the limit: drawn four times
// larger, the same item measures 80 by 80 and gets 1, the same size in the icon.
double Generador::escalaIcono(const Categoria& c, const std::vector<Lamina>& capas, int lado, double ampliado) const {
    Marco b = limitesIcono(c, capas);
    // A nose sits on a patch of skin, a little over half the icon.
    const double caja = c.hoja == "nariz" ? lado * 0.55 : lado - 12;
    // Small items are enlarged up to four times their size on the figure.
    return std::min({caja / std::max(1.0, b.x1 - b.x0), caja / std::max(1.0, b.y1 - b.y0), 4.0 / ampliado});
}

Marco Generador::limitesIcono(const Categoria& c, const std::vector<Lamina>& capas) const {
    // The opaque bounds of the layers around their common pivot, in pixels. Pairs worn
    // far apart on both sides (earrings, ears, cheek marks, brows, blush) are framed by their left piece alone, so
    // that a small item fills the icon instead of two dots at its edges.
    const ObjetoFigura* enFigura = c.enFigura ? figura_.buscar(c.objeto) : nullptr;
    // A single pixel that is not fully transparent within 20 columns of the pivot clears unLado,
    // which also stops the search through the remaining rows and layers.
    bool unLado = enFigura && enFigura->tarjetaIzquierda;
    // Only when the middle is empty: a mark worn in the middle of the face keeps its whole.
    for (const Lamina& l : capas)
        for (int y = 0; y < l.alto && unLado; ++y)
            for (int x = std::max(0, static_cast<int>(l.pivoteX) - 20); x < std::min(l.ancho, static_cast<int>(l.pivoteX) + 20); ++x)
                if ((l.px[static_cast<size_t>(y) * l.ancho + x] >> 24) != 0) unLado = false;
    // The bounds start inverted, so izq > der means that no pixel has been counted yet. With
    // unLado, pass 0 counts only pixels wholly left of the pivot; if it finds none, pass 1 counts
    // both sides. Without unLado the loop starts at pass 1.
    double izq = 1e9, der = -1e9, aba = 1e9, arr = -1e9;
    for (int pasada = unLado ? 0 : 1; pasada < 2 && izq > der; ++pasada)
        for (const Lamina& l : capas)
            for (int y = 0; y < l.alto; ++y)
                for (int x = 0; x < l.ancho; ++x) {
                    if ((l.px[static_cast<size_t>(y) * l.ancho + x] >> 24) == 0) continue;
                    // Rows are counted from the top but the pivot from the bottom. In a layer 100
                    // pixels high with pivoteY 40, row 0 has v = 99 - 40 = 59 and its upper edge
                    // is at 60.
                    const double u = x - l.pivoteX, v = (l.alto - 1 - y) - l.pivoteY;
                    if (pasada == 0 && u + 1 > 0) continue;
                    izq = std::min(izq, u), der = std::max(der, u + 1), aba = std::min(aba, v), arr = std::max(arr, v + 1);
                }
    // A drawing with no visible pixel gets a small box around the pivot, so the callers still have
    // a size to divide by.
    if (izq > der) return Marco{-1, -1, 1, 1, 1};
    if (enFigura && enFigura->tarjetaBanda) {
        // Items that differ in one band (the bodies in the torso, arms and hips) are shown
        // from that band alone, where one can be told from another.
        const double ppu = capas.empty() ? 1 : capas.front().ppu;
        // The band is given in the character's units and the bounds are in pixels, hence the
        // factor: 200 to 500 at 2 pixels per unit clips to 400 to 1000. The left and right bounds
        // still come from the whole item.
        aba = std::max(aba, enFigura->tarjetaDesde * ppu), arr = std::min(arr, enFigura->tarjetaHasta * ppu);
    }
    return Marco{izq, aba, der, arr, 1};
}

Lamina Generador::icono(const Categoria& c, const std::vector<Lamina>& capas, int i, bool compra, int lado,
                        double ampliado) const {
    const Marco b = limitesIcono(c, capas);
    const double izq = b.x0, aba = b.y0;
    const double w = std::max(1.0, b.x1 - b.x0), h = std::max(1.0, b.y1 - b.y0);
    const double s = escalaIcono(c, capas, lado, ampliado);
    // Painting order, bottom first: of three layers, the last lies between the other two. A single
    // layer needs a list of its own, because the default one also names layer 1.
    std::vector<size_t> orden = capas.size() == 3 ? std::vector<size_t>{0, 2, 1} : std::vector<size_t>{0, 1};
    if (capas.size() == 1) orden = {0};
    Lamina ic = Lamina::lienzo(Nombres::icono(c.hoja, i, compra), lado, lado, [&](cairo_t* cr) {
        // The patch is painted before the transforms below, so its radius is in icon pixels: 63
        // for a lado of 150. The nose's box of 82.5 pixels fits inside that circle, corners
        // included.
        if (c.hoja == "nariz") {
            // A nose is a stroke or two: on a patch of skin it reads as a nose, not a letter.
            cairo_arc(cr, lado / 2.0, lado / 2.0, lado * 0.42, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, PIEL[0].r, PIEL[0].g, PIEL[0].b, 1);
            cairo_fill(cr);
        }
        // Cairo applies these to the drawing in reverse: the centre of the bounds moves to the
        // origin, is scaled there, and then moves to the middle of the icon. The vertical shift is
        // positive because the bounds count upwards and cairo's y grows downwards.
        cairo_translate(cr, lado / 2.0, lado / 2.0);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -(izq + w / 2), (aba + h / 2));
        for (size_t k : orden) {
            Tono t = k == 0 ? c.tinte0 : (k == 1 ? c.tinte1 : Tono{});
            if (capas.size() == 1) t = c.tinte0;
            Lamina l = capas[k].tenida(t);
            cairo_surface_t* sf = l.superficie();
            cairo_set_source_surface(cr, sf, -l.pivoteX, -(l.alto - l.pivoteY));
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_surface_destroy(sf);
        }
    });
    return ic;
}

// Called from several threads at once. The file is written outside the lock, so sheets do not wait
// for each other; a failure takes mutex_ to log and to clear ok_, which ejecutar returns in the
// end.
bool Generador::escribir(const Hoja& h) {
    std::string error;
    if (h.escribir(op_.salida, error)) return true;
    std::lock_guard<std::mutex> g(mutex_);
    Log::error("art: " + error);
    ok_ = false;
    return false;
}

// Dresses the default look that the review cells start from. The map points at layers inside
// guarda, so the caller must keep guarda, and leave its inner vectors alone, for as long as it
// uses the map or a copy of it.
std::map<std::string, Puesta> Generador::lookBase(std::vector<std::vector<Lamina>>& guarda) const {
    std::map<std::string, Puesta> v;
    // Reserving never shrinks, so the larger reserve made by revisarFiguras stands.
    guarda.reserve(64);
    guarda.push_back({fija("cabeza"), fija("base_mano"), fija("manosBASE")});
    const auto& fijas = guarda.back();
    v["cabeza"] = {&fijas[0], {}};
    v["base_manoI"] = {&fijas[1], {}};
    v["base_manoD"] = {&fijas[1], {}};
    v["manoI"] = {&fijas[2], {}};
    v["manoD"] = {&fijas[2], {}};
    const std::pair<const char*, int> por[] = {{"cuerpo", 0}, {"ojos", 37}, {"boca", 6}, {"nariz", 8},
                                               {"orejas", 0}, {"blush", 39}, {"cejas", 31}, {"cabelloFrente", 31}};
    for (auto [cat, i] : por) {
        const Categoria* c = catalogo_.buscar(cat);
        // An item the catalogue does not have is left out of the look: ojos 37 needs a cantidad of
        // at least 38.
        if (!c || i >= c->cantidad) continue;
        guarda.push_back(dibujarItem(*c, i, false));
        Revision::vestir(v, cat, guarda.back(), std::vector<Tono>(3, Tono{}));
    }
    return v;
}

// One job: all the free or all the locked items of a category. Its icons, review cells and guarda
// are local, so calls can run side by side. A sheet that cannot be written ends the job with
// false, while a review picture that cannot be written is only a warning.
bool Generador::hacerCategoria(const Categoria& c, bool compra) {
    const int n = compra ? c.compra : c.cantidad;
    Hoja iconos(Nombres::rutaIconos(c.hoja, compra));
    std::vector<Lamina> celdas;
    std::vector<std::string> titulos;
    std::vector<std::vector<Lamina>> guarda;
    std::map<std::string, Puesta> base;
    Revision rev(figura_);
    const bool revisar = !op_.revision.empty();
    if (revisar && c.enFigura) base = lookBase(guarda);
    if (revisar && (c.hoja == "alas" || c.hoja == "colitas")) {
        // What hangs behind the head is judged over the longest, fullest back hair.
        const Categoria* atras = catalogo_.buscar("cabelloAtras");
        // Dressed into base itself, so the hair appears in the cell of each item below.
        if (atras && atras->cantidad > PELO_LARGO) {
            guarda.push_back(dibujarItem(*atras, PELO_LARGO, false));
            Revision::vestir(base, "cabelloAtras", guarda.back(), {atras->tinte0});
        }
    }
    for (int i = 0; i < n; ++i) {
        std::vector<Lamina> capas = dibujarItem(c, i, compra);
        // A divided category gets one file per layer, numbered by k; the others keep all the
        // layers of an item in one sheet.
        if (ListasCategorias::esDividida(c.hoja)) {
            for (size_t k = 0; k < capas.size(); ++k) {
                Hoja h(Nombres::rutaItem(c.hoja, i, compra, static_cast<int>(k)));
                h.agregar(capas[k]);
                if (!escribir(h)) return false;
            }
        } else {
            Hoja h(c.nombreSimple ? "Sprites/" + c.hoja + "/" + c.hoja + "_" + std::to_string(i)
                                  : Nombres::rutaItem(c.hoja, i, compra, 0));
            for (const Lamina& l : capas) h.agregar(l);
            if (!escribir(h)) return false;
        }
        if (c.hoja == "fondo" && i == 1 && !compra) {
            // The start scene's own background, at the top of the store.
            Hoja f("fondo1");
            // A copy, because capas is still needed for the icon and the review cell.
            Lamina l = capas[0];
            l.nombre = "fondo1";
            f.agregar(std::move(l));
            if (!escribir(f)) return false;
        }
        // A small item's icon is drawn from a sharper drawing of it, not blown up.
        const double e = escalaIcono(c, capas);
        // e is the enlargement the item needs. At 2.3, f is 3: the item is redrawn with three
        // times the pixels and icono then reduces it by about 0.77. Up to 1.05 the layers already
        // drawn are good enough and are used again.
        const double f = std::ceil(e);
        Lamina ic = e > 1.05 ? icono(c, dibujarItem(c, i, compra, f), i, compra, 150, f) : icono(c, capas, i, compra);
        if (revisar) {
            titulos.push_back(Nombres::icono(c.hoja, i, compra));
            if (c.enFigura) {
                // Each item dresses its own copy of base, so nothing carries over to the next
                // cell. An item marked encima goes into an empty map instead; it is composed alone
                // and painted over the finished figure.
                std::map<std::string, Puesta> v = c.encima ? std::map<std::string, Puesta>{} : base;
                std::vector<Tono> t = tintesDe(c, capas.size());
                Revision::vestir(v, c.objeto, capas, t);
                if (!gemelo(c.objeto).empty()) Revision::vestir(v, gemelo(c.objeto), capas, t);
                bool cara = esCara(c.hoja);
                const Marco& r = cara ? marcoCara() : marcoCuerpo();
                // The height follows the frame's proportions: the face's 500 by 520 units give 260
                // by 270 pixels, the body's 960 by 1400 give 230 by 335.
                int w = cara ? 260 : 230, h = static_cast<int>(w * r.alto() / r.ancho());
                Lamina celda = rev.componer(c.encima ? base : v, r, w, h);
                if (c.encima) {
                    Lamina arriba = rev.componer(v, r, w, h);
                    cairo_surface_t* a = celda.superficie();
                    cairo_surface_t* b = arriba.superficie();
                    cairo_t* cr = cairo_create(a);
                    cairo_set_source_surface(cr, b, 0, 0);
                    cairo_paint(cr);
                    cairo_destroy(cr);
                    cairo_surface_flush(a);
                    cairo_surface_destroy(a);
                    cairo_surface_destroy(b);
                }
                celdas.push_back(std::move(celda));
            } else if (c.hoja == "fondo" || c.hoja == "piso") {
                // Scaled to a cell 240 pixels wide: a picture of 1080 by 1920 becomes 240 by 426.
                double s = 240.0 / capas[0].ancho;
                Lamina l = Lamina::lienzo("c", 240, static_cast<int>(capas[0].alto * s), [&](cairo_t* cr) {
                    Lamina t = capas[0];
                    cairo_surface_t* sf = t.superficie();
                    cairo_scale(cr, s, s);
                    cairo_set_source_surface(cr, sf, 0, 0);
                    cairo_paint(cr);
                    cairo_surface_destroy(sf);
                });
                celdas.push_back(std::move(l));
            } else {
                // Copied here, because the icon sheet takes ic by move just after.
                celdas.push_back(ic);
            }
        }
        iconos.agregar(std::move(ic));
    }
    // A category without items writes no icon sheet and still counts as done.
    if (n > 0 && !escribir(iconos)) return false;
    if (revisar && !celdas.empty()) {
        Lamina hoja = Revision::contacto(celdas, titulos, c.enFigura && !esCara(c.hoja) ? 10 : 8,
                                         c.hoja + (compra ? "Compra" : "") + " (" + std::to_string(n) + ")");
        std::string error;
        std::string archivo = op_.revision + "/" + c.hoja + (compra ? "Compra" : "") + ".png";
        if (!Hoja::escribirPng(archivo, hoja.ancho, hoja.alto, hoja.px, error)) Log::warning("art: " + error);
    }
    return true;
}

// Composes whole characters, to judge items together where hacerCategoria shows them one by one.
// Each starts from a copy of the default look, and the layers put on stay in guarda until the end,
// since the maps point at them. Files that cannot be written only give a warning.
void Generador::revisarFiguras() {
    Revision rev(figura_);
    std::vector<std::vector<Lamina>> guarda;
    guarda.reserve(2048);
    std::map<std::string, Puesta> base = lookBase(guarda);
    std::vector<Lamina> celdas;
    std::vector<std::string> titulos;
    const Marco& r = marcoCuerpo();
    auto figura = [&](const std::map<std::string, Puesta>& v) {
        return rev.componer(v, r, 340, static_cast<int>(340 * r.alto() / r.ancho()));
    };
    celdas.push_back(figura(base));
    titulos.push_back("default look");

    // The example character, with its items and tints.
    auto dar = [&](std::map<std::string, Puesta>& v, const std::string& cat, int i, const std::vector<Tono>& t) {
        // cat is the object to dress and hojaDe gives the sheet it is looked up under, as two
        // objects can share a sheet: mangaI and mangaD both take their pictures from one.
        const Categoria* c = catalogo_.buscar(ListasCategorias::hojaDe(cat));
        if (!c || i >= c->cantidad) return;
        guarda.push_back(dibujarItem(*c, i, false));
        Revision::vestir(v, cat, guarda.back(), t);
    };
    {
        std::map<std::string, Puesta> v = base;
        Tono blanco, piel = PIEL[0], amarillo = Tono::hex(0xfff9b1), rosa = Tono::hex(0xff85d0),
                     rosaClaro = Tono::hex(0xffb8e4), oro = Tono::hex(0xf7ea46), azul = Tono::hex(0x6caafd);
        dar(v, "cuerpo", 0, {piel, piel});
        dar(v, "ojos", 16, {blanco, azul});
        dar(v, "boca", 6, {blanco, rosa});
        dar(v, "orejas", 37, {rosaClaro, amarillo});
        dar(v, "cabelloFrente", 6, {amarillo});
        dar(v, "cabelloAtras", 22, {amarillo});
        dar(v, "colitas", 11, {amarillo});
        dar(v, "collar", 18, {blanco, rosaClaro});
        dar(v, "gorro", 33, {oro, rosa});
        dar(v, "camiseta", 0, {blanco, blanco});
        dar(v, "mangaD", 1, {blanco, rosa});
        dar(v, "mangaI", 1, {blanco, rosa});
        dar(v, "sellos", 32, {blanco, rosa});
        dar(v, "corset", 9, {amarillo, rosaClaro});
        dar(v, "faldaLarga", 18, {blanco, rosa});
        dar(v, "zapatos", 0, {blanco, rosa});
        // The count test matters: operator[] would otherwise add an entry without a picture for an
        // object that is not worn.
        for (const char* o : {"cabeza", "base_manoI", "base_manoD", "manoI", "manoD"})
            if (v.count(o)) v[o].tinte = piel;
        if (v.count("cuerpo_0")) v["cuerpo_0"].tinte = piel;
        celdas.push_back(figura(v));
        titulos.push_back("example character");
        // The example character alone, large enough to judge the line work.
        Lamina grande = rev.componer(v, r, 720, static_cast<int>(720 * r.alto() / r.ancho()));
        std::string error;
        if (!Hoja::escribirPng(op_.revision + "/example.png", grande.ancho, grande.alto, grande.px, error))
            Log::warning("art: " + error);
    }

    // Twenty random characters, dressed the way the random generator does it.
    Azar az(Azar::semilla("aleatorios"));
    // The seed is a fixed text, so the characters are the same on each run. Each draw from az
    // moves the sequence on, so adding, dropping or reordering one changes everything drawn after
    // it.
    for (int k = 0; k < 20; ++k) {
        std::map<std::string, Puesta> v = base;
        Tono piel = PIEL[az.entero(5)];
        auto color = [&] { return COLORES[az.entero(13)]; };
        Tono pelo = color();
        // Puts on a random item of cat with probability p and returns its index, or -1 when
        // nothing was put on. With p = 1 the toss always succeeds, since u() stays below 1. The
        // tints are arguments, so a colour is drawn for them even when the item is then left out.
        auto tal = [&](const std::string& cat, double p, std::vector<Tono> t) {
            const Categoria* c = catalogo_.buscar(ListasCategorias::hojaDe(cat));
            if (!c || c->cantidad == 0 || !az.moneda(p)) return -1;
            int i = az.entero(c->cantidad);
            dar(v, cat, i, t);
            return i;
        };
        tal("cuerpo", 1, {piel, piel});
        tal("ojos", 1, {Tono{}, color()});
        tal("boca", 1, {Tono{}, color()});
        tal("cejas", 1, {pelo});
        tal("nariz", 1, {Tono{}});
        tal("blush", 0.7, {Tono{}});
        tal("orejas", 1, {color(), pelo});
        tal("cabelloFrente", 1, {pelo});
        tal("cabelloAtras", 0.8, {pelo});
        tal("colitas", 0.3, {pelo});
        tal("cuernos", 0.15, {color()});
        tal("alas", 0.15, {color()});
        // Three in ten wear a vestido. The others wear a camiseta with a faldaCorta (0.5), a
        // faldaLarga (0.5 x 0.5 = 0.25) or a pantalon (the remaining 0.25).
        bool vestido = az.moneda(0.3);
        if (vestido) tal("vestido", 1, {Tono{}, color()});
        else {
            tal("camiseta", 1, {Tono{}, color()});
            if (az.moneda(0.5)) tal("faldaCorta", 1, {Tono{}, color()});
            else if (az.moneda(0.5)) tal("faldaLarga", 1, {Tono{}, color()});
            else tal("pantalon", 1, {Tono{}, color()});
        }
        Tono manga = color();
        // The index and colour of the first sleeve are used again for the second, so that the pair
        // matches. The hands further down work the same way.
        int m = tal("mangaI", 0.6, {Tono{}, manga});
        if (m >= 0) dar(v, "mangaD", m, {Tono{}, manga});
        tal("sueter", 0.2, {Tono{}, color()});
        tal("corset", 0.15, {Tono{}, color()});
        tal("faldilla", 0.1, {color()});
        tal("calcetines", 0.6, {Tono{}, color()});
        tal("zapatos", 1, {Tono{}, color()});
        tal("collar", 0.3, {Tono{}, color()});
        tal("bufanda", 0.15, {Tono{}, color()});
        tal("gorro", 0.3, {Tono{}, color()});
        tal("lentes", 0.2, {Tono{}, color()});
        tal("aretes", 0.3, {Tono{}, color()});
        tal("sellos", 0.2, {Tono{}, color()});
        Tono guante = color();
        int h = tal("manoI", 0.3, {Tono{}, guante, Tono{}});
        if (h >= 0) dar(v, "manoD", h, {Tono{}, guante, Tono{}});
        for (const char* o : {"cabeza", "base_manoI", "base_manoD"})
            if (v.count(o)) v[o].tinte = piel;
        // With h = -1 the hands are still the bare ones from lookBase and take the skin tone. An
        // item put on there keeps its own tints.
        if (h < 0)
            for (const char* o : {"manoI", "manoD"})
                if (v.count(o)) v[o].tinte = piel;
        celdas.push_back(figura(v));
        titulos.push_back("random " + std::to_string(k + 1));
    }
    Lamina hoja = Revision::contacto(celdas, titulos, 6, "default look, example character, random characters");
    std::string error;
    if (!Hoja::escribirPng(op_.revision + "/looks.png", hoja.ancho, hoja.alto, hoja.px, error))
        Log::warning("art: " + error);
}

// The job list is complete before the first thread starts and is not changed afterwards, so the
// threads can read it without a lock. The result is false if any job failed, but the other jobs
// still run.
bool Generador::ejecutar() {
    auto inicio = std::chrono::steady_clock::now();
    std::error_code ec;
    std::filesystem::create_directories(op_.salida, ec);
    if (!op_.revision.empty()) std::filesystem::create_directories(op_.revision, ec);

    std::vector<std::function<bool()>> trabajos;
    if (op_.solo.empty() || quiere("fijas")) {
        trabajos.push_back([this] {
            Hoja m("mascara");
            Lamina l = Lamina::lienzo("mascara", 4, 4, [](cairo_t*) {});
            m.agregar(l);
            Hoja cabeza("Sprites/cuerpo/cabeza");
            cabeza.agregar(fija("cabeza"));
            Hoja base("Sprites/manos/base_mano");
            base.agregar(fija("base_mano"));
            Hoja desnuda("Sprites/manos/manosBASE");
            desnuda.agregar(fija("manosBASE"));
            return escribir(m) && escribir(cabeza) && escribir(base) && escribir(desnuda);
        });
    }
    // Largest sheets first, so that the threads finish together.
    std::vector<std::pair<int, std::function<bool()>>> porTamano;
    for (const Categoria& c : catalogo_.categorias()) {
        if (!quiere(c.hoja)) continue;
        // c names an entry in the catalogue's own vector, not a loop copy, so the reference stays
        // valid while the catalogue is left unchanged.
        porTamano.push_back({c.cantidad, [this, &c] { return hacerCategoria(c, false); }});
        if (c.compra > 0) porTamano.push_back({c.compra, [this, &c] { return hacerCategoria(c, true); }});
    }
    // Size here is the number of items. The stable sort keeps catalogue order between equal
    // counts.
    std::stable_sort(porTamano.begin(), porTamano.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& t : porTamano) trabajos.push_back(t.second);
    if (op_.solo.empty() || quiere("ui")) {
        trabajos.push_back([this] {
            bool ok = true;
            // escribir stands before ok in the condition, so one failure does not keep the
            // remaining sheets from being written.
            for (const Hoja& h : generarUI()) ok = escribir(h) && ok;
            for (const Hoja& h : generarTutorial()) ok = escribir(h) && ok;
            return ok;
        });
    }
    if (op_.solo.empty() || quiere("sonidos")) {
        trabajos.push_back([this] {
            std::string error;
            if (generarSonidos(op_.salida, error)) return true;
            std::lock_guard<std::mutex> g(mutex_);
            Log::error("art: " + error);
            ok_ = false;
            return false;
        });
    }
    // Only a full run with a review folder composes the characters. The job returns true whatever
    // happens, as its failures are only warnings.
    if (!op_.revision.empty() && op_.solo.empty()) trabajos.push_back([this] { revisarFiguras(); return true; });

    // hardware_concurrency may return 0 when the number is unknown, which the lower limit turns
    // into 1. Sixteen cores give 6 threads; a positive op_.hilos is taken as it is.
    int hilos = op_.hilos > 0 ? op_.hilos : static_cast<int>(std::max(1u, std::min(6u, std::thread::hardware_concurrency())));
    std::atomic<size_t> siguiente{0};
    std::vector<std::thread> pool;
    for (int k = 0; k < hilos; ++k) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread. A thread finishes when
            // its index is past the end, so a long job does not hold up the others.
            for (size_t i; (i = siguiente++) < trabajos.size();) {
                if (!trabajos[i]()) {
                    std::lock_guard<std::mutex> g(mutex_);
                    ok_ = false;
                }
            }
        });
    }
    // The threads use local variables by reference, so all must end before this method returns.
    // After the joins ok_ can be read without the lock.
    for (std::thread& t : pool) t.join();

    double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    // These totals are for the log alone and cover whatever is in the output folder, including
    // files from earlier runs.
    uintmax_t bytes = 0;
    size_t archivos = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(op_.salida, ec))
        if (e.is_regular_file()) bytes += e.file_size(), ++archivos;
    // Both figures are cut, not rounded: megabytes by whole division, and 12.345678 seconds to
    // 12.34 by keeping five characters.
    Log::info("art: " + std::to_string(archivos) + " files, " + std::to_string(bytes / (1024 * 1024)) +
              " MB in the store, generated in " + std::to_string(segundos).substr(0, 5) + " s on " +
              std::to_string(hilos) + " threads");
    return ok_;
}

}  // namespace lirabelle
