/*
 * Decides whether a subtree is one figure: by its tag, else an enabled FigureGroup.
 */
#include "platform/ui/FigureGroup.hpp"

#include "platform/core/GameObject.hpp"

namespace lirabelle {

bool FigureGroup::marks(const GameObject& obj) {
    if (obj.tag() == kTag) return true;
    const FigureGroup* g = obj.getComponent<FigureGroup>();
    return g && g->enabled();
}

}  // namespace lirabelle
