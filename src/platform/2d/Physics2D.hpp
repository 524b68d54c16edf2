// 2D physics queries over every enabled BoxCollider2D: which colliders lie under a point,
// the first collider a ray meets on one named layer (a ray starting inside a collider
// hits it at once), and the trigger step that tells each trigger area's listeners about
// every other collider staying inside it. Each engine has its own colliders (those enabled
// while it runs); the queries without an engine look at the current one's. The Application
// runs step(engine) once per frame; game code calls the queries.
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/VectorMath.hpp"

namespace lirabelle {

class BoxCollider2D;
class Engine;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector2 point;          // where the ray enters (its origin when it starts inside)
    float distance = 0.0f;  // along the ray, in scene units
};

class Physics2D {
public:
    // The frontmost collider (last in drawing order) under the point, on any layer when
    // layer is empty; triggers included.
    static BoxCollider2D* overlapPoint(Vector2 scenePoint, std::string_view layer = {});
    static BoxCollider2D* overlapPoint(Engine& engine, Vector2 scenePoint, std::string_view layer = {});
    // Every collider under the point, in drawing order.
    static std::vector<BoxCollider2D*> overlapPointAll(Vector2 scenePoint, std::string_view layer = {});
    // The nearest collider on layer that the ray from origin along direction meets within
    // maxDistance (scene units); ties go to the frontmost.
    static std::optional<RaycastHit2D> raycast(Vector2 origin, Vector2 direction, std::string_view layer,
                                               float maxDistance = std::numeric_limits<float>::infinity());
    // One physics step: for every trigger collider, each other collider overlapping it is
    // reported to the TriggerListener components of the trigger's object. Colliders added
    // or removed by a listener take effect from the next pair on.
    static void step();
    static void step(Engine& engine);

    // The enabled colliders, in the order they were enabled (none without an engine).
    static const std::vector<BoxCollider2D*>& colliders();
    static const std::vector<BoxCollider2D*>& colliders(Engine& engine);

private:
    friend class BoxCollider2D;
    static void add(Engine& engine, BoxCollider2D& c);
    static void remove(Engine& engine, BoxCollider2D& c);
};

}  // namespace lirabelle
