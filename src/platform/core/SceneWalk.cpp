/*
 * Recursive walk behind both public calls, which differ only in whether inactive objects are
 * skipped. The scene roots themselves are not passed to the visitor, and without a current engine
 * nothing is visited.
 */
#include "platform/core/SceneWalk.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {
namespace {

void walk(GameObject& o, bool activeOnly, const std::function<void(GameObject&)>& visit) {
    // Returning here drops the whole subtree, so checking activeSelf at each level is enough to
    // leave out children of an inactive parent.
    if (o.destroyPending() || (activeOnly && !o.activeSelf())) return;
    visit(o);
    for (int i = 0; i < o.childCount(); ++i) walk(*o.childAt(i), activeOnly, visit);
}

void walkScenes(bool activeOnly, const std::function<void(GameObject&)>& visit) {
    Engine* e = Engine::currentOrNull();
    if (!e) return;
    for (Scene* s : {&e->scenes().active(), &e->scenes().persistent()}) {
        GameObject& root = s->root();
        for (int i = 0; i < root.childCount(); ++i) walk(*root.childAt(i), activeOnly, visit);
    }
}

}  // namespace

void SceneWalk::forEachActiveInDrawOrder(const std::function<void(GameObject&)>& visit) { walkScenes(true, visit); }
void SceneWalk::forEachInDrawOrder(const std::function<void(GameObject&)>& visit) { walkScenes(false, visit); }

}  // namespace lirabelle
