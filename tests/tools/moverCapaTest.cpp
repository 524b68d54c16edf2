/*
 * Tests the layer table of moverCapa and the drawing order it controls. The table is built from
 * the active objects under the character, and lookups by name, single steps up or down and stored
 * orders all work on those layers. Order lists run from back to front, so the last name is drawn
 * in front. CapasFixture supplies the scene, the start order and helpers to read or shuffle it;
 * the tests on table building make their own small figures instead. The last tests follow the one
 * instance that survives scene changes and has to refill its table from each new scene.
 */
#include "tools/moverCapa.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CapasFixture.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {
namespace {

using testing::CapasFixture;
using testing::SondaInicio;

// Wraps plain names in the optional type of stored orders, so that the two kinds of list can be
// compared.
std::vector<TextoOpcional> textos(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

struct moverCapaTest : CapasFixture {};

TEST_F(moverCapaTest, TheTableListsTheActiveLayersBeforeAnyDefaultOrderComponentStarts) {
    EXPECT_EQ(capas->capasActuales, inicial);
    ASSERT_EQ(capas->layers.size(), inicial.size());
    for (std::size_t i = 0; i < inicial.size(); ++i) {
        // The name list, the object list and the name-to-index map must agree: the same index
        // stands for the same layer in all three.
        EXPECT_EQ(capas->layers[i], personaje()->child(inicial[i]));
        EXPECT_EQ(capas->nombrelayer.at(inicial[i]), static_cast<int>(i));
    }
    // The probe comes first in the file and starts at the default order.
    EXPECT_EQ(en("Sonda")->getComponent<SondaInicio>()->capasVistas, inicial);
}

TEST(moverCapaTabla, SkipsNamesOfChildrenHeadAndHatAndInactiveObjectsParentsBeforeChildren) {
    Engine engine;
    Log::setQuiet(true);
    GameObject* p = GameObject::create("Personaje");
    GameObject::create("fotoPersonaje", p);
    GameObject* gorro = GameObject::create("gorro", p);
    GameObject::create("Gorro1", gorro);
    GameObject::create("lazo", gorro);  // not a skipped name: a layer of its own, after its parent
    GameObject* cuerpo = GameObject::create("cuerpo", p);
    GameObject::create("cabeza", cuerpo);
    GameObject::create("cuerpo_0", cuerpo);
    GameObject* cuernos = GameObject::create("cuernos", p);
    GameObject::create("punta", cuernos);
    // Hiding the parent drops "punta" as well, although that child is active itself and its name
    // is not one of the skipped ones.
    cuernos->setActive(false);
    GameObject* mano = GameObject::create("manoD", p);
    GameObject::create("manoD_1", mano);
    // "_0" excludes a name wherever it occurs, not just at the end.
    GameObject::create("x_0y", p);
    GameObject::create("boca", p);

    auto* m = GameObject::create("Capas")->addComponent<moverCapa>();
    m->personaje = p;
    m->construirTabla();
    EXPECT_EQ(m->capasActuales, (std::vector<std::string>{"gorro", "lazo", "cuerpo", "manoD", "boca"}));
    EXPECT_EQ(m->layers[1], gorro->child("lazo"));
}

TEST(moverCapaTabla, ASecondObjectOfTheSameNameIsLoggedAndLeftOut) {
    Engine engine;
    Log::setQuiet(true);
    // Drops earlier lines, so that the check at the end can only be met by this test's own
    // message.
    Log::clearLines();
    GameObject* p = GameObject::create("Personaje");
    GameObject* primero = GameObject::create("ojos", p);
    // This "ojos" lies deeper and comes later, after its parent "boca". The first one found keeps
    // the name, and the lookup must return that one.
    GameObject::create("ojos", GameObject::create("boca", p));
    auto* m = GameObject::create("Capas")->addComponent<moverCapa>();
    m->personaje = p;
    m->construirTabla();
    EXPECT_EQ(m->capasActuales, (std::vector<std::string>{"ojos", "boca"}));
    EXPECT_EQ(m->obtenerItem("ojos"), primero);
    EXPECT_TRUE(Log::contains("a second layer named \"ojos\""));
}

TEST_F(moverCapaTest, FindsPartsByName) {
    struct Caso {
        const char* nombre;
        const char* ruta;  // null: no object
    };
    const Caso casos[] = {
        {"fondo", "Escena/fondo"},
        {"piso", "Escena/piso"},
        {"cuerpo_0", "Escena/Personaje/cuerpo/cuerpo_0"},
        {"cabeza", "Escena/Personaje/cuerpo/cabeza"},
        {"ojos_0", "Escena/Personaje/ojos/ojos_0"},
        {"manoI_0", "Escena/Personaje/manoI/manoI_0"},
        {"ojos", "Escena/Personaje/ojos"},
        {"base_manoI", "Escena/Personaje/base_manoI"},
        {"alas_0", nullptr},  // a single-layer part has no "_0" child
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GameObject* esperado = c.ruta ? en(c.ruta) : nullptr;
        if (c.ruta) {
            // Without this check a mistyped path would give null, and a lookup that wrongly
            // returned null would pass.
            ASSERT_NE(esperado, nullptr);
        }
        EXPECT_EQ(capas->obtenerItem(c.nombre), esperado);
    }
}

TEST_F(moverCapaTest, ANameMissingFromTheTableIsAMissingKeyErrorNamingIt) {
    struct Caso {
        const char* nombre;
        const char* clave;
    };
    const Caso casos[] = {
        {"cuernos", "cuernos"},
        {"cuernos_0", "cuernos"},   // its layer is looked up first
        {"manoI_1", "manoI_1"},     // only "_0" names are children
        {"Gorro1", "Gorro1"},
        {"Ojos", "Ojos"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Caught by hand because the key carried by the error is checked too, which EXPECT_THROW
        // alone would not allow.
        try {
            capas->obtenerItem(c.nombre);
            ADD_FAILURE() << "no error";
        } catch (const ErrorClaveFaltante& e) {
            EXPECT_EQ(e.clave(), c.clave);
            // The quotes belong to the search: for the empty name it looks for a pair of quotes,
            // while a bare empty string would be found in any message.
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(c.clave) + "\""), std::string::npos);
        }
    }
}

// With a character object given, the search goes through that object's direct children instead of
// the table, so an unknown name yields null rather than an error.
TEST_F(moverCapaTest, FindsPartsInsideAnotherCharacterObjectByChildNames) {
    GameObject* otro = GameObject::instantiate(*personaje(), en("Escena"));
    otro->setName("Zudor");
    struct Caso {
        const char* nombre;
        GameObject* esperado;
    };
    const Caso casos[] = {
        {"fondo", en("Escena/fondo")},
        {"ojos", otro->child("ojos")},
        {"ojos_0", otro->findPath("ojos/ojos_0")},
        {"cuerpo_0", otro->findPath("cuerpo/cuerpo_0")},
        {"cabeza", nullptr},  // not a direct child of the figure
        {"piso", nullptr},    // only "fondo" is the scene's own
        {"cuernos", nullptr},
        {"cuernos_0", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(capas->obtenerItem(c.nombre, otro), c.esperado);
    }
    // The copy's part and the original's share a name, so only the pointers show that the right
    // figure was searched.
    EXPECT_NE(capas->obtenerItem("ojos", otro), capas->obtenerItem("ojos"));
}

TEST_F(moverCapaTest, MovesTheOpenCategoryOneStepAndStaysAtEitherEnd) {
    GameObject* panel = GameObject::create("PANELboca");
    panel->setTag("panel");
    struct Caso {
        const char* panel;
        bool arriba;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        {"PANELboca", true, inicial},  // already in front
        {"PANELboca", false, {"alas", "cabelloAtras", "cuerpo", "base_manoI", "manoI", "ojos", "boca", "gorro"}},
        {"PANELalas", false, inicial},  // already at the back
        {"PANELalas", true, {"cabelloAtras", "alas", "cuerpo", "base_manoI", "manoI", "ojos", "gorro", "boca"}},
        {"PANELojos", true, {"alas", "cabelloAtras", "cuerpo", "base_manoI", "manoI", "gorro", "ojos", "boca"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.panel) + (c.arriba ? " up" : " down"));
        // Each case starts again from the start order, so the results do not build on each other.
        // For example, "ojos" at index 5 goes up to 6 and "gorro" drops to 5.
        capas->ReestablecerCapas();
        panel->setName(c.panel);
        if (c.arriba) {
            capas->moverCapaArriba();
        } else {
            capas->moverCapaAbajo();
        }
        EXPECT_EQ(orden(), c.esperado);
    }
}

TEST_F(moverCapaTest, MovesBoundForButtonsAreDeclaredAndNeedAnActivePanel) {
    const ComponentType* tipo = ComponentRegistry::global().typeOf(*capas);
    ASSERT_NE(tipo, nullptr);
    ASSERT_NE(tipo->operation("moverCapaAbajo"), nullptr);
    // Called through the registry by name, so renaming the method without its declaration would
    // fail here even though direct calls still compile.
    tipo->operation("moverCapaAbajo")->call(*capas, CallArgument{});
    EXPECT_EQ(orden(), inicial);  // no panel at all

    GameObject* panel = GameObject::create("PANELboca");
    panel->setTag("panel");
    panel->setActive(false);
    tipo->operation("moverCapaAbajo")->call(*capas, CallArgument{});
    EXPECT_EQ(orden(), inicial);  // a hidden one does not count

    panel->setActive(true);
    tipo->operation("moverCapaAbajo")->call(*capas, CallArgument{});
    // "boca" went one step back from the front, which leaves "gorro" last.
    EXPECT_EQ(orden().back(), "gorro");
}

TEST_F(moverCapaTest, AnOpenCategoryWithoutLayerIsAMissingKeyError) {
    GameObject::create("PANELletras")->setTag("panel");
    EXPECT_THROW(capas->moverCapaArriba(), ErrorClaveFaltante);
    // The error comes before anything is moved, so a failed call leaves the order intact.
    EXPECT_EQ(orden(), inicial);
}

TEST_F(moverCapaTest, RestoringTheStartOrderGivesTheStartNamesBack) {
    ponerOrden({"boca", "ojos", "alas", "gorro", "cuerpo", "manoI", "base_manoI", "cabelloAtras"});
    // Makes sure the shuffle really changed the order; otherwise the restore below would prove
    // nothing.
    EXPECT_NE(capas->ObtenerOrdenCapas(), textos(inicial));
    capas->ReestablecerCapas();
    EXPECT_EQ(orden(), inicial);
    EXPECT_EQ(capas->ObtenerOrdenCapas(), textos(inicial));
}

TEST_F(moverCapaTest, AStoredOrderAppliedBackRestoresIt) {
    const std::vector<std::string> mezcla{"gorro", "boca", "alas", "cuerpo", "ojos", "manoI", "cabelloAtras", "base_manoI"};
    ponerOrden(mezcla);
    std::vector<TextoOpcional> guardado = capas->ObtenerOrdenCapas();
    EXPECT_EQ(guardado, textos(mezcla));

    // The same stored order is applied from two different starting points, since the result must
    // depend on the list and not on the order before it.
    for (bool reestablecer : {false, true}) {
        SCOPED_TRACE(reestablecer ? "after restoring the start order" : "from another order");
        ponerOrden({"ojos", "manoI", "boca", "base_manoI", "gorro", "alas", "cuerpo", "cabelloAtras"});
        if (reestablecer) capas->ReestablecerCapas();
        capas->ordenarCapas(guardado, "Personaje");
        EXPECT_EQ(orden(), mezcla);
        EXPECT_EQ(capas->ObtenerOrdenCapas(), guardado);
    }
}

TEST_F(moverCapaTest, AStoredOrderLeavesWhatItDoesNotReachWhereItIs) {
    struct Caso {
        const char* que;
        std::vector<TextoOpcional> capas;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        {"shorter", {"boca", "ojos"}, {"boca", "ojos", "alas", "cabelloAtras", "cuerpo", "base_manoI", "manoI", "gorro"}},
        {"empty", {}, inicial},
        {"absent and unknown entries",
         {std::nullopt, "nada", "boca"},
         {"alas", "cabelloAtras", "boca", "cuerpo", "base_manoI", "manoI", "ojos", "gorro"}},
        {"cabeza is never moved", {"cabeza", "boca"}, {"alas", "boca", "cabelloAtras", "cuerpo", "base_manoI", "manoI", "ojos", "gorro"}},
        {"entries beyond the table",
         {"alas", "cabelloAtras", "cuerpo", "base_manoI", "manoI", "ojos", "gorro", "boca", "alas", "ojos"},
         inicial},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        capas->ReestablecerCapas();
        // Entry i puts its layer at position i, and an entry that is skipped still uses up its
        // position. With an absent name, "nada" and "boca", the last one lands at index 2, behind
        // "alas" and "cabelloAtras". With ten entries for eight layers the last two are ignored;
        // otherwise "alas" would leave the back.
        capas->ordenarCapas(c.capas, "Personaje");
        EXPECT_EQ(orden(), c.esperado);
    }
}

TEST_F(moverCapaTest, AStoredOrderGoesToTheCharacterObjectOfThatNameOnly) {
    GameObject* otro = GameObject::instantiate(*personaje(), en("Escena"));
    otro->setName("Zudor");
    capas->ordenarCapas({"boca", "ojos"}, "Zudor");
    EXPECT_EQ(orden(otro), (std::vector<std::string>{"boca", "ojos", "alas", "cabelloAtras", "cuerpo", "base_manoI",
                                                     "manoI", "gorro"}));
    EXPECT_EQ(orden(), inicial);
    // A character name that matches no object is an error, not a silent no-op.
    EXPECT_THROW(capas->ordenarCapas({"boca"}, "Nadie"), ErrorConfiguracion);
}

TEST_F(moverCapaTest, MenusSwitchBetweenShownAndHidden) {
    GameObject* menu = en("Escena/menu");
    GameObject* menuPos = en("Escena/menuPos");
    // The first call shows this menu and the first call below hides the other, so the two start in
    // opposite states and both calls toggle.
    capas->mostrarMenu();
    EXPECT_TRUE(menu->activeSelf());
    capas->mostrarMenu();
    EXPECT_FALSE(menu->activeSelf());
    capas->mostrarMenuPos();
    EXPECT_FALSE(menuPos->activeSelf());
    EXPECT_FALSE(menu->activeSelf());  // each menu on its own
    capas->mostrarMenuPos();
    EXPECT_TRUE(menuPos->activeSelf());
    EXPECT_EQ(capas->obtenerMano(), capas->manoBase);
    EXPECT_NE(capas->obtenerMano(), nullptr);
}

TEST_F(moverCapaTest, OneTableOutlivesSceneChangesAndTakesTheNewSceneObjects) {
    moverCapa* primero = capas;
    GameObject* viejoOjos = capas->obtenerItem("ojos");
    // The instance lives under the persistent root, which is why loading a scene does not destroy
    // it.
    EXPECT_EQ(&primero->gameObject().scene()->root(), &engine.scenes().persistent().root());

    ASSERT_TRUE(engine.scenes().load("Editor"));
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(moverCapa::Instance(), primero);
    // The copy in the new scene destroyed its own object.
    for (GameObject* top : engine.scenes().active().topLevel()) EXPECT_NE(top->name(), "Capas");
    GameObject* ojos = primero->obtenerItem("ojos");
    // Layers fetched before a load belong to the old scene, so callers must look them up again
    // afterwards.
    EXPECT_NE(ojos, viejoOjos);
    EXPECT_EQ(ojos, en("Escena/Personaje/ojos"));
    EXPECT_EQ(primero->obtenerItem("fondo"), en("Escena/fondo"));
    EXPECT_EQ(primero->capasActuales, inicial);
    // The kept instance has to refill its table before components of the default order start, just
    // as in the first scene.
    EXPECT_EQ(en("Sonda")->getComponent<SondaInicio>()->capasVistas, inicial);
}

TEST_F(moverCapaTest, ANewSceneWithoutCharacterObjectEmptiesTheKeptTable) {
    moverCapa* primero = capas;
    ASSERT_TRUE(engine.scenes().loadFromText("Otra", R"(<scene>
  <node name="Capas"><component type="moverCapa"/></node>
</scene>)", "Otra.xml"));
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(moverCapa::Instance(), primero);
    // The table is emptied rather than left as it was, because its pointers would refer to objects
    // of the scene that has gone. Lookups then fail with a missing key.
    EXPECT_TRUE(primero->capasActuales.empty());
    EXPECT_TRUE(primero->layers.empty());
    EXPECT_THROW(primero->obtenerItem("ojos"), ErrorClaveFaltante);
    EXPECT_TRUE(Log::contains("has no personaje"));
}

}  // namespace
}  // namespace lirabelle
