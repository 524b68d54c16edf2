/*
 * Checks that a link operation hands its configured address to the system shell once and logs it,
 * and that an address which is not a web address is refused with a log line. A table pairs the
 * operations with their addresses and drives both checks through a fixture with a recording shell,
 * whose list of opened addresses is what gets compared. Two further tests cover an engine without
 * services and the editor's settings panel, where the buttons are clicked and the list grows in
 * press order.
 */
#include "shell/ManejadorURL.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/autopilot/RecordingShell.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Button.hpp"
#include "support/EscenaEditor.hpp"

namespace lirabelle {
namespace {

// The addresses this build was configured with, as the CMake cache holds them.
const std::string kPolitica = LIRABELLE_URL_PRIVACIDAD;
const std::string kFacebook = LIRABELLE_URL_FACEBOOK;
const std::string kInstagram = LIRABELLE_URL_INSTAGRAM;

// operacion serves twice: it is the name expected in the log line and the suffix of the test's
// name, so it must match the method and hold only letters, digits and underscores.
struct Enlace {
    const char* operacion;
    void (ManejadorURL::*abrir)();
    const std::string* direccion;
};

const Enlace kEnlaces[] = {
    {"openPolicy", &ManejadorURL::openPolicy, &kPolitica},
    {"openKestrow", &ManejadorURL::openKestrow, &kPolitica},
    {"openStore", &ManejadorURL::openStore, &kPolitica},
    {"openGamePlaystore", &ManejadorURL::openGamePlaystore, &kPolitica},
    {"openfbpage", &ManejadorURL::openfbpage, &kFacebook},
    {"openIgpage", &ManejadorURL::openIgpage, &kInstagram},
};

class ManejadorURLTest : public ::testing::TestWithParam<Enlace> {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        servicios.installInto(engine);
        enlaces = GameObject::create("Enlaces")->addComponent<ManejadorURL>();
    }
    void TearDown() override { Log::setQuiet(false); }
    RecordingShell& shell() { return *StandIns(servicios).shell; }

    GameServices servicios{scriptedServices};
    Engine engine;
    ManejadorURL* enlaces = nullptr;
};

TEST_P(ManejadorURLTest, EachLinkOpensItsAddressOnceAndSaysSo) {
    const Enlace& e = GetParam();
    // Through std::invoke: GCC 12 with -fsanitize=undefined miscompiles "(member->*f)()"
    // on a pointer held by the fixture (it checks, and calls on, a wrong object).
    std::invoke(e.abrir, enlaces);
    // Comparing the whole list, not searching it, also catches an address opened twice.
    EXPECT_EQ(shell().opened(), std::vector<std::string>{*e.direccion});
    EXPECT_TRUE(Log::contains(std::string("ManejadorURL.") + e.operacion + ": opened " + *e.direccion));
}

TEST_P(ManejadorURLTest, AnAddressThatIsNotHttpIsRefusedAndLogged) {
    const Enlace& e = GetParam();
    for (const char* mala : {"file:///etc/passwd", "javascript:alert(1)", "ftp://lirabelle.example/x",
                             "https://lirabelle.example/a b", "--help", ""}) {
        SCOPED_TRACE(mala);
        Log::clearLines();
        // Replacing the three addresses together means that the bad one is met whichever of them
        // the operation reads. The shell's list is not reset between rounds, so an opening in an
        // earlier round would still show.
        enlaces->direcciones = {mala, mala, mala};
        std::invoke(e.abrir, enlaces);
        EXPECT_TRUE(shell().opened().empty());
        EXPECT_TRUE(Log::contains(std::string("ManejadorURL.") + e.operacion + ": the address"));
        EXPECT_FALSE(Log::contains(": opened "));
    }
}

INSTANTIATE_TEST_SUITE_P(Enlaces, ManejadorURLTest, ::testing::ValuesIn(kEnlaces),
                         [](const auto& info) { return std::string(info.param.operacion); });

TEST(ManejadorURLSinServicios, NothingOpensAndTheLogSaysWhy) {
    Log::setQuiet(true);
    Log::clearLines();
    Engine engine;
    auto* enlaces = GameObject::create("Enlaces")->addComponent<ManejadorURL>();
    enlaces->openfbpage();
    EXPECT_TRUE(Log::contains("ManejadorURL.openfbpage: no system services"));
    Log::setQuiet(false);
}

// The settings panel of the editor as the game ships it: each link button opens its page.
TEST(ManejadorURLEnElEditor, TheSettingsLinkButtonsOpenTheirPages) {
    Log::setQuiet(true);
    testing::EscenaEditor editor;
    GameServices servicios{scriptedServices};
    servicios.installInto(editor.engine());
    ASSERT_TRUE(editor.cargar());
    const struct {
        const char* boton;
        const std::string* direccion;
    } casos[] = {{"btnPrivacidad", &kPolitica}, {"btnFacebook", &kFacebook}, {"btnInstagram", &kInstagram}};
    // The shell keeps what it has opened, so the expected list grows along: after the second
    // button it holds two addresses, in the order of the presses.
    std::vector<std::string> esperadas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        auto* b = editor.componente<Button>(std::string("Canvas/panelSettings/Panel/Enlaces/") + c.boton);
        ASSERT_NE(b, nullptr);
        b->onClick.invoke(&b->gameObject());
        esperadas.push_back(*c.direccion);
        EXPECT_EQ(StandIns(servicios).shell->opened(), esperadas);
    }
    Log::setQuiet(false);
}

}  // namespace
}  // namespace lirabelle
