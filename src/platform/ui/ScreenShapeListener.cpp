/*
 * Finds the components that implement ScreenShapeListener, first in the persistent scene and then
 * in the active one, and calls them in that order once both walks are done.
 */
#include "platform/ui/ScreenShapeListener.hpp"

#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {

void ScreenShapeListener::notifyAll(Engine& engine) {
    // Gathered first: a listener may show or hide objects.
    std::vector<ScreenShapeListener*> oyentes;
    auto visit = [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (auto* l = dynamic_cast<ScreenShapeListener*>(c.get())) oyentes.push_back(l);
        }
    };
    engine.scenes().persistent().root().forEachDescendant(visit);
    engine.scenes().active().root().forEachDescendant(visit);
    // The list borrows raw pointers, so a listener must not destroy another one while this loop
    // runs.
    for (ScreenShapeListener* l : oyentes) l->screenShapeChanged();
}

}  // namespace lirabelle
