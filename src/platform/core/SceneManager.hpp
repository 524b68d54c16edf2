// The scenes: the active one, the persistent one holding what outlives scene changes
// ("don't destroy on load"), and loading a scene by name from Data/scenes/NAME.xml in the
// resource store, at once or over frames. Owned by the Engine; a scene change asked for
// during a frame happens at the end of that frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoad.hpp"

namespace lirabelle {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    // The folder holding NAME.xml (default: the resource store's Data/scenes).
    void setSceneFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& sceneFolder() const { return folder_; }

    // Reads and checks the scene file now; false (logged) when it is missing or broken.
    // The scene replaces the active one at the end of the frame (at once outside a frame).
    bool load(const std::string& name);
    // The same from XML text instead of a file; fileLabel names it in errors.
    bool loadFromText(const std::string& name, const std::string& xml, const std::string& fileLabel);
    // Builds the scene a slice per frame; see SceneLoad.
    std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
    // Replaces the active scene by an empty one (code-built scenes, tests).
    Scene& replaceWithEmpty(const std::string& name);

    // Moves obj's top-level object into the persistent scene.
    void dontDestroyOnLoad(GameObject& obj);

    // Objects built per frame by loadAsync (tests make it small).
    void setObjectsPerFrame(int n) { objectsPerFrame_ = n > 0 ? n : 1; }

    // Called by the Engine: advances background loads; applies a pending scene change.
    void stepLoads();
    void applyPendingChange();

private:
    void activate(std::unique_ptr<Scene> scene);
    std::string filePath(const std::string& name) const;

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> pending_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::string folder_;
    int objectsPerFrame_ = 500;
};

}  // namespace lirabelle
