/*
 * Maps each type to the one component that claimed it first; later claimants are refused until the
 * holder is removed.
 */
#include "platform/core/SharedInstances.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {

bool SharedInstances::claimRaw(std::type_index t, Component* c) {
    // try_emplace leaves an existing entry alone, so a repeated claim by the holder still
    // succeeds.
    auto [it, inserted] = map_.try_emplace(t, c);
    return inserted || it->second == c;
}

bool SharedInstances::claimOrDestroyRaw(std::type_index t, Component* c) {
    if (claimRaw(t, c)) return true;
    if (Engine* e = Engine::currentOrNull()) e->destroy(c->gameObject());
    return false;
}

void SharedInstances::clearRaw(std::type_index t, Component* c) {
    auto it = map_.find(t);
    // A refused duplicate clearing itself must not release the holder's claim.
    if (it != map_.end() && it->second == c) map_.erase(it);
}

void SharedInstances::forget(const Component* c) {
    std::erase_if(map_, [c](const auto& kv) { return kv.second == c; });
}

}  // namespace lirabelle
