// Backgrounds and floors: the names the scene stores, the pictures they show, and the
// option handler.
#include <gtest/gtest.h>

#include "DecoracionFixture.hpp"
#include "decoration/ControlFondo.hpp"
#include "decoration/OpcionSeleccionada.hpp"
#include "records/Helper.hpp"

namespace lirabelle::testing {
namespace {

// Follows the names of backgrounds and floors from the button pressed, through the store, to the
// picture drawn. A stored name is first turned into a resource path, tried here on a table without
// any scene. The scene tests then work on one ControlFondo, reached directly, through the
// controller that holds its steps as a collaborator, or by choosing an item. That collaborator
// link has to be looked up again after the component is made, because the controller starts
// earlier in the fixture.
struct CasoRecurso {
    const char* nombre;
    const char* fondo;  // null: names no background
    const char* piso;   // null: names no floor
};

// A valid name is the prefix and a number, and the path puts a 0 between them: fondo_4 gives
// fondo_0_4, while fondo_0_4 stays as it is. Anything else after the prefix is refused, so a name
// with path steps in it never becomes a path, and neither does a number of eleven digits. An empty
// name and "none" mean the mask for both pictures, but "mascara" itself is a stored name only for
// the floor.
TEST(ControlFondoRecursos, DelNombreGuardadoAlRecurso) {
    const CasoRecurso casos[] = {
        {"", "mascara", "mascara"},
        {"none", "mascara", "mascara"},
        {"mascara", nullptr, "mascara"},
        {"fondo_4", "Sprites/fondo/fondo_0_4", nullptr},
        {"fondo_0_4", "Sprites/fondo/fondo_0_4", nullptr},
        {"fondo_17", "Sprites/fondo/fondo_0_17", nullptr},
        {"piso_2", nullptr, "Sprites/piso/piso_0_2"},
        {"piso_12", nullptr, "Sprites/piso/piso_0_12"},
        {"fondo_", nullptr, nullptr},
        {"fondo_x", nullptr, nullptr},
        {"fondo_../../secreto", nullptr, nullptr},
        {"piso_2/../../x", nullptr, nullptr},
        {"LoadedFondo", nullptr, nullptr},
        {"fondo_99999999999", nullptr, nullptr},
    };
    // Every name is asked of both functions, so a floor name that also gave a background would
    // fail here. A missing result is written as "(none)" on both sides to make the two comparable
    // as text.
    for (const CasoRecurso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto f = ControlFondo::recursoFondo(c.nombre);
        const auto p = ControlFondo::recursoPiso(c.nombre);
        EXPECT_EQ(f.value_or("(none)"), c.fondo ? c.fondo : "(none)");
        EXPECT_EQ(p.value_or("(none)"), c.piso ? c.piso : "(none)");
    }
}

// The scene with a background tool added, sharing its background, floor and mask objects with the
// layer table and the figure's parts. What the tool draws can therefore be read from capas.
struct Fondos : DecoracionFixture {
    void SetUp() override {
        DecoracionFixture::SetUp();
        GameObject* o = GameObject::create("ControlFondo", lienzo);
        fondos = o->addComponent<ControlFondo>();
        fondos->fondo = capas->fondo;
        fondos->piso = capas->piso;
        fondos->mascara = partes->mascara;
        fondos->subirFondo = engine.resources().loadSprite("Sprites/ui/subirFondo");
        frame();
        control->buscarColaboradores();  // the controller started before the tool was made
        // Leaves only the lines a test causes itself, which registro then searches.
        Log::clearLines();
    }
    // Reads the stored text straight from its key, past the controller, so a test sees what was
    // really written.
    std::string guardado(const char* clave) { return Helper::Deserialize<std::string>(store->GetText(clave)); }
    // Makes a button of that name the selected control without sending a touch. The handlers take
    // the item's name from the selected control, so this has to come before CambiarItem.
    void pulsar(const std::string& nombre) {
        GameObject* b = GameObject::create(nombre, lienzo);
        b->addRect();
        events.setSelected(b->addComponent<Button>());
    }
    ControlFondo* fondos = nullptr;
};

TEST_F(Fondos, MuestraElFondoYElPisoPorSusNombres) {
    fondos->ponerPisoFondo("fondo_4", "piso_2");
    EXPECT_EQ(imagenDe(capas->fondo), "fondo_0_4");
    EXPECT_EQ(imagenDe(capas->piso), "piso_0_2");
    EXPECT_TRUE(dibuja(capas->fondo));
    EXPECT_TRUE(dibuja(capas->piso));

    // An empty background name is what a scene without a stored background gives, and it must
    // replace the picture shown before, not leave it.
    fondos->ponerPisoFondo("", "mascara");
    EXPECT_EQ(imagenDe(capas->fondo), "mascara");
    EXPECT_EQ(imagenDe(capas->piso), "mascara");

    // The floor can be changed alone, by the same naming rule.
    fondos->ponerPiso("piso_7");
    EXPECT_EQ(imagenDe(capas->piso), "piso_0_7");
}

// The two names fail at different points. fondo_999 is well formed and becomes a path with no
// picture behind it, so the log names the path; piso_abc never becomes a path, so the log names
// the stored text.
TEST_F(Fondos, UnNombreSinRecursoNoMuestraNadaYSeRegistra) {
    fondos->ponerPisoFondo("fondo_999", "piso_abc");
    EXPECT_FALSE(dibuja(capas->fondo));
    EXPECT_FALSE(dibuja(capas->piso));
    // No picture at all would be drawn as a block of colour: the picture is there, empty.
    EXPECT_NE(capas->fondo->getComponent<Picture>()->sprite, nullptr);
    EXPECT_TRUE(registro("Sprites/fondo/fondo_0_999"));
    EXPECT_TRUE(registro("piso_abc"));
}

// Removing the background changes only what is drawn. The stored names stay, so showing the scene
// again by them would bring both pictures back.
TEST_F(Fondos, QuitarFondoDejaLaMascaraYNoTocaLoGuardado) {
    control->guardarFondo("fondo_3");
    control->guardarPiso("piso_1");
    fondos->ponerPisoFondo("fondo_3", "piso_1");
    fondos->QuitarFondo();
    EXPECT_EQ(imagenDe(capas->fondo), "mascara");
    EXPECT_EQ(imagenDe(capas->piso), "mascara");
    EXPECT_EQ(guardado("fondo_escena"), "fondo_3");
    EXPECT_EQ(guardado("PISO_escena_"), "piso_1");
}

TEST_F(Fondos, LosPasosLleganAlControlPorSuColaborador) {
    FondoEscena* pasos = control->colaboradores.fondo.get();
    ASSERT_NE(pasos, nullptr);
    pasos->ponerPisoFondo("fondo_1", "piso_0");
    EXPECT_EQ(imagenDe(capas->fondo), "fondo_0_1");
    EXPECT_EQ(imagenDe(capas->piso), "piso_0_0");
    pasos->ponerFondo(engine.resources().loadSprite("fondo1"));
    EXPECT_EQ(imagenDe(capas->fondo), "fondo1");
    pasos->ponerPiso("piso_3");
    EXPECT_EQ(imagenDe(capas->piso), "piso_0_3");
    pasos->QuitarFondo();
    EXPECT_EQ(imagenDe(capas->fondo), "mascara");
    // Without this check two null sprites would compare equal on the next line.
    ASSERT_NE(fondos->subirFondo, nullptr);
    EXPECT_EQ(pasos->spriteSubirFondo(), fondos->subirFondo);

    // Once the component is gone the controller no longer holds its steps.
    engine.destroy(fondos->gameObject());
    // The component goes with its object during the frame; after it the collaborator must read as
    // null and not point at a destroyed tool.
    frame();
    EXPECT_EQ(control->colaboradores.fondo.get(), nullptr);
}

TEST_F(Fondos, ElegirFondoYPisoGuardaSusNombres) {
    // One choice: the category and button pressed, the key written, the name stored there and the
    // picture it shows. For piso_none the stored name differs from the button's, since it is kept
    // as "mascara".
    struct Caso {
        const char* categoria;
        const char* boton;
        const char* clave;
        const char* guardado;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"piso", "piso_2", "PISO_escena_", "piso_2", "piso_0_2"},
        {"piso", "piso_none", "PISO_escena_", "mascara", "mascara"},
        {"fondo", "fondo_4", "fondo_escena", "fondo_4", "fondo_0_4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        pulsar(c.boton);
        control->CambiarItem(c.categoria);
        EXPECT_EQ(guardado(c.clave), c.guardado);
        // The choice must reach the scene's record in memory as well as the store, or the two
        // would disagree.
        EXPECT_EQ(std::string(c.categoria) == "piso" ? control->personajeslista->Piso().value_or("")
                                                     : control->personajeslista->Fondo().value_or(""),
                  c.guardado);
        // Shown again by the stored name, the same picture comes back.
        auto leer = [&](const char* k) { return store->HasKey(k) ? guardado(k) : std::string(); };
        // Both names are read back, because ponerPisoFondo sets both pictures. In the first case
        // no background has been chosen yet, so an absent key is read as empty.
        fondos->ponerPisoFondo(leer("fondo_escena"), leer("PISO_escena_"));
        EXPECT_EQ(imagenDe(std::string(c.categoria) == "piso" ? capas->piso : capas->fondo), c.mostrado);
    }
}

// LoadedFondo is stored like any other name though it leads to no resource, and storing it must
// leave the floor's key alone.
TEST_F(Fondos, LaFotoDeLaGaleriaSoloCambiaElNombreDelFondo) {
    control->guardarPiso("piso_5");
    control->guardarFondo("LoadedFondo");
    EXPECT_EQ(guardado("fondo_escena"), "LoadedFondo");
    EXPECT_EQ(guardado("PISO_escena_"), "piso_5");
}

// The handler is given no references: the category "sticker" leads it to the object of that name,
// and the selected button's name gives the picture.
TEST_F(Fondos, ElManejadorDeOpcionesMuestraPorElNombreDelBoton) {
    GameObject* objetivo = GameObject::create("sticker", lienzo);
    objetivo->addComponent<Picture>();
    GameObject* f = GameObject::create("Fondo", lienzo);
    f->addComponent<Picture>();
    auto* op = GameObject::create("Opciones", lienzo)->addComponent<OpcionSeleccionada>();
    pulsar("sticker_0_3");
    op->CambiarItem("sticker");
    EXPECT_EQ(imagenDe(objetivo), "sticker_0_3");
    op->CambiarFondo("fondo_7");
    EXPECT_EQ(imagenDe(f), "fondo1");
    EXPECT_TRUE(registro("fondo1"));
}

}  // namespace
}  // namespace lirabelle::testing
