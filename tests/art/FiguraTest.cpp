// The figure geometry: the shipped file's literal numbers and order, and named errors
// for broken files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "Figura.hpp"

using namespace lirabelle;

namespace {

// Reads the file anew on every call and returns the figure by value, so each test works on its own
// copy.
Figura cargada() {
    std::string error;
    auto f = Figura::cargar(std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml", error);
    EXPECT_TRUE(f.has_value()) << error;
    return *f;
}

// Gives -1 for a name that `buscar` does not find, so a lookup never dereferences null.
int orden(const Figura& f, const std::string& capa) {
    const ObjetoFigura* o = f.buscar(capa);
    return o ? o->orden : -1;
}

}  // namespace

TEST(FiguraTest, EarsAndFaceMarksSitWhereTheExampleCharacterMovesThem) {
    Figura f = cargada();
    const ObjetoFigura* orejas = f.buscar("orejas");
    const ObjetoFigura* sellos = f.buscar("sellos");
    // Must stay fatal: the checks below dereference both pointers.
    ASSERT_TRUE(orejas && sellos);
    EXPECT_NEAR(orejas->x, 0, 1e-9);
    EXPECT_NEAR(orejas->y, 806, 2);
    EXPECT_NEAR(sellos->y, 831.5, 2);
    EXPECT_EQ(f.buscar("cabeza")->padre, "cuerpo");
}

TEST(FiguraTest, DrawingOrderPutsEachPartBehindWhatCoversIt) {
    Figura f = cargada();
    // Each pair reads (behind, in front). The comparison is strict, so two layers sharing one
    // order number fail too.
    const std::pair<const char*, const char*> detrasDe[] = {
        {"alas", "cuerpo"},        {"cabelloAtras", "cuerpo"}, {"cuerpo", "camiseta"}, {"pantalon", "faldaLarga"},
        {"pantalon", "faldaCorta"}, {"camiseta", "sueter"},     {"collar", "bufanda"},   {"ojos", "cabelloFrente"},
        {"cabelloFrente", "gorro"}, {"calcetines", "zapatos"},  {"base_manoI", "manoI"}, {"ojos", "lentes"}};
    for (auto [atras, delante] : detrasDe)
        EXPECT_LT(orden(f, atras), orden(f, delante)) << atras << " should be drawn behind " << delante;
    // `detras` is a flag of the child pictures, looked up by layer name plus index: "ojos" becomes
    // "ojos_0". It is separate from the `orden` compared above.
    for (const char* c : {"ojos", "cuerpo", "manoI", "camiseta"}) EXPECT_TRUE(f.buscar(std::string(c) + "_0")->detras) << c;
    EXPECT_FALSE(f.buscar("manoI_1")->detras);
}

TEST(FiguraTest, BothFramingsCentreTheFigure) {
    Figura f = cargada();
    // The figure's extent from the frames of the body, the head and the front hair.
    Punto cuerpo = f.origen("cuerpo");
    Marco mc = f.marcoDe("cuerpo");
    // `mc.y0` is measured from the layer's origin, so adding `cuerpo.y` brings it into the
    // figure's coordinates.
    double pies = cuerpo.y + mc.y0 + 30;  // soles stand just above the frame's bottom edge
    double cabeza = f.origen("cabeza").y;
    // Takes 1000 as the top of the figure, so this is the height halfway between soles and top.
    double medio = (pies + 1000) / 2;
    // Full body on a phone: 0.75 at 620; face close-up: 1.8 at -496.
    double vistaCuerpo = 620 + 0.75 * medio;
    // Each view maps a height to offset + scale * y. With soles at 0, the middle is 500 and the
    // body view puts it at 995; the eyes must then lie within about 33 units of 828 to land within
    // 60 of that.
    double vistaCara = -496 + 1.8 * f.origen("ojos").y;
    EXPECT_NEAR(vistaCara, vistaCuerpo, 60);
    EXPECT_NEAR(cabeza, 806, 20);
    // The whole figure stays under about 900 units tall in the body view.
    EXPECT_LT((1000 - pies) * 0.75, 900);
    // With the bound above, this holds the soles between -200 and about 67, since 700 / 0.75 is
    // about 933 and 900 / 0.75 is 1200.
    EXPECT_GT((1000 - pies) * 0.75, 700);
}

TEST(FiguraTest, BrokenFilesNameTheObjectAndKey) {
    std::string bien;
    {
        std::string error;
        // The unchanged file must load first, so that a failure below comes from the edit made to
        // it.
        ASSERT_TRUE(Figura::cargar(std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml", error));
    }
    std::ifstream in(std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml");
    bien.assign(std::istreambuf_iterator<char>(in), {});
    // Replaces only the first match, in a copy of the text. A pattern that is not found fails the
    // test, as the case would otherwise parse the intact file. The patterns repeat the file's
    // exact spacing and numbers, so moving the ears there, for example, means updating the
    // "orejas" pattern here.
    auto cambia = [&](const std::string& de, const std::string& a) {
        std::string s = bien;
        size_t p = s.find(de);
        EXPECT_NE(p, std::string::npos) << de;
        if (p != std::string::npos) s.replace(p, de.size(), a);
        return s;
    };
    struct Caso {
        std::string xml;
        // A fragment to be found anywhere in the message, not the whole message.
        std::string espera;
    } casos[] = {
        {cambia("<capa nombre=\"nariz\"", "<capa nombre=\"narizz\""), "figura: capa \"nariz\" is missing"},
        {cambia("<hijo nombre=\"ojos_0\" detras=\"true\"/>", ""), "capa \"ojos\": hijo \"ojos_0\" is missing"},
        {cambia("<hijo nombre=\"manoD_1\"/>", ""), "capa \"manoD\": hijo \"manoD_1\" is missing"},
        {cambia("nombre=\"orejas\" x=\"0\" y=\"806\"", "nombre=\"orejas\" x=\"0\" y=\"8o6\""), "capa \"orejas\": \"y\" is not a number"},
        {cambia("nombre=\"boca\" x=\"0\" y=\"700\"", "nombre=\"boca\" x=\"0\""), "capa \"boca\": \"y\" is missing"},
        {cambia("marco=\"-60 -50 60 50\"", "marco=\"60 -50 -60 50\""), "capa \"nariz\": \"marco\" is an empty rectangle"},
        {cambia("marco=\"-60 -50 60 50\"", "marco=\"-60 -50 60\""), "capa \"nariz\": \"marco\" is not four numbers"},
        {cambia("<capa nombre=\"lentes\"", "<capa nombre=\"ojos\""), "capa \"ojos\": \"nombre\" names a second object"},
        {cambia("espejo=\"true\" marco=\"-270", "espejo=\"si\" marco=\"-270"), "capa \"mangaD\": \"espejo\" is neither \"true\" nor \"false\""},
        {cambia("<figura>", "<figure>"), "cannot be read as XML"},
        {"<otra/>", "no <figura> element"},
    };
    for (const Caso& c : casos) {
        std::string error;
        EXPECT_FALSE(Figura::desdeTexto(c.xml, error).has_value()) << c.espera;
        EXPECT_NE(error.find(c.espera), std::string::npos) << "got: " << error;
    }
}
