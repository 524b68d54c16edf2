/*
 * Turns each frame's touches, wheel and keys into calls on the controls. A touch that begins is
 * raycast, and the nearest controls above the hit that take presses and drags are stored in its
 * Pointer; later phases use that entry until the touch ends. Callbacks can destroy controls or
 * change the selection, so references are cleared by forget() and stored handles are checked by
 * dropDead() before a moved or ended touch uses its targets. process() handles touches first, then
 * the wheel, the focused text field, and last the desktop keys.
 */
#include "platform/ui/EventSystem.hpp"

#include <algorithm>

#include "platform/core/Contained.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneWalk.hpp"
#include "platform/ui/DesktopKeys.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {
namespace {

enum class Want { Press, Drag, Scroll };

// The nearest control at or above obj that takes this kind of event.
std::pair<PointerEvents*, Component*> findUp(GameObject* obj, Want want) {
    for (GameObject* o = obj; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* pe = dynamic_cast<PointerEvents*>(c.get());
            // A disabled control is passed over and the search goes on to its parents.
            if (!pe || !c->isActiveAndEnabled()) continue;
            const bool takes = want == Want::Press ? pe->handlesPress() : want == Want::Drag ? pe->handlesDrag() : pe->handlesScroll();
            if (takes) return {pe, c.get()};
        }
    }
    return {nullptr, nullptr};
}

// Outside the viewport of a masking scroll view above it, a graphic cannot be hit.
bool masked(const GameObject& obj, Vector2 p) {
    for (const GameObject* o = obj.parent(); o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* sv = dynamic_cast<ScrollView*>(c.get());
            if (!sv || !sv->isActiveAndEnabled()) continue;
            const GameObject& view = sv->viewObject();
            // The mask only cuts what lies in the view's subtree; an object beside the view, under
            // the same scroll view, is not clipped by it.
            if (&obj != &view && !obj.isDescendantOf(view)) continue;
            if (auto r = sv->maskSceneRect(); r && !r->contains(p)) return true;
        }
    }
    return false;
}

}  // namespace

EventSystem::EventSystem(Input& input) : input_(input) {
    if (Engine* e = Engine::currentOrNull()) e->context().addEvents(*this);
}

EventSystem::~EventSystem() { EngineContext::forget(this); }

EventSystem* EventSystem::current() {
    Engine* e = Engine::currentOrNull();
    return e ? e->context().events() : nullptr;
}

void EventSystem::forgetEverywhere(const Component* c) {
    // The control may be held by the event system of an engine other than the current one, so all
    // the running ones are told.
    for (Engine* e : Engine::running()) {
        for (EventSystem* s : e->context().eventSystems()) s->forget(c);
    }
}

void EventSystem::forget(const Component* c) {
    // Entries are set to null, not erased: the list keeps one entry per touch in order, and a loop
    // over it stays valid.
    if (c) std::replace(pressedThisFrame_.begin(), pressedThisFrame_.end(), &c->gameObject(), static_cast<GameObject*>(nullptr));
    if (selected_ == c) selected_ = nullptr;
    for (auto& [id, p] : pointers_) {
        if (p.selectedBefore == c) p.selectedBefore = nullptr;
        if (p.selectedByTouch == c) p.selectedByTouch = nullptr;
        if (p.pressComponent == c) {
            p.press = nullptr;
            p.pressComponent = nullptr;
        }
        if (p.dragComponent == c) {
            p.drag = nullptr;
            p.dragComponent = nullptr;
            // Without a target the drag is over; a later move must not go on with it.
            p.dragging = false;
        }
    }
}

std::vector<GameObject*> EventSystem::raycastAll(Vector2 p) const {
    std::vector<GameObject*> hits;
    SceneWalk::forEachActiveInDrawOrder([&](GameObject& obj) {
        for (auto& c : obj.components()) {
            bool inside = false;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                inside = g->raycastTarget && g->enabled() && g->containsScenePoint(p);
            } else if (auto* sv = dynamic_cast<ScrollView*>(c.get())) {
                // A scroll view takes touches anywhere on its rectangle, under its content,
                // so a drag that starts between two items still scrolls.
                inside = sv->isActiveAndEnabled() && obj.hasRect() && obj.sceneRect().contains(p);
            }
            if (inside && !masked(obj, p)) {
                hits.push_back(&obj);
                // One hit per object is enough, even when several of its components are under the
                // point.
                break;
            }
        }
    });
    // Drawing order runs from back to front, so the reverse puts the topmost first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::raycast(Vector2 p) const {
    auto hits = raycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

GameObject* EventSystem::selectedObject() const { return selected_ ? &selected_->gameObject() : nullptr; }

void EventSystem::setSelected(Selectable* s) {
    if (s == selected_) return;
    Selectable* old = selected_;
    // Set before the callbacks run, so onDeselect already sees the new selection and a nested call
    // compares against it.
    selected_ = s;
    if (old) {
        old->selected_ = false;
        runContained("deselect", &old->gameObject(), [&] { old->onDeselect(); });
    }
    // onDeselect may have selected something else or destroyed the new control; then this one must
    // not be told it is selected.
    if (s && selected_ == s) {
        s->selected_ = true;
        runContained("select", &s->gameObject(), [&] { s->onSelect(); });
    }
}

TextField* EventSystem::focusedTextField() const {
    auto* t = dynamic_cast<TextField*>(selected_);
    return t && t->isFocused() ? t : nullptr;
}

bool EventSystem::wantsTextInput() const { return focusedTextField() != nullptr; }

void EventSystem::began(int finger, Vector2 scene) {
    Pointer p;
    p.data.fingerId = finger;
    p.data.position = p.data.pressPosition = scene;
    GameObject* hit = raycast(scene);
    // Misses are recorded too, as null: an open drop-down closes on a press over empty space.
    pressedThisFrame_.push_back(hit);
    auto [press, pressC] = findUp(hit, Want::Press);
    auto [drag, dragC] = findUp(hit, Want::Drag);
    p.press = press;
    p.pressComponent = pressC;
    if (pressC) p.pressHandle = pressC->handle();
    p.drag = drag;
    p.dragComponent = dragC;
    if (dragC) p.dragHandle = dragC->handle();
    p.data.pressed = pressC ? &pressC->gameObject() : nullptr;
    if (selected_) {
        p.selectedBefore = selected_;
        p.selectedBeforeHandle = selected_->handle();
    }
    // Stored before the selection changes, because forget() can only clear targets it finds in
    // pointers_.
    pointers_[finger] = p;

    // A press on nothing, or on a control that is not a Selectable, gives null here and clears the
    // selection.
    setSelected(dynamic_cast<Selectable*>(pressC));
    Pointer& live = pointers_[finger];
    // Read back from selected_ rather than taken from the press, since the select callbacks may
    // have chosen another control. moved() uses it to tell whether the selection is still this
    // touch's.
    live.selectedByTouch = selected_;
    if (live.press) {
        runContained("pointer down", &live.pressComponent->gameObject(), [&] { live.press->onPointerDown(live.data); });
    }
    // A control that takes both presses and drags (a slider) drags from the first frame.
    if (live.drag && live.dragComponent == live.pressComponent) {
        // Already dragging, the touch skips the threshold branch in moved(), so the press is kept
        // and the control gets both its pointer up and its end drag.
        live.dragging = true;
        runContained("begin drag", &live.dragComponent->gameObject(), [&] { live.drag->onBeginDrag(live.data); });
    }
}

void EventSystem::dropDead(Pointer& p) {
    auto gone = [](const std::weak_ptr<Component*>& h) {
        // A component is gone when the handle has expired or when the pointer it holds has been
        // set to null.
        auto s = h.lock();
        return !s || !*s;
    };
    if (p.pressComponent && gone(p.pressHandle)) {
        p.press = nullptr;
        p.pressComponent = nullptr;
    }
    if (p.dragComponent && gone(p.dragHandle)) {
        p.drag = nullptr;
        p.dragComponent = nullptr;
        p.dragging = false;
    }
}

void EventSystem::moved(int finger, Vector2 scene, Vector2 canvasFromPress) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    // Must come before any target is used: the callbacks below dereference the stored components.
    dropDead(p);
    // The step since the last event, while canvasFromPress is the whole way from the start of the
    // touch.
    p.data.delta = scene - p.data.position;
    p.data.position = scene;
    // Measured from the press, so slow drags count too: at 4 units a frame and a threshold of 10,
    // the totals are 4, 8 and 12, and the drag starts on the third frame.
    if (p.drag && !p.dragging && length(canvasFromPress) >= dragThreshold) {
        p.dragging = true;
        if (p.press && p.pressComponent != p.dragComponent) {
            // The press turns into a drag: no click at release, no pressed look.
            runContained("pointer up", &p.pressComponent->gameObject(), [&] { p.press->onPointerUp(p.data); });
            p.press = nullptr;
            p.pressComponent = nullptr;
            p.eligibleForClick = false;
        }
        // Nor is anything chosen: the selection goes back to what it was before the touch
        // (a text field whose edit the touch ended stays closed).
        if (selected_ == p.selectedByTouch && selected_ != p.selectedBefore) {
            // The earlier control may have been destroyed during the touch, so its handle is asked
            // before the pointer is used.
            auto before = p.selectedBeforeHandle.lock();
            Selectable* back = before && *before ? p.selectedBefore : nullptr;
            setSelected(dynamic_cast<TextField*>(back) ? nullptr : back);
        }
        runContained("begin drag", &p.dragComponent->gameObject(), [&] { p.drag->onBeginDrag(p.data); });
    }
    // A finger that rests sends no drag, though process() calls this for stationary touches as
    // well.
    if (p.dragging && p.drag && (p.data.delta.x != 0.0f || p.data.delta.y != 0.0f)) {
        runContained("drag", &p.dragComponent->gameObject(), [&] { p.drag->onDrag(p.data); });
    }
}

void EventSystem::ended(int finger, Vector2 scene, bool cancelled) {
    auto it = pointers_.find(finger);
    if (it == pointers_.end()) return;
    // Works on a copy and removes the entry first, so the finger is free again whatever the
    // callbacks do.
    Pointer p = it->second;
    pointers_.erase(it);
    dropDead(p);
    p.data.delta = scene - p.data.position;
    p.data.position = scene;
    if (p.press) {
        runContained("pointer up", &p.pressComponent->gameObject(), [&] { p.press->onPointerUp(p.data); });
        // The release is resolved to a control just as the press was, so it may land on another
        // graphic of the same control and still click. A cancelled touch gets its pointer up but
        // no click.
        if (!cancelled && p.eligibleForClick && findUp(raycast(scene), Want::Press).second == p.pressComponent) {
            runContained("click", &p.pressComponent->gameObject(), [&] { p.press->onPointerClick(p.data); });
        }
    }
    if (p.dragging && p.drag) {
        // Destruction waits for the end of the frame, so the drag target is still there.
        runContained("end drag", &p.dragComponent->gameObject(), [&] { p.drag->onEndDrag(p.data); });
    }
}

void EventSystem::scroll() {
    const Vector2 wheel = input_.wheelDelta();
    if (wheel.x == 0.0f && wheel.y == 0.0f) return;
    const Vector2 scene = canvasToScene(input_.wheelCanvasPosition());
    const auto found = findUp(raycast(scene), Want::Scroll);
    PointerEvents* handler = found.first;
    Component* comp = found.second;
    if (!handler) return;
    PointerEventData d;
    d.fingerId = Input::kMouseFinger;
    d.position = d.pressPosition = scene;
    d.scroll = wheel;
    runContained("scroll", &comp->gameObject(), [&] { handler->onScroll(d); });
}

void EventSystem::process() {
    pressedThisFrame_.clear();
    for (const Touch& t : input_.touches()) {
        const Vector2 scene = canvasToScene(t.canvasPosition);
        switch (t.phase) {
            case TouchPhase::Began:
                began(t.fingerId, scene);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                const CanvasScaler& s = input_.scaler();
                // Both points go through the same scaler, so the difference is in canvas units, as
                // dragThreshold is.
                moved(t.fingerId, scene, s.screenToCanvas(t.position) - s.screenToCanvas(t.startPosition));
                break;
            }
            case TouchPhase::Ended:
                ended(t.fingerId, scene, false);
                break;
            case TouchPhase::Cancelled:
                ended(t.fingerId, scene, true);
                break;
        }
    }
    scroll();
    // Looked up after the touches, which may have moved the focus, and kept from before
    // processInput(): Escape or Return can end the edit there, and DesktopKeys still has to know
    // that a field had the keys.
    TextField* f = focusedTextField();
    if (f) {
        runContained("text input", &f->gameObject(), [&] { f->processInput(input_); });
    }
    DesktopKeys::process(input_, *this, f != nullptr);
}

}  // namespace lirabelle
