#include "platform/2d/Physics2D.hpp"

#include <algorithm>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/TriggerListener.hpp"
#include "platform/core/Contained.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {
namespace {

const std::vector<BoxCollider2D*> kNone;

// The current engine's colliders; none without an engine.
const std::vector<BoxCollider2D*>& currentColliders() {
    Engine* e = Engine::currentOrNull();
    return e ? e->context().colliders() : kNone;
}

bool onLayer(const BoxCollider2D& c, std::string_view layer) {
    return layer.empty() || c.layer == layer;
}

bool live(const BoxCollider2D& c) {
    return c.isActiveAndEnabled() && !c.gameObject().destroyPending();
}

// Drawing order: a's object comes before b's in a depth-first walk of the tree.
bool drawnBefore(const GameObject* a, const GameObject* b) {
    if (a == b) return false;
    std::vector<const GameObject*> pa, pb;
    for (const GameObject* o = a; o; o = o->parent()) pa.push_back(o);
    for (const GameObject* o = b; o; o = o->parent()) pb.push_back(o);
    std::reverse(pa.begin(), pa.end());
    std::reverse(pb.begin(), pb.end());
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return true;   // a is an ancestor of b
    if (i == pb.size()) return false;  // b is an ancestor of a
    if (i == 0) return pa[0]->siblingIndex() < pb[0]->siblingIndex();
    return pa[i]->siblingIndex() < pb[i]->siblingIndex();
}

}  // namespace

const std::vector<BoxCollider2D*>& Physics2D::colliders() { return currentColliders(); }
const std::vector<BoxCollider2D*>& Physics2D::colliders(Engine& engine) { return engine.context().colliders(); }

void Physics2D::add(Engine& engine, BoxCollider2D& c) {
    auto& r = engine.context().colliders();
    if (std::find(r.begin(), r.end(), &c) == r.end()) r.push_back(&c);
}

void Physics2D::remove(Engine& engine, BoxCollider2D& c) { std::erase(engine.context().colliders(), &c); }

std::vector<BoxCollider2D*> Physics2D::overlapPointAll(Vector2 p, std::string_view layer) {
    std::vector<BoxCollider2D*> out;
    for (BoxCollider2D* c : currentColliders()) {
        if (live(*c) && onLayer(*c, layer) && c->overlapsPoint(p)) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](BoxCollider2D* a, BoxCollider2D* b) {
        return drawnBefore(&a->gameObject(), &b->gameObject());
    });
    return out;
}

BoxCollider2D* Physics2D::overlapPoint(Vector2 p, std::string_view layer) {
    Engine* e = Engine::currentOrNull();
    return e ? overlapPoint(*e, p, layer) : nullptr;
}

BoxCollider2D* Physics2D::overlapPoint(Engine& engine, Vector2 p, std::string_view layer) {
    BoxCollider2D* best = nullptr;
    for (BoxCollider2D* c : engine.context().colliders()) {
        if (!live(*c) || !onLayer(*c, layer) || !c->overlapsPoint(p)) continue;
        if (!best || drawnBefore(&best->gameObject(), &c->gameObject())) best = c;
    }
    return best;
}

std::optional<RaycastHit2D> Physics2D::raycast(Vector2 origin, Vector2 direction, std::string_view layer, float maxDistance) {
    const float len = length(direction);
    std::optional<RaycastHit2D> best;
    for (BoxCollider2D* c : currentColliders()) {
        if (!live(*c) || !onLayer(*c, layer)) continue;
        auto t = c->sceneBox().raycast(origin, direction);
        if (!t) continue;
        const float distance = *t * len;
        if (distance > maxDistance) continue;
        const bool nearer = !best || distance < best->distance - 1e-4f;
        const bool tieFront = best && std::abs(distance - best->distance) <= 1e-4f &&
                              drawnBefore(&best->collider->gameObject(), &c->gameObject());
        if (nearer || tieFront) best = RaycastHit2D{c, origin + direction * *t, distance};
    }
    return best;
}

void Physics2D::step() {
    if (Engine* e = Engine::currentOrNull()) step(*e);
}

void Physics2D::step(Engine& engine) {
    // Pairs are found first, then reported, so listeners may add or destroy colliders.
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> pairs;
    const auto& r = engine.context().colliders();
    const auto snapshot = r;
    for (BoxCollider2D* trigger : snapshot) {
        if (!trigger->isTrigger || !live(*trigger)) continue;
        const OrientedBox area = trigger->sceneBox();
        for (BoxCollider2D* other : snapshot) {
            if (other == trigger || !live(*other)) continue;
            if (&other->gameObject() == &trigger->gameObject()) continue;
            if (area.overlaps(other->sceneBox())) pairs.emplace_back(trigger, other);
        }
    }
    for (const auto& pair : pairs) {
        BoxCollider2D* trigger = pair.first;
        BoxCollider2D* other = pair.second;
        if (std::find(r.begin(), r.end(), trigger) == r.end() || std::find(r.begin(), r.end(), other) == r.end()) continue;
        if (!live(*trigger) || !live(*other)) continue;
        for (auto& comp : trigger->gameObject().components()) {
            auto* listener = dynamic_cast<TriggerListener*>(comp.get());
            if (!listener || !comp->isActiveAndEnabled()) continue;
            runContained("trigger contact", &trigger->gameObject(), [&] { listener->onTriggerStay2D(*other, *trigger); });
        }
    }
}

}  // namespace lirabelle
