// The clothes as the player sees them: every garment has a colourable base that lies
// wholly inside its object's frame (nothing cut off at the frame's edge), and the items
// of one sheet are different shapes, not one outline repeated in other details.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Catalogo.hpp"
#include "Figura.hpp"
#include "Generador.hpp"

using namespace lirabelle;

namespace {

const char* const ROPA[] = {"camiseta", "corset", "vestido", "manga",    "faldaCorta", "faldaLarga",
                            "pantalon", "faldilla", "sueter", "calcetines", "zapatos"};

// The opaque pixels of a picture placed back in its frame, one cell per 2 x 2 pixels.
struct Silueta {
    int w = 0, h = 0;
    std::vector<uint8_t> celda;
    bool tocaBorde = false;
    int area = 0;
};

Silueta silueta(const Lamina& l, const Marco& m) {
    Silueta s;
    const int W = static_cast<int>(std::ceil(m.ancho() * m.ppu)), H = static_cast<int>(std::ceil(m.alto() * m.ppu));
    s.w = (W + 1) / 2;
    s.h = (H + 1) / 2;
    s.celda.assign(static_cast<size_t>(s.w) * s.h, 0);
    const int dx = static_cast<int>(std::lround(-m.x0 * m.ppu - l.pivoteX));
    const int dy = static_cast<int>(std::lround(-m.y0 * m.ppu - l.pivoteY));
    for (int y = 0; y < l.alto; ++y)
        for (int x = 0; x < l.ancho; ++x) {
            if ((l.px[static_cast<size_t>(y) * l.ancho + x] >> 24) < 128) continue;
            const int cx = x + dx, cy = (l.alto - 1 - y) + dy;  // from the frame's bottom-left
            if (cx <= 0 || cy <= 0 || cx >= W - 1 || cy >= H - 1) s.tocaBorde = true;
            if (cx < 0 || cy < 0 || cx >= W || cy >= H) continue;
            uint8_t& c = s.celda[static_cast<size_t>(cy / 2) * s.w + cx / 2];
            if (!c) ++s.area;
            c = 1;
        }
    return s;
}

// Intersection over union of two silhouettes in the same frame.
double parecido(const Silueta& a, const Silueta& b) {
    int inter = 0, uni = 0;
    for (size_t i = 0; i < a.celda.size(); ++i) {
        inter += a.celda[i] & b.celda[i];
        uni += a.celda[i] | b.celda[i];
    }
    return uni ? double(inter) / uni : 1.0;
}

class RopaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        auto f = Figura::cargar(std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml", error);
        ASSERT_TRUE(f) << error;
        figura_ = new Figura(*f);
    }
    static void TearDownTestSuite() {
        delete figura_;
        figura_ = nullptr;
    }
    // Layer 0 (or the only layer) of every item of a sheet.
    static std::vector<Silueta> siluetas(const Categoria& c, bool compra) {
        Generador g(*figura_, Catalogo::completo(), Opciones{});
        const Marco m = figura_->marcoDe(c.objeto);
        std::vector<Silueta> v;
        for (int i = 0; i < (compra ? c.compra : c.cantidad); ++i) v.push_back(silueta(g.dibujarItem(c, i, compra).front(), m));
        return v;
    }
    static Figura* figura_;
};

Figura* RopaTest::figura_ = nullptr;

TEST_F(RopaTest, EveryGarmentHasABaseInsideItsFrame) {
    for (const char* hoja : ROPA) {
        const Categoria* c = Catalogo::completo().buscar(hoja);
        ASSERT_NE(c, nullptr) << hoja;
        for (bool compra : {false, true}) {
            std::vector<Silueta> v = siluetas(*c, compra);
            for (size_t i = 0; i < v.size(); ++i) {
                EXPECT_GT(v[i].area, 50) << hoja << (compra ? "Compra_" : "_") << i << " has no colourable base";
                EXPECT_FALSE(v[i].tocaBorde) << hoja << (compra ? "Compra_" : "_") << i << " is cut off by its frame";
            }
        }
    }
}

TEST_F(RopaTest, ItemsOfASheetAreDifferentShapes) {
    // Two items whose bases overlap by 95% or more read as the same garment (a print or
    // a bow on top does not make another shape); at least two items in five must be
    // shapes of their own.
    for (const char* hoja : ROPA) {
        const Categoria* c = Catalogo::completo().buscar(hoja);
        ASSERT_NE(c, nullptr) << hoja;
        std::vector<Silueta> v = siluetas(*c, false);
        std::vector<const Silueta*> formas;
        for (const Silueta& s : v)
            if (std::none_of(formas.begin(), formas.end(), [&](const Silueta* f) { return parecido(*f, s) >= 0.95; })) formas.push_back(&s);
        EXPECT_GE(formas.size() * 5, v.size() * 2) << hoja << ": " << formas.size() << " shapes among " << v.size() << " items";
    }
}

}  // namespace

namespace {

TEST_F(RopaTest, TheFirstSixBodiesAreSixShapes) {
    // Slim, curvy, sturdy, petite, athletic and round: no two of them share their outline.
    const Categoria* c = Catalogo::completo().buscar("cuerpo");
    ASSERT_NE(c, nullptr);
    std::vector<Silueta> v = siluetas(*c, false);
    ASSERT_GE(v.size(), 6u);
    for (size_t a = 0; a < 6; ++a)
        for (size_t b = a + 1; b < 6; ++b)
            EXPECT_LT(parecido(v[a], v[b]), 0.95) << "cuerpo_" << a << " and cuerpo_" << b << " are one outline";
}

}  // namespace
