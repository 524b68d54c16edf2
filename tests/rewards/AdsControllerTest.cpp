// The rewarded videos: five completed ones, then the limit with its 24-hour time left; a
// press during the cool-down puts the count back to 0; a video not watched to the end
// grants and counts nothing; a watched one grants the offered item (or a chest).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CofreFixture.hpp"
#include "rewards/AdsController.hpp"

namespace lirabelle::testing {
namespace {

class VideoDoble : public Component, public VideoRecompensa {
public:
    bool listo = true;
    bool completo = true;
    int vistos = 0;
    bool videoListo() const override { return listo; }
    void mostrarVideo(std::function<void(bool)> alTerminar) override {
        ++vistos;
        alTerminar(completo);
    }
};

class AdsControllerTest : public CofreFixture {
protected:
    void SetUp() override {
        CofreFixture::SetUp();
        GameObject* o = GameObject::create("Videos");
        doble = o->addComponent<VideoDoble>();
        ads = o->addComponent<AdsController>();
        ads->panelCofre = cj->panelCofre;
        ads->panelConfirmacion = cj->panelConfirmacion;
        ads->tienda = tienda;
        paso();
    }
    int cuenta() { return store->GetInt("anuncios__disponibles"); }

    VideoDoble* doble = nullptr;
    AdsController* ads = nullptr;
};

TEST_F(AdsControllerTest, FindsTheSceneVideoAndWatchedVideosGrantTheOfferedItem) {
    EXPECT_EQ(ads->video.get(), doble);
    tienda->comprar("ojoDCompra_4");
    ads->verVideo();
    EXPECT_EQ(doble->vistos, 1);
    EXPECT_EQ(cuenta(), 1);
    ASSERT_EQ(cj->itemsCompra->size(), 1u);
    EXPECT_EQ(cj->itemsCompra->front().Nombre(), "ojosCompra_4");
    EXPECT_TRUE(cj->panelCofre->activeSelf());
    EXPECT_EQ(texto(cj->panelCofre, "texto1"), "NEW ITEM");
    EXPECT_TRUE(registrado("El ad se mostró por completo."));
}

TEST_F(AdsControllerTest, FiveVideosThenTheLimitWithADayLeft) {
    for (int i = 1; i <= 5; ++i) {
        tienda->comprar("bocaCompra_" + std::to_string(i % 3));
        ads->verVideo();
        EXPECT_EQ(cuenta(), i);
    }
    EXPECT_EQ(doble->vistos, 5);
    reloj->advanceSeconds(1);
    ads->verVideo();
    EXPECT_EQ(doble->vistos, 5);
    EXPECT_TRUE(cj->panelConfirmacion->activeSelf());
    EXPECT_FALSE(cj->panelCofre->activeSelf());
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto1"), "Comeback tomorrow!");
    EXPECT_EQ(store->GetText("Tiempo_Espera"), std::to_string(reloj->nowTicks()));
    EXPECT_TRUE(registrado("you have reached your limit today!"));
    // One second into the cool-down: the time left, and the count back to 0.
    reloj->advanceSeconds(1);
    ads->verVideo();
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto2"), "Time left: 23H59m59s");
    EXPECT_EQ(cuenta(), 0);
    EXPECT_EQ(doble->vistos, 5);
    // After the cool-down videos may be watched again.
    reloj->advanceSeconds(86'400);
    ads->verVideo();
    EXPECT_EQ(doble->vistos, 6);
    EXPECT_EQ(cuenta(), 1);
}

TEST_F(AdsControllerTest, AVideoStoppedEarlyGrantsAndCountsNothing) {
    tienda->comprar("bocaCompra_2");
    doble->completo = false;
    ManejadorDatos::Instance().obtenerAnuncios();  // the press's own read writes the count's default
    const auto antes = instantanea(*store);
    ads->verVideo();
    EXPECT_EQ(doble->vistos, 1);
    EXPECT_EQ(instantanea(*store), antes);
    EXPECT_TRUE(cj->itemsCompra->empty());
    EXPECT_FALSE(cj->panelCofre->activeSelf());
    EXPECT_TRUE(registrado("El ad se detuvo antes de terminar por completo."));
}

TEST_F(AdsControllerTest, NoVideoReadySaysSoOverTheOfferAndGrantsNothing) {
    tienda->comprar("bocaCompra_2");
    doble->listo = false;
    ads->verVideo();
    EXPECT_EQ(doble->vistos, 0);
    EXPECT_EQ(cuenta(), 0);
    EXPECT_TRUE(cj->itemsCompra->empty());
    // The offer stays open under the message, to try again or buy with coins.
    EXPECT_TRUE(cj->panelCofre->activeSelf());
    EXPECT_TRUE(cj->panelConfirmacion->activeSelf());
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto1"), "NO VIDEO YET");
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto2"), "No video is ready right now. Please try again in a moment.");
}

}  // namespace
}  // namespace lirabelle::testing
