// The language switch played by the autopilot on a small scene: pick Chinese in the
// selector, relaunch, and find the Chinese labels again; the store is the real one.
#include <gtest/gtest.h>

#include <memory>

#include "languages/IDIOMA.hpp"
#include "languages/LanguageComponents.hpp"
#include "platform/autopilot/Autopilot.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/host/AppOptions.hpp"
#include "platform/host/Application.hpp"
#include "platform/autopilot/AutopilotServices.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

class ServiciosConStore : public AutopilotServices {
public:
    explicit ServiciosConStore(PreferenceStore& s) : store_(s) {}
    Preference preference(const std::string& key) override {
        Preference p;
        p.wired = true;
        p.present = store_.HasKey(key);
        if (p.present) p.text = store_.GetText(key);
        return p;
    }

private:
    PreferenceStore& store_;
};

TEST(AutopilotIdiomas, ChineseSurvivesARelaunch) {
    registerLanguageComponents(ComponentRegistry::global());
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    std::filesystem::create_directories(dir.path() / "gallery");
    PreferenceStore store(dir.path() / "data");

    AppOptions o;
    o.headless = true;
    o.script = LIRABELLE_TEST_DATA_DIR "/scripts/idiomas.txt";
    o.scene = "Idiomas";
    o.assetsDir = LIRABELLE_TEST_DATA_DIR "/assets";
    o.dataDir = (dir.path() / "data").string();
    o.galleryDir = (dir.path() / "gallery").string();
    ServiciosConStore servicios(store);
    int status = -1;
    {
        Application app(o);
        // Each engine (the start and the relaunch) works on the same store and tables.
        app.onEngineCreated = [&store](Application&) {
            ManejadorDatos::configurar(store, nullptr);
            IDIOMA::establecerCarpeta(LIRABELLE_SOURCE_DIR "/data/idiomas");
        };
        Autopilot pilot(app);
        pilot.setServices(&servicios);
        status = pilot.run(o.script);
    }
    Log::setFile("");
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace lirabelle
