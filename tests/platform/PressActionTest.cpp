/*
 * Tests the list of actions behind a button press: operations bound by name to a component, and
 * plain callbacks added from code. The test component records each call it receives as text, so a
 * test presses once or more with invoke and compares those records with what its callbacks noted.
 * Covered are replacing, unbinding, a throwing action, changes made during a press, and components
 * destroyed before it.
 */
#include "platform/core/PressAction.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestComponents.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {
namespace {

using testing::Controlador;

struct PressActionTest : ::testing::Test {
    PressActionTest() {
        testing::registerTestComponents();
        Log::setQuiet(true);
        Log::clearLines();
        button = GameObject::create("btnCerrar");
        ctl = GameObject::create("ControlJuego")->addComponent<Controlador>();
    }
    // Members are built before the constructor body runs, so the engine already exists when the
    // objects are created. As the first member it is also destroyed last.
    Engine engine;
    GameObject* button;
    Controlador* ctl;
    PressAction action;
};

TEST_F(PressActionTest, SetFromCodeReplacesEveryEarlierActionAddAppends) {
    std::vector<std::string> order;
    ASSERT_TRUE(action.bind(*ctl, "cambioMenu", std::string("save")));
    action.add([&] { order.push_back("a"); });
    action.invoke(button);
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"cambioMenu(save)"}));
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));

    action.set([&] { order.push_back("only"); });
    // The records are not cleared between presses. The bound call still counts one from the first
    // press, while the callback list grows from "a" to "a", "only".
    action.invoke(button);
    EXPECT_EQ(ctl->calls.size(), 1u);  // the bound call is gone too
    EXPECT_EQ(order, (std::vector<std::string>{"a", "only"}));
    EXPECT_TRUE(action.boundCalls().empty());
    EXPECT_EQ(action.callbackCount(), 1u);

    action.add([&] { order.push_back("more"); });
    action.invoke(button);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "only", "only", "more"}));
}

TEST_F(PressActionTest, UnbindDropsOnlyThatComponentsOperationAndKeepsEveryOtherAction) {
    Controlador* otro = GameObject::create("Otro")->addComponent<Controlador>();
    int callbacks = 0;
    ASSERT_TRUE(action.bind(*ctl, "cerrar"));
    ASSERT_TRUE(action.bind(*otro, "cerrar"));
    ASSERT_TRUE(action.bind(*ctl, "cambioMenu", std::string("save")));
    action.add([&] { ++callbacks; });
    ASSERT_TRUE(action.bind(*ctl, "cerrar"));  // the same call twice: both go

    // The result is the number of bindings dropped. Both the component and the operation must
    // match, so the other component's "cerrar" and this one's "cambioMenu" stay.
    EXPECT_EQ(action.unbind(*ctl, "cerrar"), 2u);
    EXPECT_EQ(action.unbind(*ctl, "cerrar"), 0u);  // nothing left to drop
    action.invoke(button);
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"cambioMenu(save)"}));
    EXPECT_EQ(otro->calls, (std::vector<std::string>{"cerrar()"}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PressActionTest, OneThrowingActionIsLoggedWithTheButtonAndTheRestRun) {
    action.add([] { throw std::runtime_error("sin panel"); });
    action.bind(*ctl, "cerrar");
    action.invoke(button);
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"cerrar()"}));
    EXPECT_TRUE(Log::contains("error in press action on btnCerrar: sin panel"));
}

TEST_F(PressActionTest, AnActionMayReplaceTheActionsWhileTheyRun) {
    int later = 0;
    // The first press runs the old list to its end: this action replaces the list, and the second
    // old one still raises the counter to 1. The next press runs only the replacement, giving 2.
    action.add([&] { action.set([&] { ++later; }); });
    action.add([&] { ++later; });
    action.invoke(button);  // runs the list as it was when pressed
    EXPECT_EQ(later, 1);
    action.invoke(button);
    EXPECT_EQ(later, 2);
}

TEST_F(PressActionTest, BindingChecksTheOperationAndItsArgumentKind) {
    // A refused bind adds nothing, which is why the press below records just the three accepted
    // calls.
    EXPECT_FALSE(action.bind(*ctl, "volar"));
    EXPECT_FALSE(action.bind(*ctl, "moverItem", std::string("uno")));
    EXPECT_TRUE(action.bind(*ctl, "moverItem", 1));
    EXPECT_TRUE(action.bind(*ctl, "zoom", 1.5f));
    EXPECT_TRUE(action.bind(*ctl, "mostrar", false));
    action.invoke(button);
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"moverItem(1)", "zoom(15)", "mostrar(false)"}));
    CallArgument one = 1;
    // Given an argument, the query has to match the operation and its value; the next one leaves
    // it out and asks for the operation alone.
    EXPECT_TRUE(action.calls("Controlador", "moverItem", &one));
    EXPECT_TRUE(action.calls("Controlador", "zoom"));
    EXPECT_FALSE(action.calls("Controlador", "cerrar"));
}

TEST_F(PressActionTest, ACallToADestroyedComponentIsSkipped) {
    action.bind(*ctl, "cerrar");
    engine.destroy(ctl->gameObject());
    action.invoke(button);  // no crash
    EXPECT_TRUE(Log::contains("skipped: its component is gone"));
    EXPECT_FALSE(action.calls("Controlador", "cerrar"));
}

}  // namespace
}  // namespace lirabelle
