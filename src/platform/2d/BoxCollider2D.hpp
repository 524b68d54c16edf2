// A box in the scene's plane for 2D physics queries: a size and an offset in its object's
// own units, following the object's position, rotation, mirror and scale; a trigger flag
// (trigger areas report what stays inside them) and a physics layer by name. Scenes and
// game code add it; the physics of the engine that enables it finds it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/OrientedBox.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/RectTransform.hpp"

namespace lirabelle {

class Engine;
class GameObject;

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
    // The box in scene units now. Worked out again only when what it depends on changed
    // (this collider's size or offset, the transform or rectangle of its object or of any
    // parent, or the parents themselves).
    OrientedBox sceneBox() const;
    bool overlapsPoint(Vector2 scenePoint) const { return sceneBox().contains(scenePoint); }
    // How many times the box has been worked out afresh.
    long boxComputations() const { return boxComputations_; }

    void onEnable() override;
    void onDisable() override;

private:
    // What one object on the way up contributes to the box.
    struct Link {
        const GameObject* object = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool hasRect = false;
        RectTransform rect;
    };
    bool cacheFresh() const;
    void recordInputs() const;
    OrientedBox computeBox() const;
    void leavePhysics();

    Engine* engine_ = nullptr;  // whose physics holds it while enabled
    mutable std::vector<Link> inputs_;  // from this object up to its top-level one
    mutable Vector2 cachedSize_{}, cachedOffset_{};
    mutable bool cached_ = false;
    mutable OrientedBox box_;
    mutable long boxComputations_ = 0;
};

}  // namespace lirabelle
