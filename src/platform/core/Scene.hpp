// A scene: a named tree of objects under an invisible root, loaded from its data file or
// built by code. Owned by the SceneManager (the active scene, the persistent one that
// survives scene changes, and scenes being loaded that are not active yet).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"

namespace lirabelle {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    // The invisible holder of the top-level objects; never returned by look-ups.
    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }
    std::vector<GameObject*> topLevel() const { return root_->children(); }
    // Whether its objects run (awake, start, update): the active and persistent scenes.
    bool live() const { return live_; }

    GameObject* findPath(std::string_view path) const { return root_->findPath(path); }
    // Marks a top-level object to move into the persistent scene when this one activates.
    void keepOnLoad(GameObject& topLevel) { keepOnLoad_.push_back(&topLevel); }

private:
    friend class SceneManager;
    friend class Engine;
    std::string name_;
    std::unique_ptr<GameObject> root_;
    bool live_ = false;
    std::vector<GameObject*> keepOnLoad_;  // top-level objects the file marks to outlive it
};

}  // namespace lirabelle
