/*
 * Keeps the tree of named objects in a scene, where each object owns its children and components
 * and has a transform relative to its parent. Objects enter through create or instantiate and take
 * the scene of their parent. Moves and activity changes compare the effective activity before and
 * after, and the Engine is told to start or stop components only when it differs. Scene-wide
 * positions are not stored but composed up the parent chain on each request. Activation reaches
 * the Engine only for objects in a live scene, and waits while g_holdActivation is above zero.
 */
#include "platform/core/GameObject.hpp"

#include <algorithm>
#include <deque>

#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Contained.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {
namespace {

// A 3D affine map (3x3 linear part, row-major, plus translation), for composing
// transforms exactly through mirrors, turns and scales.
struct Affine3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float t[3] = {0, 0, 0};

    // The columns are the object's axes, scaled first and then turned. With no turn, scale (2, 3,
    // 1) and position (5, 0, 0), the point (1, 1, 0) maps to (7, 3, 0).
    static Affine3 trs(const Vector3& p, const Quaternion& q, const Vector3& s) {
        Affine3 a;
        Vector3 cx = q.rotate({s.x, 0, 0}), cy = q.rotate({0, s.y, 0}), cz = q.rotate({0, 0, s.z});
        a.m[0][0] = cx.x; a.m[1][0] = cx.y; a.m[2][0] = cx.z;
        a.m[0][1] = cy.x; a.m[1][1] = cy.y; a.m[2][1] = cy.z;
        a.m[0][2] = cz.x; a.m[1][2] = cz.y; a.m[2][2] = cz.z;
        a.t[0] = p.x; a.t[1] = p.y; a.t[2] = p.z;
        return a;
    }
    // Applies o first and this map second, so a parent's map goes on the left of its child's.
    Affine3 operator*(const Affine3& o) const {
        Affine3 r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            r.t[i] = m[i][0] * o.t[0] + m[i][1] * o.t[1] + m[i][2] * o.t[2] + t[i];
        }
        return r;
    }
    Vector3 apply(const Vector3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + t[0], m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + t[1],
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + t[2]};
    }
    // Inverse; a singular part (a zero scale) gives the identity's linear part.
    Affine3 inverse() const {
        Affine3 r;
        float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        // Dividing by a determinant this near zero would blow up the result, so only the
        // translation is undone: a flattened map at (3, 4, 0) gives a plain shift by (-3, -4, 0).
        if (det > -1e-12f && det < 1e-12f) {
            r.t[0] = -t[0]; r.t[1] = -t[1]; r.t[2] = -t[2];
            return r;
        }
        float id = 1.0f / det;
        r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * id;
        r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * id;
        r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * id;
        r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * id;
        r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * id;
        r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * id;
        r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * id;
        r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * id;
        r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * id;
        // The inverse must undo the shift after the linear part, so the old translation goes
        // through the inverted matrix and is negated.
        for (int i = 0; i < 3; ++i) r.t[i] = -(r.m[i][0] * t[0] + r.m[i][1] * t[1] + r.m[i][2] * t[2]);
        return r;
    }
};

Affine3 localAffine(const GameObject& o) { return Affine3::trs(o.localPosition(), o.localRotation(), o.localScale()); }

// Works from the object outwards, putting each parent on the left. parent() ends the walk below
// the scene root, so the root's own transform takes no part.
Affine3 sceneAffine(const GameObject& o) {
    Affine3 a = localAffine(o);
    for (const GameObject* p = o.parent(); p; p = p->parent()) a = localAffine(*p) * a;
    return a;
}

// Drops depth: the x and y columns come first, then the translation.
Matrix2D toMatrix2D(const Affine3& a) { return {a.m[0][0], a.m[1][0], a.m[0][1], a.m[1][1], a.t[0], a.t[1]}; }

// Copies of a template are built with their components held back; they awake together.
int g_holdActivation = 0;

bool liveObject(const GameObject& o) { return o.scene() && o.scene()->live() && Engine::currentOrNull(); }

// The active scene goes before the persistent one, so its objects win when both hold a match.
// Without an engine the list stays as it was and the look-up finds nothing.
void topLevelObjects(std::vector<GameObject*>& out) {
    Engine* e = Engine::currentOrNull();
    if (!e) return;
    e->context().countSceneSearch();
    for (GameObject* o : e->scenes().active().topLevel()) out.push_back(o);
    for (GameObject* o : e->scenes().persistent().topLevel()) out.push_back(o);
}

// Depth-first, parents before children, over active objects only.
GameObject* findActive(const std::vector<GameObject*>& roots, const std::function<bool(GameObject&)>& match) {
    // Roots and children are pushed in reverse, so that the stack hands them back in sibling
    // order.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping an object here also skips its whole subtree, which is why checking activeSelf
        // is enough and no walk up the parents is needed.
        if (!o->activeSelf() || o->destroyPending()) continue;
        if (match(*o)) return o;
        for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->childAt(i));
    }
    return nullptr;
}

}  // namespace

// An object outside the copied tree maps to itself, so a copy keeps its references to shared
// objects, while references within the template move to the copies. Null comes back as null.
GameObject* CopyMap::map(GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
}

Component* CopyMap::map(Component* original) const {
    auto it = components.find(original);
    return it == components.end() ? original : it->second;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then own components, so that nothing sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

// The parent owns the new object; the returned pointer does not. A null parent means the root of
// the active scene, which needs a current engine.
GameObject* GameObject::create(std::string name, GameObject* parent) {
    if (!parent) parent = &Engine::current().scenes().active().root();
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(obj));
    return raw;
}

GameObject* GameObject::copyTree(const GameObject& original, GameObject* parent, CopyMap& map) {
    GameObject* copy = create(original.name_, parent);
    copy->tag_ = original.tag_;
    copy->active_ = original.active_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    // The rect is copied whole rather than through setLocalPosition, which would work out a new
    // anchored position from the new parent's size.
    if (original.rect_) copy->rect_ = std::make_unique<RectTransform>(*original.rect_);
    map.objects[&original] = copy;
    for (auto& c : original.components_) {
        const ComponentType* type = ComponentRegistry::global().typeOf(*c);
        if (!type || !type->make) {
            Log::error("cannot copy component " + c->typeName() + " of " + original.path() +
                       ": its type is not registered");
            // The component is left out of the map too, so references to it in the copy still lead
            // to the original.
            continue;
        }
        Component* cc = copy->attach(type->make());
        // Written directly after attach, which is early enough only because instantiate holds
        // activation back; otherwise the component could be activated before its enabled state was
        // known.
        cc->enabled_ = c->enabled_;
        map.components[c.get()] = cc;
    }
    for (auto& ch : original.children_) copyTree(*ch, copy, map);
    return copy;
}

// Runs in passes: build all objects and components, copy the registered fields, call copiedFrom,
// then awake the tree. The fields have to wait for the complete map, since a component may refer
// to an object that is built after it.
GameObject* GameObject::instantiate(const GameObject& original, GameObject* parent) {
    if (!parent) parent = &Engine::current().scenes().active().root();
    CopyMap map;
    ++g_holdActivation;
    GameObject* copy = copyTree(original, parent, map);
    for (auto& [from, to] : map.components) {
        if (const ComponentType* type = ComponentRegistry::global().typeOf(*from)) {
            for (const FieldInfo& f : type->fields) f.copy(*to, *from, map);
        }
    }
    for (auto& entry : map.components) {
        const Component* from = entry.first;
        Component* to = entry.second;
        runContained("copy of " + from->typeName(), &to->gameObject(), [&] { to->copiedFrom(*from, map); });
    }
    --g_holdActivation;
    // Awaking comes last so that no component starts with fields still unset. A copy in a scene
    // that is not live is left asleep.
    if (liveObject(*copy)) Engine::current().awakeTree(*copy);
    return copy;
}

GameObject* GameObject::find(std::string_view name) {
    std::vector<GameObject*> roots;
    topLevelObjects(roots);
    std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return findActive(roots, [&](GameObject& o) { return o.name_ == name; });
    std::string_view first = name.substr(0, slash), rest = name.substr(slash + 1);
    // The result is kept apart from what findActive returns, which is the object matching the
    // first step and not the end of the path.
    GameObject* found = nullptr;
    findActive(roots, [&](GameObject& o) {
        if (o.name_ != first) return false;
        GameObject* d = o.findPath(rest);
        // A first step whose remaining path is absent or inactive does not end the search. For
        // "Panel/Title", a Panel without an active Title is passed over and the next Panel is
        // tried.
        if (d && d->activeInHierarchy()) found = d;
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    std::vector<GameObject*> roots;
    topLevelObjects(roots);
    return findActive(roots, [&](GameObject& o) { return o.tag_ == tag; });
}

std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> roots, out;
    topLevelObjects(roots);
    findActive(roots, [&](GameObject& o) {
        if (o.tag_ == tag) out.push_back(&o);
        // Never reporting a match makes the walk go on through all the active objects.
        return false;
    });
    return out;
}

bool GameObject::activeInHierarchy() const {
    // Follows parent_ and not parent(), so an inactive scene root makes everything below it
    // inactive.
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Must be read before active_ changes. Switching on a child of an inactive parent only records
    // the flag: the effective state is false both times, so nothing is activated.
    bool was = activeInHierarchy();
    active_ = active;
    if (was != activeInHierarchy()) activationChanged(was);
}

void GameObject::activationChanged(bool wasActive) {
    if (!liveObject(*this) || g_holdActivation > 0) return;
    Engine& e = Engine::current();
    if (wasActive) {
        // Deactivation: every component under this object that was running stops.
        std::vector<GameObject*> stack{this};
        // This object is taken without a test, since its own flag may already be off. Children
        // that are switched off themselves are passed over, because they were not active before
        // either.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->components_) {
                e.componentBecameInactive(*c);
                e.scheduler().stopAll(c.get());  // routines end with their object's activity
            }
            for (auto& ch : o->children_) {
                if (ch->active_) stack.push_back(ch.get());
            }
        }
    } else {
        e.awakeTree(*this);
    }
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
    return p;
}

// Hides the scene root: a top-level object reports no parent although parent_ is set. Code that
// needs the real owner, such as the sibling functions, uses parent_.
GameObject* GameObject::parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

// Moves the object to the end of the new parent's children; null means the top level of its scene.
// Asking for the present parent changes nothing, not even the order.
void GameObject::setParent(GameObject* parent, bool keepScenePosition) {
    if (isSceneRoot_) return;
    GameObject* target = parent ? parent : (scene_ ? &scene_->root() : nullptr);
    if (!target || target == parent_) return;
    // Without this check the subtree would own itself and be cut off from the scene.
    if (target == this || target->isDescendantOf(*this)) {
        Log::error("cannot put " + path() + " under its own descendant " + target->path());
        return;
    }
    // Both values must be taken before parent_ changes, since they depend on the old chain of
    // parents.
    Affine3 before = sceneAffine(*this);
    bool wasActive = activeInHierarchy();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase; erasing the filled pointer would destroy the object
    // and its subtree.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = target;
    target->children_.push_back(std::move(self));
    if (scene_ != target->scene_) setSceneRecursive(target->scene_);
    if (keepScenePosition) {
        // Expresses the old scene position in the new parent's space: an object at (12, 5) going
        // under an unturned, unscaled parent at (10, 0) gets (2, 5). Only the position is kept;
        // local rotation and scale stay as they are, so the look may change.
        Affine3 local = target->isSceneRoot_ ? before : sceneAffine(*target).inverse() * before;
        setLocalPosition({local.t[0], local.t[1], local.t[2]});
    }
    // Comes after the scene has been updated, because activationChanged asks whether the object's
    // scene is live.
    if (wasActive != activeInHierarchy()) activationChanged(wasActive);
}

void GameObject::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->setSceneRecursive(s);
}

// Returns a separate list, so a caller can move or add children while going through it.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = siblingIndex();
    // The index is the final place, counted after removal. Moving A to 2 in A, B, C leaves B, C,
    // and inserting at 2 gives B, C, A. Values out of range go to the nearest end.
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(s[static_cast<std::size_t>(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
}

void GameObject::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    // Starts at the parent, so an object is not its own descendant; setParent tests for that case
    // separately.
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::child(std::string_view name) const {
    for (auto& c : children_) {
        // Inactive children are found, but one waiting to be destroyed is not, so a replacement of
        // the same name can be found in the same frame.
        if (c->name_ == name && !c->destroyPending_) return c.get();
    }
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* o = this;
    while (o && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are ignored, so "a//b" equals "a/b".
        if (step.empty()) continue;
        o = o->child(step);
    }
    // A path with no real step, such as "" or "/", never leaves this object and gives null.
    return const_cast<GameObject*>(o == this ? nullptr : o);
}

// Searches level by level, so the match nearest to this object wins. Inactive objects count; an
// object due to be destroyed is skipped with everything below it.
GameObject* GameObject::findInDescendants(std::string_view name) const {
    std::deque<const GameObject*> queue;
    for (auto& c : children_) queue.push_back(c.get());
    while (!queue.empty()) {
        const GameObject* o = queue.front();
        queue.pop_front();
        if (o->destroyPending_) continue;
        if (o->name_ == name) return const_cast<GameObject*>(o);
        for (auto& c : o->children_) queue.push_back(c.get());
    }
    return nullptr;
}

void GameObject::forEachDescendant(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    // Going by index and reading the size again lets visit add children without breaking the loop;
    // those are visited too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachDescendant(visit);
}

// ---- Transform ------------------------------------------------------------------------

Vector2 GameObject::anchorReference() const {
    Rect pr;
    const GameObject* p = parent();
    if (p && p->rect_) pr = p->localRect();
    const RectTransform& r = *rect_;
    float fx = r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x;
    float fy = r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y;
    return {pr.x + pr.w * fx, pr.y + pr.h * fy};
}

// With a rect, x and y are worked out each time, so the object follows a parent that changes size;
// only z comes from localPosition_.
Vector3 GameObject::localPosition() const {
    if (!rect_) return localPosition_;
    Vector2 ref = anchorReference();
    return {ref.x + rect_->anchoredPosition.x, ref.y + rect_->anchoredPosition.y, localPosition_.z};
}

void GameObject::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    if (rect_) {
        Vector2 ref = anchorReference();
        // The reverse of localPosition: with a reference of (100, -50), setting (90, -40) stores
        // an anchored position of (-10, 10).
        rect_->anchoredPosition = {p.x - ref.x, p.y - ref.y};
    }
}

Vector3 GameObject::position() const {
    const GameObject* p = parent();
    return p ? sceneAffine(*p).apply(localPosition()) : localPosition();
}

void GameObject::setPosition(Vector3 scenePosition) {
    const GameObject* p = parent();
    // Under a parent flattened by a zero scale, inverse() undoes only the translation.
    setLocalPosition(p ? sceneAffine(*p).inverse().apply(scenePosition) : scenePosition);
}

Quaternion GameObject::rotation() const {
    Quaternion q = localRotation_;
    for (const GameObject* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

// Multiplies axis by axis and ignores rotation. A child turned by 90 degrees under a parent scaled
// (2, 1, 1) still reports (2, 1, 1), though its own x axis is not the one stretched.
Vector3 GameObject::lossyScale() const {
    Vector3 s = localScale_;
    for (const GameObject* p = parent(); p; p = p->parent()) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Matrix2D GameObject::localMatrix() const { return toMatrix2D(localAffine(*this)); }
Matrix2D GameObject::localToSceneMatrix() const { return toMatrix2D(sceneAffine(*this)); }
Vector2 GameObject::sceneToLocal(Vector2 scenePoint) const { return localToSceneMatrix().inverse().apply(scenePoint); }

RectTransform& GameObject::addRect() {
    if (!rect_) {
        Vector3 p = localPosition_;
        rect_ = std::make_unique<RectTransform>();
        // Now that rect_ exists, this derives anchoredPosition from the old position, so that
        // gaining a rect does not move the object.
        setLocalPosition(p);
    }
    return *rect_;
}

// sizeDelta is added to the part of the parent that the anchors span: anchors 0 to 1 in a parent
// 200 wide with a delta of -20 give 180. Equal anchors make sizeDelta the size itself.
Vector2 GameObject::rectSize() const {
    if (!rect_) return {};
    Vector2 ps;
    const GameObject* p = parent();
    if (p && p->rect_) ps = p->rectSize();
    return {rect_->sizeDelta.x + (rect_->anchorMax.x - rect_->anchorMin.x) * ps.x,
            rect_->sizeDelta.y + (rect_->anchorMax.y - rect_->anchorMin.y) * ps.y};
}

// The pivot is the local origin: size 100 by 40 with pivot (0.5, 0) gives (-50, 0, 100, 40).
Rect GameObject::localRect() const {
    if (!rect_) return {};
    Vector2 s = rectSize();
    return {-rect_->pivot.x * s.x, -rect_->pivot.y * s.y, s.x, s.y};
}

Rect GameObject::sceneRect() const {
    Rect r = localRect();
    Matrix2D m = localToSceneMatrix();
    // A turn or mirror can make any corner the outermost, so all four are compared. The result is
    // the upright box around them, larger than the rect itself when it is turned by 45 degrees.
    Vector2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                          m.apply({r.x + r.w, r.y + r.h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& c : corners) {
        minX = std::min(minX, c.x); maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y); maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- Components -----------------------------------------------------------------------

Component* GameObject::addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    if (Engine* e = Engine::currentOrNull()) raw->order_ = e->nextOrder();
    components_.push_back(std::move(c));
    // Activation comes last, once the owner, order and list entry are in place, so that callbacks
    // find the component attached.
    if (g_holdActivation == 0 && liveObject(*this) && activeInHierarchy()) Engine::current().componentBecameActive(*raw);
    return raw;
}

// Visits parents before children, in sibling order, until stop returns true. The starting object
// is searched even when inactive; below it, inactive objects and their subtrees are left out
// unless includeHidden is set.
void GameObject::searchComponents(const std::function<bool(Component&)>& stop, bool includeHidden) const {
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o != this && !includeHidden && !o->active_) continue;
        for (auto& c : o->components_) {
            if (stop(*c)) return;
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
}

}  // namespace lirabelle
