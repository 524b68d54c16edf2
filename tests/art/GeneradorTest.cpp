// The generator's own behaviour: cropping keeps every picture where it was drawn, the
// sheet writer packs pictures without overlap and round-trips their pixels, and two
// runs write the same bytes.
#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>

#include <array>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Hoja.hpp"
#include "Lamina.hpp"
#include "support/TempDir.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

TEST(LaminaTest, CroppingKeepsThePivotOnTheSameSpot) {
    // A 20 x 10 frame at 2 pixels per unit with its origin 3 units from the left and
    // 1 from the bottom; one opaque square drawn at units (4..5, 2..3).
    Marco m{-3, -1, 7, 4, 2};
    Lamina l = Lamina::enMarco("cuadro", m, Punto{100, 50}, Pincel::TODAS, [](Pincel& p) {
        p.pintar(Pincel::rect(104, 52, 1, 1), Tono::hex(0xff0000), Pincel::TODAS);
    });
    EXPECT_EQ(l.ancho, 2);
    EXPECT_EQ(l.alto, 2);
    // The square's bottom-left corner is 4 units right and 2 up from the origin.
    EXPECT_DOUBLE_EQ(l.pivoteX, -8);
    EXPECT_DOUBLE_EQ(l.pivoteY, -4);
    EXPECT_EQ(l.ppu, 2);
}

TEST(LaminaTest, AnEmptyPictureBecomesOneClearPixel) {
    Lamina l = Lamina::enMarco("nada", Marco{-5, -5, 5, 5, 1}, Punto{}, 1, [](Pincel& p) {
        p.pintar(Pincel::circulo(0, 0, 3), Tono::hex(0xffffff), 0);  // drawn on the other layer
    });
    EXPECT_EQ(l.ancho, 1);
    EXPECT_EQ(l.alto, 1);
    EXPECT_TRUE(l.vacia());
}

TEST(HojaTest, PacksWithoutOverlapAndRoundTripsPixels) {
    lirabelle::testing::TempDir temp;  // test runs may overlap (several checkouts, parallel CTest)
    fs::path dir = temp.path();
    Hoja h("Sprites/x/x");
    std::vector<uint32_t> colores = {0xffff0000u, 0x80008000u, 0xff0000ffu};
    for (int i = 0; i < 3; ++i) {
        Lamina l = Lamina::lienzo("x_" + std::to_string(i), 1500, 10 + i, [](cairo_t*) {});
        for (uint32_t& p : l.px) p = colores[i];
        l.pivoteX = 7.5;
        h.agregar(l);
    }
    std::string error;
    ASSERT_TRUE(h.escribir(dir.string(), error)) << error;
    pugi::xml_document doc;
    // Read the PNG back through libpng and compare each sprite's pixels.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&img, (dir / "Sprites/x/x.png").c_str()));
    img.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> buf(PNG_IMAGE_SIZE(img));
    ASSERT_TRUE(png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr));
    std::ifstream in(dir / "Sprites/x/x.xml");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string xml = ss.str();
    EXPECT_NE(xml.find("name=\"x_0\" x=\"0\" y=\"0\" w=\"1500\" h=\"10\" px=\"7.5\""), std::string::npos) << xml;
    // Wider than one row allows: each sprite starts a row of its own.
    EXPECT_NE(xml.find("name=\"x_1\" x=\"0\" y=\"12\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("name=\"x_2\" x=\"0\" y=\"25\""), std::string::npos) << xml;
    auto rgba = [&](int x, int y) {
        const unsigned char* p = &buf[(static_cast<size_t>(y) * img.width + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(rgba(3, 5), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(rgba(3, 13), (std::array<int, 4>{0, 255, 0, 128}));  // straight alpha on disk
    EXPECT_EQ(rgba(3, 11), (std::array<int, 4>{0, 0, 0, 0}));      // the gap between rows
}

TEST(GeneradorTest, TwoRunsWriteTheSameBytes) {
    lirabelle::testing::TempDir temp;
    fs::path a = temp.path() / "a", b = temp.path() / "b";
    const std::string bin = LIRABELLE_ART_BIN, datos = std::string(LIRABELLE_SOURCE_DIR) + "/data";
    const std::string solo = " --only fijas,manos,gorro,texto,sonidos";
    ASSERT_EQ(std::system((bin + " --out " + a.string() + " --data " + datos + solo + " --threads 1 2>/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((bin + " --out " + b.string() + " --data " + datos + solo + " --threads 3 2>/dev/null").c_str()), 0);
    std::map<std::string, std::string> enA;
    auto leer = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    size_t n = 0;
    for (auto& e : fs::recursive_directory_iterator(a)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), a);
        ASSERT_TRUE(fs::exists(b / rel)) << rel;
        EXPECT_EQ(leer(e.path()), leer(b / rel)) << rel << " differs between runs";
        ++n;
    }
    EXPECT_GT(n, 100u);
}

TEST(GeneradorTest, ABrokenGeometryFileStopsTheRunWithItsName) {
    lirabelle::testing::TempDir temp;
    fs::path d = temp.path() / "roto";
    fs::create_directories(d);
    std::ofstream(d / "figura.xml") << "<figura><capa nombre=\"cuerpo\" x=\"0\" y=\"0\" marco=\"0 0 1 1\" ppu=\"1\"/></figura>";
    std::string cmd = std::string(LIRABELLE_ART_BIN) + " --out " + (d / "out").string() + " --data " + d.string() +
                      " 2>" + (d / "err.txt").string();
    EXPECT_NE(std::system(cmd.c_str()), 0);
    std::ifstream f(d / "err.txt");
    std::string err((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(err.find("figura.xml"), std::string::npos) << err;
    EXPECT_NE(err.find("missing"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(d / "out" / "Sprites"));
}
