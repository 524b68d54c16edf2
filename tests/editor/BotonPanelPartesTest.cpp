// The flip button, the older panel switcher and the category button pictures.
#include "editor/BotonPanelPartes.hpp"

#include <gtest/gtest.h>

#include "NavegadorFixture.hpp"
#include "platform/base/Quaternion.hpp"

namespace lirabelle {
namespace {

// Adds the component under test to the navigator scene and runs one frame, so that it has started
// before a test calls it.
struct Panel : testing::NavegadorFixture {
    BotonPanelPartes* bpp = nullptr;
    GameObject* abierto = nullptr;  // the container tagged "panel" of the open category

    void SetUp() override {
        NavegadorFixture::SetUp();
        bpp = GameObject::create("BotonPanelPartes")->addComponent<BotonPanelPartes>();
        engine.step(1.0f / 60.0f);
    }
    // The flip button learns the open category from the container's name, so the container is
    // renamed, for example to "PANELzapatos", before the panel is shown.
    void abrir(const std::string& categoria) { contenedor->setName("PANEL" + categoria); panel->setActive(true); }
};

// The flip switches between two exact rotations instead of adding a turn each time, so plain
// equality holds and no rounding error builds up.
TEST_F(Panel, FlippingTwiceReturnsAPartToNoRotation) {
    abrir("zapatos");
    GameObject* z = figura->child("zapatos");
    z->setLocalRotation(Quaternion::identity());
    bpp->rotarObjetoActivo();
    EXPECT_EQ(z->localRotation(), Quaternion::mirrorY());
    bpp->rotarObjetoActivo();
    EXPECT_EQ(z->localRotation(), Quaternion::identity());
}

// A part at 30 degrees is in neither of the two states. The flip discards that angle and sets the
// plain mirror, not a combination of both.
TEST_F(Panel, FlippingAPartTurnedSomeOtherWayMirrorsIt) {
    abrir("boca");
    GameObject* b = figura->child("boca");
    b->setLocalRotation(Quaternion::eulerZ(30.0f));
    bpp->rotarObjetoActivo();
    EXPECT_EQ(b->localRotation(), Quaternion::mirrorY());
}

// This object is moved as well as turned: x changes sign, y stays and z becomes 0. Starting at x =
// 30, the first flip gives -30 at 120 degrees, the second 30 at 240, and the next two repeat the
// pair.
TEST_F(Panel, TheHeldObjectSwapsSidesAndTurns) {
    GameObject* s = GameObject::create("sostener");
    s->setLocalPosition({30.0f, 5.0f, 7.0f});
    abrir("sostener");
    const float esperados[] = {120.0f, 240.0f, 120.0f, 240.0f};
    float x = 30.0f;
    for (float angulo : esperados) {
        bpp->rotarObjetoActivo();
        x = -x;
        EXPECT_EQ(s->localPosition(), (Vector3{x, 5.0f, 0.0f}));
        EXPECT_NEAR(s->localRotation().eulerAngles().z, angulo, 1e-3);
    }
}

// No category is opened here, so there is nothing to flip, and the call must throw instead of
// returning quietly.
TEST_F(Panel, WithoutAnOpenPanelTheFlipIsASetUpError) {
    EXPECT_THROW(bpp->rotarObjetoActivo(), ErrorConfiguracion);
}

// The option panels are found by name, "ScrollRectOpciones" plus the category, so they are created
// under PanelOpciones with those names. Opening a second category must hide the first panel and
// give its button the ordinary picture back, which is why nombreBotonAnterior is kept.
TEST_F(Panel, MostrarPanelShowsTheCategoryAndHighlightsItsButton) {
    GameObject* colorBtn = GameObject::create("btnColor");
    GameObject* infoBtn = GameObject::create("btnInfoColor");
    GameObject* girar = GameObject::create("btngirar");
    girar->setActive(false);
    bpp->btnColor = colorBtn;
    bpp->btninfoColor = infoBtn;
    bpp->btngirar = girar;
    GameObject* opciones = GameObject::find("PanelOpciones");
    GameObject* ojos = GameObject::create("ScrollRectOpcionesojos", opciones);
    GameObject* boca = GameObject::create("ScrollRectOpcionesboca", opciones);
    ojos->setActive(false);
    boca->setActive(false);

    GameObject* btnOjos = elegir("letras", "Btnojos");  // any press makes it the selected control
    bpp->MostrarPanel("ojos");
    EXPECT_TRUE(ojos->activeSelf());
    EXPECT_TRUE(girar->activeSelf());
    EXPECT_TRUE(colorBtn->activeSelf());
    EXPECT_EQ(imagenDe(btnOjos), "fondo_3");
    EXPECT_EQ(bpp->nombreBotonAnterior, "Btnojos");

    GameObject* btnBoca = elegir("letras", "Btnboca");
    bpp->MostrarPanel("boca");
    EXPECT_FALSE(ojos->activeSelf());
    EXPECT_TRUE(boca->activeSelf());
    EXPECT_EQ(imagenDe(btnOjos), "botones_53");
    EXPECT_EQ(imagenDe(btnBoca), "fondo_3");
    // Mouths have no colour controls, so the button shown for the eyes has to disappear again on
    // the switch.
    EXPECT_FALSE(colorBtn->activeSelf());
    EXPECT_FALSE(infoBtn->activeSelf());
    EXPECT_THROW(bpp->MostrarPanel("noExiste"), ErrorConfiguracion);
}

// The match is exact and depends on case: "ojos" gives 10, while "Ojos", the empty name and
// unknown names give 0. As "alas" also gives 0, that value does not by itself mean an unknown
// category.
TEST(botonSeleccionIndices, CategoryPictureIndex) {
    const std::pair<const char*, int> casos[] = {
        {"cuernos", 1},   {"ojos", 10},     {"boca", 11},       {"falda", 22},   {"faldaLarga", 22},
        {"faldaCorta", 24}, {"camiseta", 28}, {"top", 28},      {"manoD", 30},   {"manoI", 31},
        {"extra", 38},    {"sellos", 38},   {"cuerpo", 39},     {"mascara", 39}, {"mangaD", 40},
        {"animal", 42},   {"comida", 43},   {"personaje", 44}, {"alas", 0},     {"", 0},         {"Ojos", 0},
        {"zzz", 0},
    };
    for (const auto& [nombre, indice] : casos) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(botonSeleccion::categoriaR(nombre), indice);
    }
}

TEST_F(Panel, CategoryPicturesComeFromTheTwoSheets) {
    // The highest index in the table above is 44, so each sheet needs at least 45 pictures.
    ASSERT_GE(fotos->botonesNormales.size(), 45u);
    ASSERT_GE(fotos->botonesSeleccionados.size(), 45u);
    EXPECT_EQ(fotos->devolverBotonSeleccionado("gorro", true)->name, "categoriaSeleccion_14");
    EXPECT_EQ(fotos->devolverBotonSeleccionado("gorro", false)->name, "categoria_14");
    // With 10 pictures left, index 14 for "gorro" lies past the end, and the lookup must throw
    // instead of reading there.
    fotos->botonesNormales.resize(10);
    EXPECT_THROW(fotos->devolverBotonSeleccionado("gorro", false), ErrorConfiguracion);
}

}  // namespace
}  // namespace lirabelle
