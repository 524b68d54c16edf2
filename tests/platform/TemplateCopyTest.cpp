/*
 * Checks how GameObject::instantiate copies an object with its children and components, and how
 * components are searched for along the tree. Copying relies on the component registry, so the
 * fixture registers the test components before a test builds its objects. The tests then make a
 * template, often under an inactive parent so that it stays asleep, copy it, and compare the
 * copy's fields, references and awake calls with the template's.
 */
#include <gtest/gtest.h>

#include "TestComponents.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {
namespace {

using testing::Boton;
using testing::Controlador;

// A global, because the copies' components are made inside instantiate, where a test cannot hand
// them a counter. It outlives a single test, so the test that reads it sets it to 0 first.
int g_awakes = 0;
class CountsAwake : public Component {
public:
    void awake() override { ++g_awakes; }
};

// The engine member is built before the constructor body runs, so it already exists when the
// components are registered. The fixture is made anew for each test, and the registration runs
// again with it.
struct TemplateCopyTest : ::testing::Test {
    TemplateCopyTest() {
        testing::registerTestComponents();
        ComponentRegistry::global().define<CountsAwake>("CountsAwake");
        Log::setQuiet(true);
    }
    Engine engine;
};

TEST_F(TemplateCopyTest, CopyKeepsFieldsAndPointsReferencesIntoTheCopy) {
    GameObject* outside = GameObject::create("Fuera");
    GameObject* templates = GameObject::create("Plantillas");
    // Makes the template inactive in the hierarchy while its own active flag stays true, which is
    // why the copy under an active parent is active.
    templates->setActive(false);
    GameObject* tmpl = GameObject::create("Item", templates);
    tmpl->setTag("item");
    tmpl->setLocalPosition({5, 6, 0});
    tmpl->setLocalRotation(Quaternion::mirrorY());
    tmpl->addRect().sizeDelta = {200, 80};
    GameObject* inner = GameObject::create("Icono", tmpl);
    auto* c = tmpl->addComponent<Controlador>();
    c->max = 3;
    c->texto = "t";
    c->panel = inner;    // inside: follows the copy
    c->plantilla = outside;  // outside: stays
    c->gorros = {inner, outside};
    auto* innerCtl = inner->addComponent<Controlador>();
    // A disabled component shows that the enabled flag is copied too, not just the registered
    // fields.
    innerCtl->setEnabled(false);
    c->otro = innerCtl;
    auto* btn = inner->addComponent<Boton>();
    // The binding holds a target component and an argument. The target lies inside the template,
    // so in the copy it has to become the copy's own Controlador.
    btn->onClick.bind(*c, "moverItem", 2);

    GameObject* parent = GameObject::create("Lista");
    GameObject* copy = GameObject::instantiate(*tmpl, parent);
    ASSERT_NE(copy, tmpl);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "Item");
    EXPECT_EQ(copy->tag(), "item");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->localPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(copy->localRotation(), Quaternion::mirrorY());
    EXPECT_EQ(copy->rectSize(), (Vector2{200, 80}));
    GameObject* copyInner = copy->child("Icono");
    ASSERT_NE(copyInner, nullptr);
    ASSERT_NE(copyInner, inner);

    auto* cc = copy->getComponent<Controlador>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->max, 3);
    EXPECT_EQ(cc->texto, "t");
    EXPECT_EQ(cc->panel, copyInner);
    EXPECT_EQ(cc->plantilla, outside);
    // References in a list are redirected one by one: the first element moves to the copy's child,
    // the second stays outside.
    EXPECT_EQ(cc->gorros, (std::vector<GameObject*>{copyInner, outside}));
    EXPECT_EQ(cc->otro, copyInner->getComponent<Controlador>());
    EXPECT_FALSE(cc->otro->enabled());

    // Pressing the copied button must reach the copy. The empty call list on the template's
    // component shows that the old target was not kept.
    copyInner->getComponent<Boton>()->press();
    EXPECT_EQ(cc->calls, (std::vector<std::string>{"moverItem(2)"}));
    EXPECT_TRUE(c->calls.empty());
}

TEST_F(TemplateCopyTest, CopiesAwakeOnlyWhenActiveAndTheTemplateNever) {
    g_awakes = 0;
    GameObject* templates = GameObject::create("Plantillas");
    templates->setActive(false);
    GameObject* tmpl = GameObject::create("T", templates);
    tmpl->addComponent<CountsAwake>();
    GameObject::create("Hijo", tmpl)->addComponent<CountsAwake>();
    EXPECT_EQ(g_awakes, 0);
    // The copy has no inactive parent and its own flag is true, so it wakes at once: one awake for
    // the root and one for its child, 2 in total.
    GameObject* a = GameObject::instantiate(*tmpl, nullptr);
    EXPECT_EQ(g_awakes, 2);
    // Now the template's own flag is off and the copy inherits it. Its two components wait until
    // it is activated, which takes the count from 2 to 4.
    tmpl->setActive(false);
    GameObject* b = GameObject::instantiate(*tmpl, nullptr);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(g_awakes, 2);
    b->setActive(true);
    EXPECT_EQ(g_awakes, 4);
    EXPECT_NE(a, b);
}

TEST_F(TemplateCopyTest, UnregisteredComponentsAreLeftOutWithAnError) {
    struct Suelto : Component {};
    // Clears earlier lines, so the message found at the end comes from this copy. Quiet mode still
    // records lines for contains.
    Log::clearLines();
    GameObject* t = GameObject::create("T");
    t->addComponent<Suelto>();
    t->addComponent<Controlador>()->max = 9;
    GameObject* copy = GameObject::instantiate(*t, nullptr);
    EXPECT_EQ(copy->getComponent<Suelto>(), nullptr);
    // The component that cannot be copied does not stop the ones after it.
    EXPECT_EQ(copy->getComponent<Controlador>()->max, 9);
    EXPECT_TRUE(Log::contains("is not registered"));
}

TEST_F(TemplateCopyTest, ComponentSearchUpAndDownTheTree) {
    GameObject* top = GameObject::create("top");
    auto* topCtl = top->addComponent<Controlador>();
    GameObject* mid = GameObject::create("mid", top);
    GameObject* hidden = GameObject::create("hidden", mid);
    hidden->setActive(false);
    auto* hiddenBtn = hidden->addComponent<Boton>();
    GameObject* leaf = GameObject::create("leaf", mid);
    auto* leafBtn = leaf->addComponent<Boton>();
    EXPECT_EQ(leaf->getComponentInParent<Controlador>(), topCtl);
    // The hidden object was created before the leaf, so a search that ignored the active state
    // would find its button first. Passing true includes inactive objects and does return that
    // one.
    EXPECT_EQ(top->getComponentInChildren<Boton>(), leafBtn);
    EXPECT_EQ(top->getComponentInChildren<Boton>(true), hiddenBtn);
    EXPECT_EQ(top->getComponentsInChildren<Boton>(true).size(), 2u);
    EXPECT_EQ(mid->getComponent<Boton>(), nullptr);
}

}  // namespace
}  // namespace lirabelle
