// Walks the live scenes (the active one, then the persistent one, drawn in that order)
// object by object in drawing order: parents before children, siblings in order, only
// objects active in the hierarchy. Used by the EventSystem's hit tests, the autopilot's
// look-ups and dumps.
#pragma once

#include <functional>

namespace lirabelle {

class GameObject;

class SceneWalk {
public:
    static void forEachActiveInDrawOrder(const std::function<void(GameObject&)>& visit);
    // Hidden objects too (dumps).
    static void forEachInDrawOrder(const std::function<void(GameObject&)>& visit);
};

}  // namespace lirabelle
