#include "platform/2d/Physics2D.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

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
    if (std::find(r.begin(), r.end(), &c) == r.end()) {
        r.push_back(&c);
        ++engine.context().colliderChanges();
    }
}

void Physics2D::remove(Engine& engine, BoxCollider2D& c) {
    if (std::erase(engine.context().colliders(), &c) > 0) ++engine.context().colliderChanges();
}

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

namespace {

// A live collider as the step found it: its box then, and the box's bounds on the scene's
// axes, widened so that every pair the exact test accepts (edges touching, within its
// tolerance) has overlapping bounds.
struct Found {
    BoxCollider2D* collider;
    std::size_t order;  // in the collider list
    OrientedBox box;
    float minX, maxX, minY, maxY;
};

Found found(BoxCollider2D* c, std::size_t order) {
    const OrientedBox b = c->sceneBox();
    const float ex = b.halfExtents.x * std::fabs(b.axisX.x) + b.halfExtents.y * std::fabs(b.axisY.x);
    const float ey = b.halfExtents.x * std::fabs(b.axisX.y) + b.halfExtents.y * std::fabs(b.axisY.y);
    const float mx = 1e-3f + 1e-5f * (std::fabs(b.center.x) + ex);
    const float my = 1e-3f + 1e-5f * (std::fabs(b.center.y) + ey);
    return {c, order, b, b.center.x - ex - mx, b.center.x + ex + mx, b.center.y - ey - my, b.center.y + ey + my};
}

bool hasListener(const GameObject& o) {
    for (auto& comp : o.components()) {
        if (dynamic_cast<TriggerListener*>(comp.get())) return true;
    }
    return false;
}

}  // namespace

void Physics2D::step(Engine& engine) {
    // Every box is taken before anything is reported, so listeners may move, add or
    // destroy colliders: what they change counts from the next step on. A trigger's
    // contacts are worked out when its turn to report comes; one whose object has no
    // listener then hears nothing, and nothing can change until it would.
    const auto& r = engine.context().colliders();
    const auto snapshot = r;
    std::vector<Found> live;
    live.reserve(snapshot.size());
    std::vector<std::size_t> triggers;  // indices into live, in list order
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        BoxCollider2D* c = snapshot[i];
        if (!lirabelle::live(*c)) continue;
        if (c->isTrigger) triggers.push_back(live.size());
        live.push_back(found(c, i));
    }
    if (triggers.empty()) return;

    // Sweep along x: the live colliders by their left edge, so that a trigger looks only
    // at those starting left of its right edge.
    std::vector<std::size_t> byLeft;
    std::vector<float> lefts;
    std::vector<std::size_t> candidates;
    // Until a collider joins or leaves the list, every one found is still in it (and still
    // there to be asked); after, the list is looked up again.
    const long changesAtStart = engine.context().colliderChanges();
    long changesSeen = changesAtStart;
    std::unordered_set<const BoxCollider2D*> listed;
    auto stillListed = [&](const BoxCollider2D* c) {
        const long now = engine.context().colliderChanges();
        if (now == changesAtStart) return true;
        if (now != changesSeen) {
            listed = std::unordered_set<const BoxCollider2D*>(r.begin(), r.end());
            changesSeen = now;
        }
        return listed.contains(c);
    };
    for (std::size_t t : triggers) {
        BoxCollider2D* trigger = live[t].collider;
        if (!stillListed(trigger)) continue;
        if (!hasListener(trigger->gameObject())) continue;
        if (byLeft.empty()) {
            byLeft.resize(live.size());
            for (std::size_t i = 0; i < live.size(); ++i) byLeft[i] = i;
            std::sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) { return live[a].minX < live[b].minX; });
            lefts.reserve(live.size());
            for (std::size_t i : byLeft) lefts.push_back(live[i].minX);
        }
        const Found& area = live[t];
        candidates.clear();
        const auto end = std::upper_bound(lefts.begin(), lefts.end(), area.maxX) - lefts.begin();
        for (std::ptrdiff_t k = 0; k < end; ++k) {
            const Found& o = live[byLeft[static_cast<std::size_t>(k)]];
            if (o.maxX < area.minX || o.maxY < area.minY || o.minY > area.maxY) continue;
            if (o.collider == trigger || &o.collider->gameObject() == &trigger->gameObject()) continue;
            if (area.box.overlaps(o.box)) candidates.push_back(byLeft[static_cast<std::size_t>(k)]);
        }
        std::sort(candidates.begin(), candidates.end());  // list order, as live is
        for (std::size_t i : candidates) {
            BoxCollider2D* other = live[i].collider;
            if (!stillListed(trigger) || !stillListed(other)) continue;
            if (!lirabelle::live(*trigger) || !lirabelle::live(*other)) continue;
            for (auto& comp : trigger->gameObject().components()) {
                auto* listener = dynamic_cast<TriggerListener*>(comp.get());
                if (!listener || !comp->isActiveAndEnabled()) continue;
                runContained("trigger contact", &trigger->gameObject(), [&] { listener->onTriggerStay2D(*other, *trigger); });
            }
        }
    }
}

}  // namespace lirabelle
