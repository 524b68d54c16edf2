// The system services of one run, reached by the game's components as
// GameServices::current() (those installed into the current engine): clock, random source, permissions, photo gallery, share sheet,
// shell, ad platform, the main-thread queue they report through, and the preference store.
// Made by the program entry, which chooses the set of services (the desktop's, or the
// autopilot's scripted stand-ins when a script runs), and installed into each engine it makes (they are the device's and outlive a restart);
// the Application loop calls frame() once per frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/MainThreadQueue.hpp"
#include "platform/services/ServiceSet.hpp"

namespace lirabelle {

class AdPlatform;
class DesktopPhotoGallery;
class Engine;
class HouseAds;
class PreferenceStore;
class RandomSource;

class GameServices {
public:
    // Which set the services are; both have the house ads.
    using Mode = ServiceSet::Kind;

    // The game's own album; its pictures go into the gallery folder (--gallery-dir).
    static constexpr const char* kAlbum = "lirabelle";

    // make: who makes the services (desktopServices, or the autopilot's scriptedServices).
    // galleryDir: the folder of the game's album (empty: the desktop's pictures folder +
    // "/lirabelle", and the stand-ins keep pictures in memory only).
    explicit GameServices(const ServiceMaker& make, std::filesystem::path galleryDir = {});
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // The services installed into the current engine. current() throws std::logic_error
    // when there are none.
    static GameServices& current();
    static GameServices* currentOrNull();
    // From now on the engine's components reach these; services that go are taken out of
    // every engine they were installed into.
    void installInto(Engine& engine);

    Mode mode() const { return set_.kind; }
    MainThreadQueue& queue() { return queue_; }
    LocalClock& clock() { return *set_.clock; }
    RandomSource& random() { return *random_; }
    Permissions& permissions() { return *set_.permissions; }
    PhotoGallery& gallery() { return *set_.gallery; }
    ShareSheet& shareSheet() { return *set_.shareSheet; }
    SystemShell& shell() { return *set_.shell; }
    AdPlatform& ads();
    HouseAds& houseAds() { return *ads_; }

    // The desktop gallery; null with the stand-ins.
    DesktopPhotoGallery* desktopGallery() { return desktopGallery_; }

    // Once per frame: finishes a closed file chooser, advances the ads by `seconds`, then
    // runs the calls the services posted.
    void frame(double seconds);

    // The game starting again (the autopilot's `restart`): calls still queued and pending
    // loads or picks belong to components that are gone, so they are dropped and the ad
    // platform starts afresh with the same fill and outcome. The clock, the permissions and
    // the queued pick answers are the device's and stay.
    void relaunch();

    // "fill", "nofill", "complete" or "skip" for the ads, kept across relaunch(); false for
    // other words.
    bool setAdsMode(std::string_view word);

    // Opens (again) dataDir/prefs.sqlite, a damaged file moved aside. When it cannot be
    // opened for writing (a read-only folder, a full disk) but can be read, it is opened for
    // reading only: the player's characters and scene show, and every write fails. When
    // not even that works, a fresh store in a temporary folder stands in (logged): the game
    // runs, but what it writes is not kept in the data folder. Returns the store, or null
    // when nothing opens (the earlier store, if any, then stays). The earlier store is
    // closed only once the new one is open. vfs names the SQLite file system (tests).
    PreferenceStore* openPreferences(const std::filesystem::path& dataDir, const std::string& vfs = {});
    PreferenceStore* preferences() { return store_.get(); }
    // The data folder last given to openPreferences (thumbnails and the game's other files
    // live there even when the store had to stand in elsewhere); empty before.
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // True when openPreferences had to fall back to a temporary folder.
    bool preferencesStandIn() const { return storeStandIn_; }
    // True when nothing written now is kept in the data folder: the store stands in or is
    // open for reading only. The editor tells the player once.
    bool preferencesNotKept() const;

private:
    void makeAds();

    MainThreadQueue queue_;
    std::filesystem::path galleryDir_;
    ServiceSet set_;
    DesktopPhotoGallery* desktopGallery_ = nullptr;  // set_.gallery when it is the desktop's
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<HouseAds> ads_;
    std::string adsFill_;     // the last "fill" / "nofill", "" for the default
    std::string adsOutcome_;  // the last "complete" / "skip"
    std::unique_ptr<PreferenceStore> store_;
    bool storeStandIn_ = false;
    std::filesystem::path dataDir_;
    std::filesystem::path standInDir_;
};

}  // namespace lirabelle
