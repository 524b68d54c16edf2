// The advertising controller in the real editor scene with the house provider: the editor
// controller reaches it as its placement, so the 20th category choice and the way to the
// scene of characters each show an interstitial, and leaving the editor takes the banner
// and the controller away.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdMobControl.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/HouseAds.hpp"
#include "support/EscenaEditorFixture.hpp"
#include "support/TempDir.hpp"

namespace lirabelle::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AdMobControlEditor : public EscenaEditorFixture {
protected:
    void antesDeIniciar() override {
        Log::setQuiet(true);
        services.installInto(engine);
    }
    void TearDown() override { Log::setQuiet(false); }
    void segundos(double s) {
        for (double t = 0; t < s - 1e-9; t += kFrame) {
            services.frame(kFrame);
            paso();
        }
    }
    bool interstitialEnPantalla() {
        const auto s = services.houseAds().showing();
        return s && s->format == AdFormat::Interstitial;
    }
    void cerrarInterstitial() {
        segundos(5.5);
        ASSERT_TRUE(services.houseAds().close());
        segundos(1.0);
    }

    GameServices services{scriptedServices};
};

TEST_F(AdMobControlEditor, TheTwentiethCategoryChoiceAndTheWayToTheSceneShowAnInterstitial) {
    segundos(1.0);
    EXPECT_TRUE(services.houseAds().bannerVisible());
    const char* categorias[] = {"ojos", "boca", "cejas", "nariz"};
    for (int i = 0; i < 19; ++i) control->ConstruirPanelCategoria(categorias[i % 4]);
    segundos(0.1);
    EXPECT_FALSE(interstitialEnPantalla()) << "19 choices";
    EXPECT_EQ(control->currentNum, 19) << "the editor controller keeps the count";
    control->ConstruirPanelCategoria("ojos");
    segundos(0.1);
    EXPECT_TRUE(interstitialEnPantalla()) << "the 20th choice";
    EXPECT_EQ(control->currentNum, 0);
    cerrarInterstitial();

    control->cambioMenu("exit1");
    segundos(0.1);
    EXPECT_TRUE(interstitialEnPantalla()) << "on the way to the scene of characters";
    cerrarInterstitial();
}

TEST_F(AdMobControlEditor, LeavingTheEditorTakesTheBannerAndTheControllerAway) {
    segundos(1.0);
    ASSERT_TRUE(services.houseAds().bannerVisible());
    // The editor stays for the later moments: no start scene to go to.
    TempDir sinInicio;
    engine.scenes().setSceneFolder(sinInicio.path().string());
    control->cambioMenu("exit2");
    segundos(0.1);
    EXPECT_FALSE(services.houseAds().bannerVisible());
    EXPECT_EQ(AdMobControl::Instance(), nullptr);
    // Later moments of the editor find no advertising and show nothing.
    for (int i = 0; i < 20; ++i) control->ConstruirPanelCategoria("ojos");
    segundos(1.0);
    EXPECT_FALSE(services.houseAds().showing().has_value());
}

}  // namespace
}  // namespace lirabelle::testing
