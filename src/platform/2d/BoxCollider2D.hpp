// A box in the scene's plane for 2D physics queries: a size and an offset in its object's
// own units, following the object's position, rotation, mirror and scale; a trigger flag
// (trigger areas report what stays inside them) and a physics layer by name. Scenes and
// game code add it; the physics of the engine that enables it finds it.
#pragma once

#include <string>

#include "platform/base/OrientedBox.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Engine;

class BoxCollider2D : public Component {
public:
    static constexpr const char* kDefaultLayer = "Default";

    // A size of (0, 0) takes the object's rectangle size when it has one.
    Vector2 size{0.0f, 0.0f};
    Vector2 offset{0.0f, 0.0f};
    bool isTrigger = false;
    std::string layer = kDefaultLayer;

    ~BoxCollider2D() override;

    Vector2 effectiveSize() const;
    // The box in scene units now.
    OrientedBox sceneBox() const;
    bool overlapsPoint(Vector2 scenePoint) const { return sceneBox().contains(scenePoint); }

    void onEnable() override;
    void onDisable() override;

private:
    void leavePhysics();
    Engine* engine_ = nullptr;  // whose physics holds it while enabled
};

}  // namespace lirabelle
