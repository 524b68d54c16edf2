/*
 * Holds one run's set of services together with the queue, ads, random source and preference store
 * built around it. Each frame first lets the gallery and the ads move on and then drains the
 * queue, so what they post is delivered in that same frame. A relaunch replaces the ads and the
 * desktop gallery and discards the queued calls, but keeps the rest of the set. The preference
 * store is opened separately, through a series of fallbacks.
 */
#include "platform/services/GameServices.hpp"

#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "platform/base/Log.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/DesktopPhotoGallery.hpp"
#include "platform/services/HouseAds.hpp"
#include "platform/services/PreferenceStore.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

namespace {
int g_standIns = 0;  // stand-ins made by this process: each gets its own folder
}  // namespace

// The maker receives queue_ and galleryDir_, which must already be built: members are initialised
// in the order the class declares them, so set_ has to stay declared after both.
GameServices::GameServices(const ServiceMaker& make, fs::path galleryDir)
    : galleryDir_(std::move(galleryDir)), set_(make(queue_, galleryDir_)) {
    // Checked before the clock is dereferenced below and before the accessors hand out references
    // to the rest.
    if (!set_.clock || !set_.permissions || !set_.gallery || !set_.shareSheet || !set_.shell)
        throw std::invalid_argument("GameServices: the set of services lacks one");
    // Null for any other gallery, which is how frame() and relaunch() know to leave it alone.
    desktopGallery_ = dynamic_cast<DesktopPhotoGallery*>(set_.gallery.get());
    // A stand-in clock's millisecond count starts at 0: every scripted run draws the same
    // numbers.
    random_ = std::make_unique<RandomSource>(*set_.clock);
    makeAds();
}

GameServices::~GameServices() {
    // Done first, so no engine can reach these services while they are being taken apart.
    EngineContext::forget(this);
    // The ads' state posts into the queue; it goes first.
    ads_.reset();
}

GameServices& GameServices::current() {
    GameServices* s = currentOrNull();
    if (!s) throw std::logic_error("GameServices::current called with no services installed into the running engine");
    return *s;
}

GameServices* GameServices::currentOrNull() {
    Engine* e = Engine::currentOrNull();
    return e ? e->context().services() : nullptr;
}

void GameServices::installInto(Engine& engine) { engine.context().setServices(this); }

AdPlatform& GameServices::ads() { return *ads_; }

void GameServices::makeAds() {
    ads_ = std::make_unique<HouseAds>(queue_);
    // An empty word was never set and leaves the new ads at their default. The replaced HouseAds
    // is destroyed, so a reference from ads() does not outlive a relaunch.
    if (!adsFill_.empty()) ads_->applyScriptWord(adsFill_);
    if (!adsOutcome_.empty()) ads_->applyScriptWord(adsOutcome_);
}

bool GameServices::setAdsMode(std::string_view word) {
    // A word is remembered only after the ads accept it. Fill and outcome have a slot each:
    // "nofill" then "skip" are both replayed by makeAds(), while "nofill" then "fill" leaves just
    // "fill".
    if (!ads_->applyScriptWord(word)) return false;
    if (word == "fill" || word == "nofill") {
        adsFill_ = word;
    } else {
        adsOutcome_ = word;
    }
    return true;
}

void GameServices::frame(double seconds) {
    if (desktopGallery_) desktopGallery_->pump();
    ads_->update(seconds);
    queue_.drain();
}

void GameServices::relaunch() {
    makeAds();
    if (desktopGallery_) {
        // A fresh gallery has no pick open, and it knows nothing of the game's album folder until
        // that is set again.
        auto fresh = std::make_unique<DesktopPhotoGallery>(queue_);
        if (!galleryDir_.empty()) fresh->keepAlbumIn(kAlbum, galleryDir_);
        // Taken before the move, which leaves fresh null. The assignment below destroys the old
        // gallery and any pick it had open.
        desktopGallery_ = fresh.get();
        set_.gallery = std::move(fresh);
    }
    // Comes last so that calls posted before or during the replacement are dropped together.
    const int dropped = queue_.discard();
    if (dropped > 0) Log::info("services: " + std::to_string(dropped) + " calls for the ended run dropped");
}

bool GameServices::preferencesNotKept() const { return storeStandIn_ || (store_ && store_->readOnly()); }

PreferenceStore* GameServices::openPreferences(const fs::path& dataDir, const std::string& vfs) {
    // Set before any attempt, so dataDir() names the requested folder even when the store ends up
    // elsewhere.
    dataDir_ = dataDir;
    std::unique_ptr<PreferenceStore> fresh;
    try {
        fresh = std::make_unique<PreferenceStore>(dataDir,
                                                  PreferenceStore::Options{PreferenceStore::OnCorrupt::KeepAside, false, vfs});
        // Reached only when the constructor did not throw, so a failed attempt leaves the flag as
        // it was.
        storeStandIn_ = false;
    } catch (const std::exception& e) {
        Log::error("services: the preference store in " + dataDir.string() + " cannot be opened for writing (" +
                   e.what() + ")");
    }
    if (!fresh) {
        try {
            // With OnCorrupt::Fail a damaged file makes this attempt throw instead of being moved
            // aside, and the temporary store comes next.
            fresh = std::make_unique<PreferenceStore>(dataDir,
                                                      PreferenceStore::Options{PreferenceStore::OnCorrupt::Fail, true, vfs});
            storeStandIn_ = false;
            Log::warning("services: the preference store " + fresh->path().string() +
                         " is open for reading only; nothing will be kept");
        } catch (const std::exception& e) {
            Log::info(std::string("services: nor can it be read (") + e.what() + ")");
        }
    }
    if (!fresh) {
        Log::error("services: no preference store opens in " + dataDir.string() +
                   "; using a temporary one, nothing will be kept");
        std::error_code ec;
        // One stand-in per run, reused by a restart, never one left by another run.
        if (standInDir_.empty()) {
            const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch()).count();
            // Process id, time in milliseconds and a counter make up the name, such as
            // lirabelle-prefs-4242-1700000000000-1. The counter separates two GameServices made by
            // one process in the same millisecond.
            standInDir_ = fs::temp_directory_path(ec) /
                          ("lirabelle-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
                           std::to_string(++g_standIns));
        }
        try {
            if (ec) throw std::runtime_error("no temporary folder: " + ec.message());
            fresh = std::make_unique<PreferenceStore>(standInDir_, PreferenceStore::OnCorrupt::KeepAside);
            storeStandIn_ = true;
            Log::warning("services: the temporary preference store is " + fresh->path().string());
        } catch (const std::exception& e2) {
            Log::error(std::string("services: no preference store at all: ") + e2.what());
            // store_ has not been touched, so the caller gets the earlier store, or null if there
            // was none.
            return store_.get();
        }
    }
    // The earlier store is destroyed here, and pointers to it from preferences() end with it.
    store_ = std::move(fresh);
    return store_.get();
}

}  // namespace lirabelle
