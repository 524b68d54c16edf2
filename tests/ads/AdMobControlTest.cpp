// The advertising controller on a double of the ad platform: the start-up order, the
// banner, the interstitial every 20th category choice and on the way to the scene, the
// reloads and their absence after a failed load, the rewarded video's one answer, and
// the show-ads flag taken from the pack table.
#include "ads/AdMobControl.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/AdPlatform.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/Paquete.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// Every call the controller makes, in order, and the loads it leaves pending.
struct PlataformaDoble : AdPlatform {
    // Writes into the platform's own list, so banner calls and loads can be compared as one
    // sequence.
    struct Banner : BannerAd {
        PlataformaDoble& p;
        explicit Banner(PlataformaDoble& pl) : p(pl) {}
        void load() override { p.llamadas.push_back("banner load"); }
        void show() override { p.llamadas.push_back("banner show"); }
        void hide() override { p.llamadas.push_back("banner hide"); }
        void destroy() override { p.llamadas.push_back("banner destroy"); }
    };
    // A full-screen ad that does nothing by itself: the test plays the platform's part by calling
    // premio and the members of events in the order the case needs.
    struct Anuncio : FullScreenAd {
        AdFormat formato;
        bool mostrado = false, destruido = false;
        std::function<void(const AdReward&)> premio;
        explicit Anuncio(AdFormat f) : formato(f) {}
        AdFormat format() const override { return formato; }
        // An ad can be shown once. After show or destroy it reports not ready, which is what makes
        // videoListo turn false in the tests below.
        bool canShow() const override { return !mostrado && !destruido; }
        void show(std::function<void(const AdReward&)> onReward) override {
            mostrado = true;
            // The reward callback is kept instead of called, so a test can close the video with or
            // without a reward.
            premio = std::move(onReward);
        }
        void destroy() override { destruido = true; }
        std::string responseInfo() const override { return "double response"; }
    };
    // A requested load with its callback, held until terminar ends it. This lets a test look at
    // the state between request and result.
    struct Carga {
        AdFormat formato;
        std::string unidad;
        LoadDone hecho;
    };

    std::vector<std::string> llamadas;
    std::vector<Carga> cargas;
    std::string unidadBanner;
    int ancho = 0, alto = 0;
    bool arriba = false;

    void initialize(std::function<void()> done) override {
        // The call is recorded before done runs, and done runs at once, so the banner and the
        // loads that follow from it land after "initialize" in the list and within the same frame.
        llamadas.push_back("initialize");
        if (done) done();
    }
    std::shared_ptr<BannerAd> createBanner(const std::string& unitId, int width, int height, bool top) override {
        llamadas.push_back("banner create");
        // Unit, size and place are kept apart from llamadas, so the call sequence can be compared
        // without them.
        unidadBanner = unitId;
        ancho = width;
        alto = height;
        arriba = top;
        return std::make_shared<Banner>(*this);
    }
    void loadInterstitial(const std::string& unitId, LoadDone done) override {
        llamadas.push_back("interstitial load");
        // Nothing is answered here. A test that never calls terminar leaves the controller waiting
        // for its ad.
        cargas.push_back({AdFormat::Interstitial, unitId, std::move(done)});
    }
    void loadRewarded(const std::string& unitId, LoadDone done) override {
        llamadas.push_back("rewarded load");
        cargas.push_back({AdFormat::Rewarded, unitId, std::move(done)});
    }

    int pendientes(AdFormat f) const {
        return static_cast<int>(std::count_if(cargas.begin(), cargas.end(), [f](const Carga& c) { return c.formato == f; }));
    }
    // Ends the oldest pending load of format f with an ad, or with the error text.
    std::shared_ptr<Anuncio> terminar(AdFormat f, std::optional<std::string> error = std::nullopt) {
        // Loads are appended as they come, so the first match is the oldest of its format, and
        // loads of the other format keep their place.
        auto it = std::find_if(cargas.begin(), cargas.end(), [f](const Carga& c) { return c.formato == f; });
        if (it == cargas.end()) {
            ADD_FAILURE() << "no pending load";
            return nullptr;
        }
        // The load is taken out of the list before its callback runs, because the callback may
        // request another load, and growing the vector would invalidate the iterator.
        Carga c = std::move(*it);
        cargas.erase(it);
        if (error) {
            c.hecho(nullptr, AdError{*error});
            return nullptr;
        }
        auto ad = std::make_shared<Anuncio>(f);
        // A callback gets either an ad without an error or, above, a null ad with the error text.
        // The returned pointer lets the test go on to fire the ad's events.
        c.hecho(ad, std::nullopt);
        return ad;
    }
};

// Counts exact matches, so "banner load" does not count for "interstitial load".
int cuenta(const std::vector<std::string>& v, const std::string& que) {
    return static_cast<int>(std::count(v.begin(), v.end(), que));
}

// Drives the controller without timers: arrancar runs one frame, terminar ends loads, and the ads'
// events are fired by hand. The preference store exists before the engine, so a test can write
// saved data that the controller will read at its start.
class AdMobControlTest : public ::testing::Test {
protected:
    AdMobControlTest() {
        Log::setQuiet(true);
        store = std::make_unique<PreferenceStore>(dir.path());
    }
    ~AdMobControlTest() override {
        // ads is declared after engine and would be destroyed before it. Emptying the engine here
        // lets the controller go while the platform it points to still exists.
        engine.reset();
        Log::setQuiet(false);
    }

    // A new engine with the controller on its object, started.
    void arrancar() {
        // Replaces an engine left from an earlier pass, together with its objects, so tests can
        // start again inside a loop.
        engine.emplace();
        // The store has to be connected before the frame below, in which the controller starts and
        // reads its flag.
        ManejadorDatos::configurar(*store, nullptr);
        Log::clearLines();
        objeto = GameObject::create(AdMobControl::kObjeto);
        control = objeto->addComponent<AdMobControl>();
        // Set before the first frame, because the start already makes its calls on this platform.
        control->plataformaAnuncios = &ads;
        frame();
    }
    void frame() { engine->step(1.0f / 60.0f); }
    // A bought pack that is not one of the free ones: the game's ads are off.
    void comprarPaquete() {
        // Must come before arrancar, since the show-ads flag is worked out from the packs at the
        // start.
        store->SetText(ManejadorDatos::PAQUETES,
                       Helper::Serialize<std::vector<Paquete>>({Paquete(std::string("pack_dresses"), true, 1.99)}));
    }
    // The start's loads, all with an ad.
    void cargarTodo() {
        while (ads.pendientes(AdFormat::Interstitial)) interstitial = ads.terminar(AdFormat::Interstitial);
        while (ads.pendientes(AdFormat::Rewarded)) video = ads.terminar(AdFormat::Rewarded);
    }
    // n category choices; after each interstitial shown, it is closed and the next one loads.
    int elegir(int n) {
        int mostrados = 0;
        for (int i = 0; i < n; ++i) {
            // The controller counts in currentNum itself: it rises with each choice and is back at
            // 0 after the 20th.
            control->seDebeMostrarAD(currentNum);
            if (interstitial && interstitial->mostrado) {
                ++mostrados;
                // A second owner keeps the ad alive while its closed event runs and the controller
                // lets go of it.
                auto visto = interstitial;
                visto->events.closed();
                // Swapping in the next ad, or null, keeps the one just closed from being counted
                // again at the next choice.
                interstitial = ads.pendientes(AdFormat::Interstitial) ? ads.terminar(AdFormat::Interstitial) : nullptr;
            }
        }
        return mostrados;
    }
    bool registrado(const std::string& linea) const {
        // The lines are held in one variable so that both iterators belong to the same list. The
        // match is on the whole line, level prefix included.
        const auto l = Log::lines();
        return std::find(l.begin(), l.end(), linea) != l.end();
    }
    int veces(const std::string& linea) const { return cuenta(Log::lines(), linea); }

    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::optional<Engine> engine;
    PlataformaDoble ads;
    GameObject* objeto = nullptr;
    AdMobControl* control = nullptr;
    int currentNum = 0;  // the editor controller's count of category choices
    // The ads most recently delivered by cargarTodo or elegir. They stay null until a load has
    // ended with an ad.
    std::shared_ptr<PlataformaDoble::Anuncio> interstitial, video;
};

TEST_F(AdMobControlTest, StartsInitialisesThenLoadsBannerInterstitialAndVideoWithTheBuildsUnits) {
    arrancar();
    // One frame is enough for the whole sequence, because the double reports initialisation at
    // once. The two full-screen loads are still pending afterwards.
    EXPECT_EQ(ads.llamadas, (std::vector<std::string>{"initialize", "banner create", "banner load", "interstitial load", "rewarded load"}));
    EXPECT_EQ(ads.unidadBanner, LIRABELLE_AD_UNIT_BANNER);
    EXPECT_EQ(ads.ancho, 250);
    EXPECT_EQ(ads.alto, 50);
    EXPECT_TRUE(ads.arriba);
    ASSERT_EQ(ads.cargas.size(), 2u);
    EXPECT_EQ(ads.cargas[0].unidad, LIRABELLE_AD_UNIT_INTERSTITIAL);
    EXPECT_EQ(ads.cargas[1].unidad, LIRABELLE_AD_UNIT_REWARDED);
    EXPECT_TRUE(control->ShowAdds());
    EXPECT_EQ(store->GetText(ManejadorDatos::MOSTRAR_ADS), Helper::Serialize<bool>(true));
    const std::vector<std::string> orden = {"INFO: Creating banner view", "INFO: Loading banner ad.",
                                            "INFO: Loading the interstitial ad.", "INFO: Loading the rewarded ad."};
    const auto l = Log::lines();
    // Each search begins where the previous line was found, so the four lines must appear in this
    // order, though others may lie between them.
    auto desde = l.begin();
    for (const std::string& linea : orden) {
        desde = std::find(desde, l.end(), linea);
        ASSERT_NE(desde, l.end()) << linea << " missing or out of order";
    }
}

TEST_F(AdMobControlTest, AnInterstitialShowsOnTheTwentiethChoiceAndEveryTwentiethAfter) {
    struct Caso {
        int elecciones;
        int mostrados;
        int cuentaDespues;
    };
    // The rows lie around the multiples of 20: 39 choices show one ad at the 20th and leave the
    // count at 19, and the 40th shows the second and returns it to 0.
    for (const Caso& c : {Caso{19, 0, 19}, Caso{20, 1, 0}, Caso{21, 1, 1}, Caso{39, 1, 19}, Caso{40, 2, 0}, Caso{60, 3, 0}}) {
        // The fixture lasts through all rows, so the double and the count are reset by hand, while
        // arrancar renews the engine and clears the log.
        ads = PlataformaDoble{};
        currentNum = 0;
        arrancar();
        cargarTodo();
        EXPECT_EQ(elegir(c.elecciones), c.mostrados) << c.elecciones << " choices";
        EXPECT_EQ(currentNum, c.cuentaDespues) << c.elecciones << " choices";
        EXPECT_EQ(veces("INFO: Showing interstitial ad."), c.mostrados) << c.elecciones << " choices";
    }
}

TEST_F(AdMobControlTest, AClosedInterstitialLoadsTheNextAndAFailureToOpenIsAnErrorThatAlsoReloads) {
    arrancar();
    cargarTodo();
    control->mostrarInterstitial();
    ASSERT_TRUE(interstitial->mostrado);
    interstitial->events.opened();
    interstitial->events.impression();
    interstitial->events.clicked();
    interstitial->events.paid(1500, "EUR");
    interstitial->events.closed();
    EXPECT_TRUE(registrado("INFO: Interstitial ad full screen content opened."));
    EXPECT_TRUE(registrado("INFO: Interstitial ad recorded an impression."));
    EXPECT_TRUE(registrado("INFO: Interstitial ad was clicked."));
    EXPECT_TRUE(registrado("INFO: Interstitial ad paid 1500 EUR."));
    EXPECT_TRUE(registrado("INFO: Interstitial Ad full screen content closed."));
    // The load from the start has already ended, so the one pending here was requested by the
    // close.
    EXPECT_EQ(ads.pendientes(AdFormat::Interstitial), 1);
    EXPECT_TRUE(interstitial->destruido) << "the closed ad is let go before the next loads";

    auto segundo = ads.terminar(AdFormat::Interstitial);
    EXPECT_TRUE(registrado("INFO: Interstitial ad loaded with response : double response"));
    control->mostrarInterstitial();
    // The second ad fails instead of closing. Its own load was ended above, so the pending one
    // below comes from the failure.
    segundo->events.failedToOpen(AdError{"display failed"});
    EXPECT_TRUE(registrado("ERROR: Interstitial ad failed to open full screen content with error : display failed"));
    EXPECT_EQ(ads.pendientes(AdFormat::Interstitial), 1);
}

TEST_F(AdMobControlTest, AnInterstitialThatFailedToLoadAtStartIsNotLoadedAgainAndLaterOccasionsOnlyLogNotReady) {
    arrancar();
    ads.terminar(AdFormat::Interstitial, "No fill");
    EXPECT_TRUE(registrado("ERROR: interstitial ad failed to load an ad with error : No fill"));
    EXPECT_FALSE(control->tieneInterstitial());
    elegir(20);
    control->mostrarInterstitial();
    // One line comes from the 20th choice and one from the direct call.
    EXPECT_EQ(veces("ERROR: Interstitial ad is not ready yet."), 2);
    EXPECT_EQ(currentNum, 0) << "the count returns to 0 though nothing showed";
    // Only the start's request is in the list: neither occasion asked for a new ad.
    EXPECT_EQ(cuenta(ads.llamadas, "interstitial load"), 1);
    EXPECT_EQ(veces("INFO: Showing interstitial ad."), 0);
}

TEST_F(AdMobControlTest, WithAPackBoughtNoBannerOrInterstitialIsEverLoadedAndTheVideoStillWorks) {
    comprarPaquete();
    arrancar();
    EXPECT_FALSE(control->ShowAdds());
    EXPECT_EQ(store->GetText(ManejadorDatos::MOSTRAR_ADS), Helper::Serialize<bool>(false));
    EXPECT_TRUE(registrado("INFO: AdMobControl: show ads false"));
    EXPECT_EQ(ads.llamadas, (std::vector<std::string>{"initialize", "rewarded load"}));
    cargarTodo();
    // Enough choices for two interstitials if ads were on.
    elegir(40);
    control->mostrarInterstitial();
    control->showBannerView();
    control->hiddeBannerView();
    // The list is the same as after the start, so the choices and the banner calls did not reach
    // the platform at all.
    EXPECT_EQ(ads.llamadas, (std::vector<std::string>{"initialize", "rewarded load"}));

    std::vector<bool> respuestas;
    control->mostrarVideo([&](bool completo) { respuestas.push_back(completo); });
    ASSERT_TRUE(video && video->mostrado);
    video->premio(AdReward{"Reward", 1.0});
    video->events.closed();
    EXPECT_EQ(respuestas, std::vector<bool>{true});
}

TEST_F(AdMobControlTest, TheRewardedVideoAnswersOnceCompleteOnlyWhenTheRewardWasEarned) {
    struct Caso {
        const char* nombre;
        bool premio;      // the platform reports the reward
        bool falla;       // the video fails to open
        bool respuesta;
    };
    // The reward decides the answer: a close without it and a failure to open both give false.
    for (const Caso& c : {Caso{"watched to the end", true, false, true}, Caso{"closed early", false, false, false},
                          Caso{"failed to open", false, true, false}}) {
        ads = PlataformaDoble{};
        currentNum = 0;
        arrancar();
        cargarTodo();
        ASSERT_TRUE(control->videoListo()) << c.nombre;
        std::vector<bool> respuestas;
        control->mostrarVideo([&](bool completo) { respuestas.push_back(completo); });
        ASSERT_TRUE(video->mostrado) << c.nombre;
        // The ad on screen can no longer be shown, so no video is ready until the next load ends.
        EXPECT_FALSE(control->videoListo()) << c.nombre;
        if (c.premio) video->premio(AdReward{"Coins", 1.0});
        if (c.falla) video->events.failedToOpen(AdError{"display failed"});
        else video->events.closed();
        // In the first row both the reward and the close are reported, yet exactly one answer may
        // arrive.
        EXPECT_EQ(respuestas, std::vector<bool>{c.respuesta}) << c.nombre;
        EXPECT_EQ(veces("INFO: Rewarded ad rewarded the user. Type: Coins, amount: 1."), c.premio ? 1 : 0) << c.nombre;
        EXPECT_EQ(ads.pendientes(AdFormat::Rewarded), 1) << c.nombre << ": the next video loads";
    }
}

TEST_F(AdMobControlTest, AVideoNotReadyAnswersNotCompleteAtOnceAndAFailedLoadWaitsForTheNextOccasion) {
    arrancar();
    ads.terminar(AdFormat::Rewarded, "No fill");
    EXPECT_TRUE(registrado("ERROR: Rewarded ad failed to load an ad with error : No fill"));
    std::vector<bool> respuestas;
    control->mostrarVideo([&](bool completo) { respuestas.push_back(completo); });
    // These two calls also find no video. They add no answer to the list and, as the count of 1
    // below shows, request no load.
    control->UserChoseToWatchAd();
    control->ShowRewardedAd();
    EXPECT_EQ(respuestas, std::vector<bool>{false});
    EXPECT_EQ(cuenta(ads.llamadas, "rewarded load"), 1);
    // Asking whether one is loaded is such an occasion.
    EXPECT_FALSE(control->isRewardedAdLoad());
    // isRewardedAdLoad is more than a query: it returned false and requested the second load.
    EXPECT_EQ(cuenta(ads.llamadas, "rewarded load"), 2);
}

TEST_F(AdMobControlTest, LeavingTheEditorDestroysTheBannerAndTheControllerAndLateLoadsFindNothing) {
    arrancar();
    control->destruirPublicidad();
    EXPECT_TRUE(registrado("INFO: Destroying banner ad."));
    EXPECT_EQ(ads.llamadas.back(), "banner destroy");
    // The controller and its object are looked for only after a frame has passed. From here on the
    // test uses static look-ups, since control no longer points to a live component.
    frame();
    EXPECT_EQ(AdMobControl::Instance(), nullptr);
    EXPECT_EQ(GameObject::find(AdMobControl::kObjeto), nullptr);
    // The loads started before it went end now: nothing is kept or logged.
    Log::clearLines();
    // Runs the callbacks requested by the controller that is gone, which must cope with its
    // absence.
    cargarTodo();
    EXPECT_FALSE(registrado("INFO: Interstitial ad loaded with response : double response"));
    EXPECT_FALSE(registrado("INFO: Rewarded ad loaded with response : double response"));
}

TEST_F(AdMobControlTest, TheBannerOperationsActOnlyOnTheBannerHeld) {
    arrancar();
    // Drops the start's calls, so the list below holds only what the banner operations cause.
    ads.llamadas.clear();
    control->hiddeBannerView();
    control->showBannerView();
    control->bannerViewDestroy();
    // With the banner destroyed, this call and the next find nothing to act on, which is why the
    // list ends at "banner destroy".
    control->showBannerView();
    control->DestroyAd();
    EXPECT_EQ(ads.llamadas, (std::vector<std::string>{"banner hide", "banner show", "banner destroy"}));
    EXPECT_FALSE(control->tieneBanner());
    // DestroyAd writes its line only when it holds a banner, and bannerViewDestroy does not write
    // it.
    EXPECT_FALSE(registrado("INFO: Destroying banner ad."));
}

TEST_F(AdMobControlTest, EachEventOfAFullScreenAdWritesItsOwnLine) {
    arrancar();
    cargarTodo();
    struct Caso {
        bool video;
        std::function<void(FullScreenAdEvents&)> evento;
        const char* linea;
    };
    // Each row fires one event on one ad. The paid rows also check that amount and currency reach
    // the text unchanged, as 120 and "USD" do.
    const std::vector<Caso> casos = {
        {false, [](FullScreenAdEvents& e) { e.paid(120, "USD"); }, "INFO: Interstitial ad paid 120 USD."},
        {false, [](FullScreenAdEvents& e) { e.impression(); }, "INFO: Interstitial ad recorded an impression."},
        {false, [](FullScreenAdEvents& e) { e.clicked(); }, "INFO: Interstitial ad was clicked."},
        {false, [](FullScreenAdEvents& e) { e.opened(); }, "INFO: Interstitial ad full screen content opened."},
        {true, [](FullScreenAdEvents& e) { e.paid(7, "JPY"); }, "INFO: Rewarded ad paid 7 JPY."},
        {true, [](FullScreenAdEvents& e) { e.impression(); }, "INFO: Rewarded ad recorded an impression."},
        {true, [](FullScreenAdEvents& e) { e.clicked(); }, "INFO: Rewarded ad was clicked."},
        {true, [](FullScreenAdEvents& e) { e.opened(); }, "INFO: Rewarded ad full screen content opened."},
    };
    for (const Caso& c : casos) {
        Log::clearLines();
        c.evento((c.video ? video : interstitial)->events);
        // The log is cleared for each row and compared as a whole, so an extra line from the same
        // event fails the test as well.
        EXPECT_EQ(Log::lines(), std::vector<std::string>{c.linea});
    }
    // A video's close and failure only load the next one.
    Log::clearLines();
    video->events.closed();
    EXPECT_EQ(Log::lines(), std::vector<std::string>{"INFO: Loading the rewarded ad."});
}

TEST_F(AdMobControlTest, AFlagThatCannotBeReadIsAnErrorAndLeavesAdsOn) {
    // arrancar is not used because it would connect the store. The rest of its steps are repeated
    // by hand.
    engine.emplace();  // no preference store behind the data manager
    Log::clearLines();
    control = GameObject::create(AdMobControl::kObjeto)->addComponent<AdMobControl>();
    control->plataformaAnuncios = &ads;
    frame();
    EXPECT_TRUE(Log::contains("ERROR: AdMobControl: the show-ads flag cannot be read"));
    EXPECT_TRUE(control->ShowAdds());
    // The same five calls as in an ordinary start, so the unreadable flag does not cut the
    // sequence short.
    EXPECT_EQ(ads.llamadas, (std::vector<std::string>{"initialize", "banner create", "banner load", "interstitial load", "rewarded load"}));
}

}  // namespace
}  // namespace lirabelle
