// The house ad's words follow the player's language: the card of the persistent panel and
// the banner's tag show the current table's words when the editor starts and soon after a
// switch of language.
#include "ads/TextosAnuncioCasa.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/HouseAdPanel.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

const std::filesystem::path kCarpeta = LIRABELLE_SOURCE_DIR "/data/idiomas";

// The scene is put together by hand: the ad panel, the language controller, the component under
// test and a label handed to it through etiquetaBanner. A test then steps the engine and reads the
// words back from the panel and the label.
class TextosAnuncioCasaTest : public ::testing::Test {
protected:
    TextosAnuncioCasaTest() {
        Log::setQuiet(true);
        store = std::make_unique<PreferenceStore>(dir.path());
        engine.emplace();
        IDIOMA::establecerCarpeta(kCarpeta);
        // The language folder and the data store are set through static calls, so both come before
        // the components that may read them. The store lies in a fresh temporary folder, so no
        // language saved by an earlier run is carried in.
        ManejadorDatos::configurar(*store, nullptr);
        panel = HouseAdPanel::create(*engine);
        idiomas = GameObject::create(IdiomaController::NOMBRE_OBJETO)->addComponent<IdiomaController>();
        GameObject* control = GameObject::create("ControlAdmob");
        textos = control->addComponent<TextosAnuncioCasa>();
        etiqueta = GameObject::create("Etiqueta")->addComponent<Label>();
        textos->etiquetaBanner = etiqueta;
    }
    ~TextosAnuncioCasaTest() override {
        // The scene goes down while the log is still quiet; left to the member destructors, the
        // engine would outlive setQuiet(false).
        engine.reset();
        Log::setQuiet(false);
    }
    void frames(int n) {
        // The step is fixed, so time does not depend on the machine: frames(12) is 0.2 s.
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
    }

    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::optional<Engine> engine;
    HouseAdPanel* panel = nullptr;
    IdiomaController* idiomas = nullptr;
    TextosAnuncioCasa* textos = nullptr;
    Label* etiqueta = nullptr;
};

TEST_F(TextosAnuncioCasaTest, TheCardAndTheBannerTagSpeakTheLanguageOnShowAndFollowASwitch) {
    frames(1);
    EXPECT_EQ(panel->words().studio, "A new game from our studio");
    EXPECT_EQ(panel->words().tagline, "Bake starry cakes, dress up your little bakers and open the cosiest café in town!");
    EXPECT_EQ(panel->words().play, "PLAY FREE");
    EXPECT_EQ(panel->words().footer, "Free to play, with new recipes every week");
    EXPECT_EQ(etiqueta->text, "AD");

    struct Caso {
        int idioma;
        const char* jugar;
        const char* etiqueta;
    };
    // Each pass switches from the language the pass before it left, so a change between two
    // translated tables is covered too. The panel's tag and the banner's label are held to the
    // same word.
    for (Caso c : {Caso{3, "العب مجانًا", "إعلان"}, Caso{5, "ИГРАТЬ БЕСПЛАТНО", "РЕКЛАМА"}, Caso{1, "JUGAR GRATIS", "ANUNCIO"}}) {
        idiomas->cambiarIdioma(c.idioma);
        frames(12);
        EXPECT_EQ(panel->words().play, c.jugar) << c.idioma;
        EXPECT_EQ(panel->words().adTag, c.etiqueta) << c.idioma;
        EXPECT_EQ(etiqueta->text, c.etiqueta) << c.idioma;
    }
}

}  // namespace
}  // namespace lirabelle
