// What the player sees where worn parts overlap on the figure, drawn in the default
// drawing order (wings, back hair, pigtails, body and head, then the clothes): wings and
// pigtails still show beside the longest back hair, nothing worn at the neck lies over
// the face, and the backgrounds leave the ground under the chosen floor plain.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Catalogo.hpp"
#include "Figura.hpp"
#include "FiguraDelRepositorio.hpp"
#include "Generador.hpp"
#include "Lamina.hpp"

using namespace lirabelle;

namespace {

using lirabelle::testing::figura;

// Where a picture is opaque on the figure, in cells of 2 x 2 units over the whole body.
struct Mascara {
    static constexpr double X0 = -500, Y0 = -200, X1 = 500, Y1 = 1300, CELDA = 2;
    int w = static_cast<int>((X1 - X0) / CELDA), h = static_cast<int>((Y1 - Y0) / CELDA);
    std::vector<uint8_t> c = std::vector<uint8_t>(static_cast<size_t>(w) * h, 0);

    void poner(const Lamina& l, Punto origen) {
        for (int y = 0; y < l.alto; ++y)
            for (int x = 0; x < l.ancho; ++x) {
                if ((l.px[static_cast<size_t>(y) * l.ancho + x] >> 24) < 128) continue;
                double u = origen.x + (x + 0.5 - l.pivoteX) / l.ppu;
                double v = origen.y + ((l.alto - 1 - y) + 0.5 - l.pivoteY) / l.ppu;
                int cx = static_cast<int>(std::floor((u - X0) / CELDA)), cy = static_cast<int>(std::floor((v - Y0) / CELDA));
                if (cx >= 0 && cy >= 0 && cx < w && cy < h) c[static_cast<size_t>(cy) * w + cx] = 1;
            }
    }
    int area() const { return static_cast<int>(std::count(c.begin(), c.end(), 1)); }
    // Cells of this mask that `o` does not cover.
    int fuera(const Mascara& o) const {
        int n = 0;
        for (size_t i = 0; i < c.size(); ++i) n += c[i] && !o.c[i];
        return n;
    }
    // The mask less a band `n` cells wide along its edges.
    Mascara sinBorde(int n) const {
        Mascara m = *this;
        for (int k = 0; k < n; ++k) {
            Mascara a = m;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (!a.c[static_cast<size_t>(y) * w + x]) continue;
                    bool borde = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !a.c[static_cast<size_t>(y) * w + x - 1] ||
                                 !a.c[static_cast<size_t>(y) * w + x + 1] || !a.c[static_cast<size_t>(y - 1) * w + x] ||
                                 !a.c[static_cast<size_t>(y + 1) * w + x];
                    if (borde) m.c[static_cast<size_t>(y) * w + x] = 0;
                }
        }
        return m;
    }
    int comun(const Mascara& o) const {
        int n = 0;
        for (size_t i = 0; i < c.size(); ++i) n += c[i] && o.c[i];
        return n;
    }
};

// Every picture layer of an item, together, where the editor places them.
Mascara mascara(const std::string& hoja, int i, bool compra) {
    const Categoria* c = Catalogo::completo().buscar(hoja);
    Mascara m;
    EXPECT_NE(c, nullptr) << hoja;
    if (!c) return m;
    Generador g(figura(), Catalogo::completo(), Opciones{});
    for (const Lamina& l : g.dibujarItem(*c, i, compra)) m.poner(l, figura().origen(c->objeto));
    return m;
}

std::vector<Mascara> todas(const std::string& hoja, bool compra) {
    const Categoria* c = Catalogo::completo().buscar(hoja);
    std::vector<Mascara> v;
    if (!c) return v;
    for (int i = 0; i < (compra ? c->compra : c->cantidad); ++i) v.push_back(mascara(hoja, i, compra));
    return v;
}

// A part that hangs behind the back hair must keep a fifth of itself in sight beside
// every back hair; a part that shows less reads as gone.
void asomaDetrasDelPelo(const std::string& hoja) {
    const std::vector<Mascara> pelos = todas("cabelloAtras", false);
    ASSERT_FALSE(pelos.empty());
    for (bool compra : {false, true}) {
        std::vector<Mascara> partes = todas(hoja, compra);
        for (size_t i = 0; i < partes.size(); ++i) {
            ASSERT_GT(partes[i].area(), 100) << hoja << " " << i;
            for (size_t k = 0; k < pelos.size(); ++k) {
                double visto = double(partes[i].fuera(pelos[k])) / partes[i].area();
                EXPECT_GE(visto, 0.2) << hoja << (compra ? "Compra_" : "_") << i << " behind cabelloAtras_" << k
                                      << ": only " << std::lround(visto * 100) << "% shows";
            }
        }
    }
}

}  // namespace

TEST(CapasTest, WingsShowBesideEveryBackHair) { asomaDetrasDelPelo("alas"); }

TEST(CapasTest, PigtailsShowBesideEveryBackHair) { asomaDetrasDelPelo("colitas"); }

TEST(CapasTest, NothingWornAtTheNeckCoversTheFace) {
    // The head is drawn in front of the body and behind the clothes; a collar, hood,
    // turtleneck, necklace or scarf that reaches over the chin hides the mouth.
    Generador g(figura(), Catalogo::completo(), Opciones{});
    Mascara cabeza;
    cabeza.poner(g.fija("cabeza"), figura().origen("cabeza"));
    // The face is the head less its outline (a collar may meet the outline at the chin).
    cabeza = cabeza.sinBorde(2);
    ASSERT_GT(cabeza.area(), 10000);
    for (const char* hoja : {"camiseta", "corset", "vestido", "sueter", "bufanda", "collar"})
        for (bool compra : {false, true}) {
            std::vector<Mascara> v = todas(hoja, compra);
            for (size_t i = 0; i < v.size(); ++i) {
                EXPECT_EQ(v[i].comun(cabeza), 0) << hoja << (compra ? "Compra_" : "_") << i << " lies over the face";
                // Tucked under the chin, the piece still shows on the neck and body.
                EXPECT_GT(v[i].fuera(cabeza), 60) << hoja << (compra ? "Compra_" : "_") << i << " is hidden by the head";
            }
        }
}

TEST(CapasTest, BackgroundsKeepNoFloorOfTheirOwnUnderTheChosenFloor) {
    // The floor's far edge lies 60 units below the scene's middle on a tablet and higher
    // on a phone; from 4 units below that line to the bottom, every row of the scene is one
    // plain colour: no boards, tiles, rugs, paths or furniture of the scene's own floor.
    const Categoria* c = Catalogo::completo().buscar("fondo");
    ASSERT_NE(c, nullptr);
    Generador g(figura(), Catalogo::completo(), Opciones{});
    for (int i = 0; i < c->cantidad; ++i) {
        Lamina l = g.dibujarItem(*c, i, false).front();
        ASSERT_EQ(l.alto, 1920);
        int filasConDibujo = 0;
        for (int y = 960 + 60 + 4; y < l.alto; ++y) {
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            for (int x = 0; x < l.ancho; ++x) {
                uint32_t p = l.px[static_cast<size_t>(y) * l.ancho + x];
                for (int k = 0; k < 3; ++k) {
                    int v = (p >> (8 * k)) & 0xff;
                    lo[k] = std::min(lo[k], v), hi[k] = std::max(hi[k], v);
                }
            }
            filasConDibujo += hi[0] - lo[0] > 2 || hi[1] - lo[1] > 2 || hi[2] - lo[2] > 2;
        }
        EXPECT_EQ(filasConDibujo, 0) << "fondo " << i << " paints a floor of its own under the chosen floor";
    }
}

namespace {

// The share of an icon's pixels that show (blush is see-through), for every icon of a sheet in the store.
std::vector<std::pair<std::string, double>> llenado(const std::string& hoja) {
    std::vector<std::pair<std::string, double>> v;
    const std::string ruta = std::string(LIRABELLE_ASSETS_DIR) + "/Sprites/" + hoja + "/" + hoja;
    cairo_surface_t* s = cairo_image_surface_create_from_png((ruta + ".png").c_str());
    pugi::xml_document doc;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || !doc.load_file((ruta + ".xml").c_str())) {
        ADD_FAILURE() << ruta << " is missing";
        cairo_surface_destroy(s);
        return v;
    }
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (pugi::xml_node n : doc.child("sprites").children("sprite")) {
        const int x0 = n.attribute("x").as_int(), y0 = n.attribute("y").as_int(), w = n.attribute("w").as_int(),
                  h = n.attribute("h").as_int();
        long opacos = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) opacos += (*reinterpret_cast<const uint32_t*>(d + y * stride + x * 4) >> 24) >= 64;
        v.push_back({n.attribute("name").value(), double(opacos) / (double(w) * h)});
    }
    cairo_surface_destroy(s);
    return v;
}

}  // namespace

TEST(CapasTest, SmallItemsFillTheirIcons) {
    // An item card shows the item's icon; an earring or a nose no bigger than a dot in it
    // cannot be told from the next. Every icon of the small worn parts covers at least a
    // twentieth of its square.
    for (const char* hoja : {"aretes", "nariz", "collar", "sellos", "orejas", "blush", "boca", "cejas"})
        for (const auto& [nombre, parte] : llenado(hoja))
            EXPECT_GE(parte, 0.05) << nombre << " covers " << std::lround(parte * 100) << "% of its icon";
}

namespace {

// The picture a scene object shows: "SHEET:SPRITE" of the sprite field of its Picture,
// for the object of that name (and, when given, that parent) in a scene file.
std::string imagenEnEscena(const std::string& archivo, const std::string& nombre, const std::string& padre = "") {
    pugi::xml_document doc;
    if (!doc.load_file((std::string(LIRABELLE_SOURCE_DIR) + "/data/scenes/editor/" + archivo).c_str())) return "";
    for (pugi::xml_node n : doc.first_child().children("node")) {
        if (n.attribute("name").value() != nombre) continue;
        if (!padre.empty() && n.attribute("parent").value() != padre) continue;
        for (pugi::xml_node c : n.children("component"))
            for (pugi::xml_node f : c.children("field"))
                if (std::string(f.attribute("name").value()) == "sprite") return f.attribute("value").value();
    }
    return "";
}

// The pixels of one sprite of the store, given as "SHEET:SPRITE".
std::vector<uint32_t> pixeles(const std::string& ref) {
    const size_t dos = ref.find(':');
    if (dos == std::string::npos) return {};
    const std::string ruta = std::string(LIRABELLE_ASSETS_DIR) + "/" + ref.substr(0, dos);
    pugi::xml_document doc;
    if (!doc.load_file((ruta + ".xml").c_str())) return {};
    for (pugi::xml_node n : doc.child("sprites").children("sprite")) {
        if (ref.substr(dos + 1) != n.attribute("name").value()) continue;
        cairo_surface_t* s = cairo_image_surface_create_from_png((ruta + ".png").c_str());
        std::vector<uint32_t> v;
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            const unsigned char* d = cairo_image_surface_get_data(s);
            const int stride = cairo_image_surface_get_stride(s);
            for (int y = n.attribute("y").as_int(); y < n.attribute("y").as_int() + n.attribute("h").as_int(); ++y)
                for (int x = n.attribute("x").as_int(); x < n.attribute("x").as_int() + n.attribute("w").as_int(); ++x)
                    v.push_back(*reinterpret_cast<const uint32_t*>(d + y * stride + x * 4));
        }
        cairo_surface_destroy(s);
        return v;
    }
    return {};
}

// Two pictures of one size read as one when their ink lines, the dark outlines that give
// a symbol its shape whatever its colours, differ in fewer than 1% of the pixels.
bool iguales(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    auto tinta = [](uint32_t p) {
        return (p >> 24) >= 128 && ((p >> 16) & 255) < 110 && ((p >> 8) & 255) < 110 && (p & 255) < 110;
    };
    size_t distintos = 0;
    for (size_t i = 0; i < a.size(); ++i) distintos += tinta(a[i]) != tinta(b[i]);
    return distintos * 100 < a.size();
}

}  // namespace

TEST(CapasTest, EveryCategoryButtonHasAPictureOfItsOwn) {
    // Left and right hands and sleeves, the three skirts, the sweater and the dress: each
    // category button of the editor shows a symbol no other category button shows.
    const char* const categorias[] = {"cuerpo", "ojos", "boca", "cejas", "blush", "nariz", "cabelloFrente", "cabelloAtras",
                                      "colitas", "orejas", "cuernos", "aretes", "lentes", "gorro", "sellos", "camiseta",
                                      "corset", "vestido", "mangaI", "mangaD", "sueter", "bufanda", "collar", "alas",
                                      "manoI", "manoD", "faldaCorta", "faldaLarga", "faldilla", "pantalon", "calcetines", "zapatos"};
    std::vector<std::pair<std::string, std::vector<uint32_t>>> vistos;
    for (const char* c : categorias) {
        const std::string ref = imagenEnEscena("barras.xml", std::string("categoria_") + c, "Canvas/Interfaz/Categorias/panelPartes");
        std::vector<uint32_t> px = pixeles(ref);
        ASSERT_FALSE(px.empty()) << "categoria_" << c << " shows no picture of the store (" << ref << ")";
        for (const auto& [otra, suyos] : vistos) EXPECT_FALSE(iguales(px, suyos)) << c << " and " << otra << " look the same";
        vistos.push_back({c, px});
    }
}

TEST(CapasTest, TheFullScreenAndEditButtonsHaveTheirOwnIcons) {
    // The full-screen button is not the position tool's arrows, nor the gallery's edit
    // button the colour tool's palette.
    const std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>> pares[] = {
        {{"barras.xml", "btnPantallaCompleta"}, {"barras.xml", "Canvas/Interfaz/Herramientas/objBotones/btnPosicion"}},
        {{"galeria.xml", "btnCargar"}, {"barras.xml", "Canvas/Interfaz/Herramientas/objBotones/btnColor"}},
    };
    for (const auto& [boton, herramienta] : pares) {
        std::vector<uint32_t> a = pixeles(imagenEnEscena(boton.first, boton.second));
        std::vector<uint32_t> b = pixeles(imagenEnEscena(herramienta.first, "Icono", herramienta.second));
        ASSERT_FALSE(a.empty()) << boton.second;
        ASSERT_FALSE(b.empty()) << herramienta.second;
        EXPECT_FALSE(iguales(a, b)) << boton.second << " shows the icon of " << herramienta.second;
    }
}
