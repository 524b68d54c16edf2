// The scene pictures and the hair designs as the generator draws them: every background
// covers its whole frame without a hole, every floor covers its strip, and no two items
// of these sheets come out as the same picture (a design switch that falls through to
// another case, or an index range left on one shape).
#include <gtest/gtest.h>

#include <map>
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

std::vector<Lamina> dibujar(const std::string& hoja, int i) {
    const Categoria* c = Catalogo::completo().buscar(hoja);
    EXPECT_NE(c, nullptr) << hoja;
    if (!c) return {};
    Generador g(figura(), Catalogo::completo(), Opciones{});
    return g.dibujarItem(*c, i, false);
}

int cantidad(const std::string& hoja) {
    const Categoria* c = Catalogo::completo().buscar(hoja);
    return c ? c->cantidad : 0;
}

// Pixels whose alpha is below full inside the given rows of the picture.
int transparentes(const Lamina& l, int fila0, int fila1) {
    int n = 0;
    for (int y = fila0; y < fila1; ++y)
        for (int x = 0; x < l.ancho; ++x) n += (l.px[static_cast<size_t>(y) * l.ancho + x] >> 24) != 0xff;
    return n;
}

// A coarse fingerprint of a picture: its size and the mean colour of an 8 x 8 grid, so
// that pictures differing only by a few anti-aliased pixels still count as the same.
std::vector<int> huella(const Lamina& l) {
    std::vector<int> v = {l.ancho, l.alto};
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            long suma[4] = {0, 0, 0, 0};
            long n = 0;
            for (int y = gy * l.alto / 8; y < (gy + 1) * l.alto / 8; ++y)
                for (int x = gx * l.ancho / 8; x < (gx + 1) * l.ancho / 8; ++x, ++n) {
                    uint32_t p = l.px[static_cast<size_t>(y) * l.ancho + x];
                    for (int k = 0; k < 4; ++k) suma[k] += (p >> (8 * k)) & 0xff;
                }
            for (long s : suma) v.push_back(n ? static_cast<int>(s / n / 4) : 0);
        }
    return v;
}

void todosDistintos(const std::string& hoja, size_t capa) {
    std::map<std::vector<int>, int> vistos;
    for (int i = 0; i < cantidad(hoja); ++i) {
        std::vector<Lamina> l = dibujar(hoja, i);
        ASSERT_GT(l.size(), capa) << hoja << "_" << i;
        auto [it, nuevo] = vistos.emplace(huella(l[capa]), i);
        EXPECT_TRUE(nuevo) << hoja << " " << i << " looks the same as " << hoja << " " << it->second;
    }
}

}  // namespace

TEST(EscenaTest, EveryBackgroundFillsItsWholeFrame) {
    ASSERT_GE(cantidad("fondo"), 20);
    for (int i = 0; i < cantidad("fondo"); ++i) {
        std::vector<Lamina> l = dibujar("fondo", i);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].ancho, 1080) << "fondo " << i;
        EXPECT_EQ(l[0].alto, 1920) << "fondo " << i;
        EXPECT_EQ(transparentes(l[0], 0, l[0].alto), 0) << "fondo " << i << " has see-through pixels";
    }
}

TEST(EscenaTest, EveryFloorCoversItsStrip) {
    ASSERT_GE(cantidad("piso"), 20);
    for (int i = 0; i < cantidad("piso"); ++i) {
        std::vector<Lamina> l = dibujar("piso", i);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].ancho, 1080) << "piso " << i;
        ASSERT_GE(l[0].alto, 500) << "piso " << i;
        // Below the far edge's line the strip is solid to its bottom.
        EXPECT_EQ(transparentes(l[0], l[0].alto - 496, l[0].alto), 0) << "piso " << i << " has see-through pixels";
    }
}

TEST(EscenaTest, NoTwoScenesOrHairDesignsAreTheSamePicture) {
    todosDistintos("fondo", 0);
    todosDistintos("piso", 0);
    todosDistintos("cabelloFrente", 0);
    todosDistintos("cabelloAtras", 0);
}
