// What the build wrote into the resource store: counts, names, manifests whose sprites
// lie inside their textures, the fixed pictures, the UI set, sounds and fonts.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Catalogo.hpp"
#include "Nombres.hpp"
#include "editor/partes/ListasCategorias.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

namespace {

const std::string RAIZ = LIRABELLE_ASSETS_DIR;

// The size -1 stands for a picture that could not be read; with it no rectangle passes the bounds
// check in sprites().
struct Tam {
    int w = -1, h = -1;
};

// Reads the size from the PNG header without decoding the picture. Width is at byte 16 and height
// at byte 20, each as four bytes with the highest first: 00 00 04 38 gives 4 * 256 + 56 = 1080.
Tam tamPng(const std::string& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    unsigned char b[24] = {};
    // A missing file and one shorter than 24 bytes both end here with the size -1.
    if (!f.read(reinterpret_cast<char*>(b), 24)) return {};
    if (b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
    auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
    return {be(16), be(20)};
}

struct Sprite {
    std::string nombre;
    int x, y, w, h;
};

// The sprites of asset P, checking that every rectangle lies inside the texture.
std::vector<Sprite> sprites(const std::string& ruta) {
    // Faults are recorded without stopping the test, and the sprites read so far are still
    // returned. A manifest with no sprites element gives an empty list and no failure of its own,
    // so it is left to the callers' counts to notice it.
    std::vector<Sprite> v;
    Tam t = tamPng(RAIZ + "/" + ruta + ".png");
    EXPECT_GT(t.w, 0) << ruta << ".png is missing or not a PNG";
    pugi::xml_document doc;
    if (!doc.load_file((RAIZ + "/" + ruta + ".xml").c_str())) {
        ADD_FAILURE() << ruta << ".xml is missing or broken";
        return v;
    }
    for (pugi::xml_node s : doc.child("sprites").children("sprite")) {
        Sprite p{s.attribute("name").value(), s.attribute("x").as_int(), s.attribute("y").as_int(),
                 s.attribute("w").as_int(), s.attribute("h").as_int()};
        // The far edge may touch the border: in a texture 64 wide, x = 40 with w = 24 passes and w
        // = 25 fails. A missing w or h attribute reads as 0 and fails too.
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.w > 0 && p.h > 0 && p.x + p.w <= t.w && p.y + p.h <= t.h)
            << ruta << ": sprite " << p.nombre << " lies outside its " << t.w << "x" << t.h << " texture";
        v.push_back(p);
    }
    return v;
}

// The least number of icons a sheet must have; a sheet that is not in the map needs 20.
int minimo(const std::string& hoja) {
    static const std::map<std::string, int> m = {{"ojos", 38},         {"blush", 40},  {"cejas", 32},
                                                 {"cabelloFrente", 32}, {"orejas", 38}, {"sellos", 33},
                                                 {"gorro", 34},        {"cabelloAtras", 23}};
    auto it = m.find(hoja);
    return it == m.end() ? 20 : it->second;
}

}  // namespace

// The icon sheet decides how many items are looked for: icon i must have an item picture numbered
// i, so an icon without its item fails.
TEST(AlmacenTest, EveryEditorCategoryHasItsIconsAndItemPictures) {
    for (std::string_view nombre : ListasCategorias::categorias()) {
        const std::string categoria(nombre);
        // Files and sprites are named after the sheet, which is looked up from the category and
        // need not have the same name.
        const std::string hoja = ListasCategorias::hojaDe(categoria);
        std::vector<Sprite> iconos = sprites(Nombres::rutaIconos(hoja, false));
        EXPECT_GE(static_cast<int>(iconos.size()), minimo(hoja)) << hoja;
        int dos = 0, tres = 0;
        for (size_t i = 0; i < iconos.size(); ++i) {
            const int n = static_cast<int>(i);
            // A divided sheet keeps its layers in separate assets, each read by its own path.
            // Otherwise the layers are sprites of a single asset, and their number is checked
            // instead.
            if (ListasCategorias::esDividida(hoja)) {
                auto l0 = sprites(Nombres::rutaItem(hoja, n, false, 0));
                // This must stop the test, because the next line reads the first element.
                ASSERT_EQ(l0.size(), 1u) << hoja << " " << n;
                EXPECT_EQ(l0[0].nombre, Nombres::sprite(hoja, n, false, 0));
                // The comparison works both ways: the second layer must exist for a sheet with two
                // layers and must not exist for a sheet that esCon1 marks.
                EXPECT_EQ(fs::exists(RAIZ + "/" + Nombres::rutaItem(hoja, n, false, 1) + ".png"), !ListasCategorias::esCon1(hoja))
                    << hoja << " " << n;
            } else {
                auto capas = sprites(Nombres::rutaItem(hoja, n, false, 0));
                ASSERT_FALSE(capas.empty()) << hoja << " " << n;
                EXPECT_EQ(capas[0].nombre, Nombres::sprite(hoja, n, false, 0));
                if (ListasCategorias::esCon1(hoja)) EXPECT_EQ(capas.size(), 1u) << hoja;
                else if (hoja == "manos") {
                    // Hands may have two or three pictures, and both kinds are counted for the
                    // check after the loop.
                    EXPECT_TRUE(capas.size() == 2 || capas.size() == 3);
                    (capas.size() == 2 ? dos : tres)++;
                } else EXPECT_EQ(capas.size(), 2u) << hoja << " " << n;
            }
        }
        if (hoja == "manos") {
            // Without this, a store in which all hands had the same number of pictures would pass.
            EXPECT_TRUE(dos > 0 && tres > 0) << "hands of two and of three pictures";
        }
    }
}

TEST(AlmacenTest, LockedSetsHoldWhatThePacksName) {
    // Every category that categoriasCompra() returns needs an entry here: at() throws for a
    // missing key, and the test then fails.
    const std::map<std::string, int> minimos = {
        {"ojos", 20}, {"boca", 23},  {"mechones", 10}, {"mascara", 15}, {"cuernos", 24}, {"bufanda", 15},
        {"camiseta", 45}, {"manos", 24}, {"gorro", 40}, {"collar", 20}, {"alas", 19}, {"sueter", 20},
        {"pupila", 11}, {"colitas", 10}, {"orejas", 30}, {"aretes", 5}, {"animal", 1}};
    for (std::string_view nombre : ListasCategorias::categoriasCompra()) {
        const std::string c(nombre);
        auto iconos = sprites(Nombres::rutaIconos(c, true));
        EXPECT_GE(static_cast<int>(iconos.size()), minimos.at(c)) << c;
        for (size_t i = 0; i < iconos.size(); ++i) {
            auto l0 = sprites(Nombres::rutaItem(c, static_cast<int>(i), true, 0));
            ASSERT_FALSE(l0.empty()) << c << " " << i;
            // The expected name is spelled out here and not taken from Nombres, so a change of the
            // naming there is noticed: item 3 of gorro must be gorroCompra_0_3.
            EXPECT_EQ(l0[0].nombre, c + "Compra_0_" + std::to_string(i));
        }
    }
}

TEST(AlmacenTest, DecorationsBackgroundsFloorsAndFrames) {
    const struct { const char* ruta; int minimo; } hojas[] = {
        {"Sprites/sticker/sticker", 20}, {"Sprites/extra/extra", 20}, {"Sprites/muebles/muebles", 20},
        {"Sprites/comida/comida", 20},   {"Sprites/animal/animal", 20}, {"Sprites/fondo/fondo", 4},
        {"Sprites/piso/piso", 20},       {"Sprites/texto/texto", 6}};
    // Going through sprites() also checks the texture and every rectangle of each sheet, not only
    // the count.
    for (auto h : hojas) EXPECT_GE(static_cast<int>(sprites(h.ruta).size()), h.minimo) << h.ruta;
    EXPECT_EQ(sprites("Sprites/sticker/sticker_0_7")[0].nombre, "sticker_0_7");
    // The asset's name and its sprite's name may differ: the file comida_3 holds the sprite
    // comida_0_3.
    EXPECT_EQ(sprites("Sprites/comida/comida_3")[0].nombre, "comida_0_3");
    EXPECT_EQ(sprites("Sprites/texto/texto_2")[0].nombre, "texto_2");
    EXPECT_EQ(sprites("Sprites/animal/animalCompra_0_3")[0].nombre, "animalCompra_0_3");
    EXPECT_EQ(sprites("Sprites/fondo/fondo_0_4")[0].w, 1080);
    // Only the presence of the picture is checked here; its manifest is not read.
    EXPECT_TRUE(fs::exists(RAIZ + "/Sprites/piso/piso_0_2.png"));
    EXPECT_EQ(sprites("fondo1")[0].nombre, "fondo1");
}

TEST(AlmacenTest, UiSetAndFixedPictures) {
    EXPECT_GE(sprites("Sprites/botones/categoria").size(), 45u);
    EXPECT_GE(sprites("Sprites/botones/categoriaSeleccion").size(), 45u);
    EXPECT_GE(sprites("Sprites/botones/botones").size(), 54u);
    // This count is exact where the sheets above have only a minimum, and it matches the loop
    // below: paquete_0 to paquete_18 must each hold a single sprite.
    EXPECT_EQ(sprites("Sprites/paquete/paquete").size(), 19u);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(sprites("Sprites/paquete/paquete_" + std::to_string(i)).size(), 1u);
    for (const char* r : {"mascara", "Sprites/manos/manosBASE", "Sprites/manos/base_mano", "Sprites/cuerpo/cabeza",
                          "Sprites/ui/moneda", "Sprites/ui/recuadro", "Sprites/ui/basura", "Sprites/ui/cofre",
                          "Sprites/ui/logo", "Sprites/ui/skin", "Sprites/ui/subirFondo", "Sprites/ui/grabar",
                          "Sprites/ui/grabando", "Sprites/ui/globo"})
        EXPECT_FALSE(sprites(r).empty()) << r;
    EXPECT_EQ(sprites("mascara")[0].nombre, "mascara");
    EXPECT_EQ(sprites("Sprites/manos/manosBASE")[0].nombre, "manosBASE");
    pugi::xml_document g;
    ASSERT_TRUE(g.load_file((RAIZ + "/Sprites/ui/gradiente.xml").c_str()));
    // A missing attribute reads as empty text, so the flag must be written out as "true" to pass.
    EXPECT_STREQ(g.child("sprites").attribute("readable").value(), "true");
    pugi::xml_document skin;
    ASSERT_TRUE(skin.load_file((RAIZ + "/Sprites/ui/skin.xml").c_str()));
    int conBorde = 0;
    // The presence of a border attribute is what counts, whatever its value.
    for (pugi::xml_node s : skin.child("sprites").children("sprite")) conBorde += s.attribute("border") ? 1 : 0;
    EXPECT_GE(conBorde, 5) << "panels, dialogs, buttons and item buttons are nine-sliced";
}

// Ties the sheet to the scene file: both must name the same five pictures in the same order, so
// adding, renaming or moving one means changing both.
TEST(AlmacenTest, TheTutorialsPicturesAreTheOnesItsSceneShowsInPageOrder) {
    const std::vector<Sprite> hoja = sprites("Sprites/ui/tutorial");
    std::vector<std::string> nombres;
    for (const Sprite& s : hoja) nombres.push_back(s.nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{"tutorial_0", "tutorial_1", "tutorial_2", "tutorial_3", "tutorial_4"}));
    // The scene's pictures, in the order of the tutorial's cuadros, name exactly those.
    pugi::xml_document escena;
    ASSERT_TRUE(escena.load_file((std::string(LIRABELLE_SOURCE_DIR) + "/data/scenes/editor/primera_vez.xml").c_str()));
    std::vector<std::string> enEscena;
    for (pugi::xml_node n : escena.child("part").children("node")) {
        // The scene lists its nodes flat and each names its parent by path, so this keeps the
        // direct children of Cuadros. A node without a parent reads as empty text and is skipped.
        if (!std::string(n.attribute("parent").value()).ends_with("/Cuadros")) continue;
        // Only the first component of the node is read, so the sprite field has to be in that one.
        for (pugi::xml_node f : n.child("component").children("field")) {
            if (std::string(f.attribute("name").value()) == "sprite") enEscena.push_back(f.attribute("value").value());
        }
    }
    std::vector<std::string> esperadas;
    // A scene names a picture as asset, colon, sprite: the first is
    // Sprites/ui/tutorial:tutorial_0.
    for (const std::string& n : nombres) esperadas.push_back("Sprites/ui/tutorial:" + n);
    EXPECT_EQ(enEscena, esperadas);
    for (const Sprite& s : hoja) {
        EXPECT_GT(s.w, 300) << s.nombre;
        EXPECT_GT(s.h, 250) << s.nombre;
    }
}

TEST(AlmacenTest, SoundsAndFonts) {
    for (const char* s : {"click", "recompensa", "musica"}) {
        // A WAV file starts with RIFF, four bytes of size and then WAVE at byte 8, so 12 bytes are
        // enough to tell the format. The sound itself is not decoded.
        std::ifstream f(RAIZ + "/Sounds/" + s + ".wav", std::ios::binary);
        char cab[12] = {};
        ASSERT_TRUE(f.read(cab, 12)) << s;
        // The length is given because the buffer has no closing zero.
        EXPECT_EQ(std::string(cab, 4), "RIFF");
        EXPECT_EQ(std::string(cab + 8, 4), "WAVE");
    }
    // Fonts are checked for presence only, by the exact file name and ending; the CJK one is a
    // .ttc collection.
    for (const char* f : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSansArabic-Regular.ttf", "NotoSansCJK-Regular.ttc"})
        EXPECT_TRUE(fs::exists(RAIZ + "/Fonts/" + f)) << f;
    EXPECT_TRUE(fs::exists(RAIZ + "/Data/figura.xml"));
}
