#include "editor/MultipleHatsController.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {

MultipleHatsController* MultipleHatsController::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<MultipleHatsController>() : nullptr;
}

void MultipleHatsController::awake() {
    Engine& engine = Engine::current();
    MultipleHatsController* kept = engine.instances().get<MultipleHatsController>();
    if (kept && kept != this) {
        // The kept instance outlived the scene its references pointed into; the newly
        // loaded scene's references replace them before this copy goes.
        kept->gorroPrefab = gorroPrefab;
        kept->gorroParent = gorroParent;
        kept->gorros = gorros;
    }
    if (!engine.instances().claimOrDestroySelf(this)) return;
    if (!gameObject().parent()) engine.scenes().dontDestroyOnLoad(gameObject());
}

GameObject* MultipleHatsController::poneUnGorro() {
    if (!gorroPrefab) throw ErrorConfiguracion("MultipleHatsController: gorroPrefab is not set");
    return GameObject::instantiate(*gorroPrefab, gorroParent);
}

}  // namespace lirabelle
