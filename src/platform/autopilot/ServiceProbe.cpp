/*
 * Each operation takes a service from GameServices::current(), does one thing with it and reports
 * the outcome to the label through show(). The preference and clock operations report before they
 * return, while the permission, image and advertisement ones report from callbacks. Those
 * callbacks hold a weak pointer to self_, which the probe itself owns, so an answer that comes
 * after its destruction is dropped.
 */
#include "platform/autopilot/ServiceProbe.hpp"

#include <cstdio>

#include "platform/base/LocalClock.hpp"
#include "platform/base/Log.hpp"
#include "platform/services/AdPlatform.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

namespace {
// Throws when no store is open, so writePref and readPref can use the result unchecked.
PreferenceStore& storeOrThrow() {
    PreferenceStore* s = GameServices::current().preferences();
    if (!s) throw std::runtime_error("ServiceProbe: no preference store is open");
    return *s;
}
}  // namespace

void ServiceProbe::show(const std::string& text) {
    if (label) label->text = text;
}

void ServiceProbe::writePref(std::string value) {
    storeOrThrow().SetText(key, value);
    show("stored");
}

void ServiceProbe::readPref() {
    PreferenceStore& s = storeOrThrow();
    // The key is looked up first, so a stored empty text shows as empty and not as "missing".
    show(s.HasKey(key) ? s.GetText(key) : "missing");
}

void ServiceProbe::showDate() {
    int y, mo, d, h, mi, se;
    LocalClock::dateFromTicks(GameServices::current().clock().nowTicks(), y, mo, d, h, mi, se);
    char b[40];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, se);
    show(b);
}

void ServiceProbe::askPermission(std::string kind) {
    std::weak_ptr<ServiceProbe*> alive = self_;
    // Every kind other than "gallery" asks for the storage permission.
    const char* name = kind == "gallery" ? Permissions::kReadGallery : Permissions::kWriteStorage;
    GameServices::current().permissions().request(name, [alive](bool granted) {
        if (auto p = alive.lock()) (*p)->show(granted ? "granted" : "denied");
    });
}

void ServiceProbe::pickImage() {
    PhotoGallery& gallery = GameServices::current().gallery();
    if (!gallery.readPermissionGranted()) return show("no permission");
    std::weak_ptr<ServiceProbe*> alive = self_;
    // Copied into a local so that the callback captures the number and not this, which may be gone
    // by then.
    const int maxSize = this->maxSize;
    gallery.pickImage("Pick a picture", "image/*", [alive, maxSize](std::optional<std::string> path) {
        auto p = alive.lock();
        if (!p) return;
        if (!path) return (*p)->show("cancelled");
        // Fetched again when the answer arrives, so the callback keeps no reference from the time
        // of the request.
        PhotoGallery* g = &GameServices::current().gallery();
        const DecodeResult r = g->loadImage(*path, maxSize);
        if (!r.ok()) {
            Log::error("probe: the picked file " + *path + " does not load: " + r.error);
            return (*p)->show("unreadable");
        }
        (*p)->show(std::to_string(r.texture->width()) + "x" + std::to_string(r.texture->height()));
    });
}

void ServiceProbe::showRewarded() {
    std::weak_ptr<ServiceProbe*> alive = self_;
    GameServices::current().ads().loadRewarded("probe", [alive](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        auto p = alive.lock();
        if (!p) return;
        if (error || !ad) return (*p)->show("no fill");
        // Shared by the two callbacks below: the reward sets it and the close reads it, so a
        // reward reported before the close shows "rewarded".
        auto rewarded = std::make_shared<bool>(false);
        ad->events.closed = [alive, rewarded] {
            if (auto q = alive.lock()) (*q)->show(*rewarded ? "rewarded" : "closed");
        };
        ad->show([rewarded](const AdReward&) { *rewarded = true; });
    });
}

void ServiceProbe::showInterstitial() {
    std::weak_ptr<ServiceProbe*> alive = self_;
    GameServices::current().ads().loadInterstitial("probe", [alive](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        auto p = alive.lock();
        if (!p) return;
        if (error || !ad) return (*p)->show("no fill");
        // The handlers are set before show() so that no event can precede them. They do not
        // capture ad, because a shared pointer kept in the ad's own events would form a cycle.
        ad->events.opened = [alive] {
            if (auto q = alive.lock()) (*q)->show("shown");
        };
        ad->events.clicked = [alive] {
            if (auto q = alive.lock()) (*q)->show("clicked");
        };
        ad->events.closed = [alive] {
            if (auto q = alive.lock()) (*q)->show("closed");
        };
        ad->show();
    });
}

}  // namespace lirabelle
