// A diagnostic component for the engine's own test scenes: its operations, bound to
// buttons in a scene file, use the system services of GameServices::current() (the
// preference store, the clock, permissions, the image pick, a rewarded video) and write
// what they answer into a label, so that autopilot scripts can check the services end to end.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;

class ServiceProbe : public Component {
public:
    Label* label = nullptr;
    std::string key = "probe";  // the preference writePref and readPref use
    int maxSize = 1024;         // longest side a picked image is loaded at

    void writePref(std::string value);   // stores value under key; label "stored"
    void readPref();                     // label: the text under key, or "missing"
    void showDate();                     // label: the local clock "YYYY-MM-DD HH:MM:SS"
    void askPermission(std::string kind);  // "gallery" or "storage"; label "granted" or "denied"
    // Asks for one image; label "WxH" of the picture as loaded, "cancelled",
    // "unreadable" or "no permission".
    void pickImage();
    // Loads and shows a rewarded video; label "no fill", "rewarded" or "closed".
    void showRewarded();
    // Loads and shows an interstitial; label "no fill", then "shown", "clicked", "closed".
    void showInterstitial();

private:
    void show(const std::string& text);
    // Answers arrive later; they check that the probe still exists.
    std::shared_ptr<ServiceProbe*> self_ = std::make_shared<ServiceProbe*>(this);
};

}  // namespace lirabelle
