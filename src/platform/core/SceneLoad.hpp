// A scene loading in the background: built a slice per frame on the main thread, with a
// progress value from 0 to 1. With activation held back it stops at 0.9 until allowed;
// then the loaded scene replaces the active one at the end of that frame. Made by
// SceneManager::loadAsync; the loading screen polls it.
#pragma once

#include <memory>
#include <string>

namespace lirabelle {

class SceneLoad {
public:
    const std::string& sceneName() const { return name_; }
    float progress() const { return progress_; }  // 0.9 while held back, 1 when done
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowActivation() const { return allowActivation_; }
    void setAllowActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    std::shared_ptr<void> work_;  // the loader's state between frames
};

}  // namespace lirabelle
