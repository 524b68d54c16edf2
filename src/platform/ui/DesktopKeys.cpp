#include "platform/ui/DesktopKeys.hpp"

#include <SDL_keycode.h>

#include <vector>

#include "platform/core/Contained.hpp"
#include "platform/core/SceneWalk.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/DialogKeys.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/KeyShortcut.hpp"

namespace lirabelle {

DialogKeys* DesktopKeys::topmostPanel() {
    DialogKeys* top = nullptr;
    SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
        for (DialogKeys* d : o.getComponents<DialogKeys>()) {
            if (d->isActiveAndEnabled()) top = d;
        }
    });
    return top;
}

bool DesktopKeys::reachable(const EventSystem& events, const Button* button) {
    if (!button || !button->isInteractable() || !button->gameObject().hasRect()) return false;
    const GameObject& obj = button->gameObject();
    const Rect r = obj.sceneRect();
    // Its centre, or the middle of a quarter of it: a large button (the area around a menu)
    // may have something over its centre and still be there for a touch.
    for (const Vector2 f : {Vector2{0.5f, 0.5f}, Vector2{0.25f, 0.25f}, Vector2{0.75f, 0.25f}, Vector2{0.25f, 0.75f},
                            Vector2{0.75f, 0.75f}}) {
        GameObject* hit = events.raycast({r.x + r.w * f.x, r.y + r.h * f.y});
        if (hit && (hit == &obj || hit->isDescendantOf(obj))) return true;
    }
    return false;
}

void DesktopKeys::press(EventSystem& events, Button& button) {
    events.setSelected(&button);
    runContained("key press", &button.gameObject(), [&] { button.press(); });
}

void DesktopKeys::process(Input& input, EventSystem& events, bool fieldHadKeys) {
    // A copy: acting on a key takes it out of the frame's list.
    const std::vector<KeyPress> keys = input.keys();
    for (const KeyPress& k : keys) {
        const bool back = k.key == SDLK_ESCAPE || k.key == SDLK_AC_BACK;
        const bool confirm = k.key == SDLK_RETURN || k.key == SDLK_KP_ENTER;
        if (back || confirm) {
            // Return is a focused field's own (its confirm, or a new line); Escape ends the
            // field's edit first (its text back as it was) and then closes the panel too.
            if (fieldHadKeys && confirm) continue;
            DialogKeys* panel = topmostPanel();
            if (!panel) continue;
            // The topmost panel has the player's attention: the key is its own, even when
            // it has no such button, so nothing under it acts on the key.
            input.takeKey(k.key);
            Button* b = back ? panel->closeButton : panel->confirmButton;
            if (reachable(events, b)) press(events, *b);
            continue;
        }
        KeyShortcut* found = nullptr;
        SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
            if (found) return;
            for (KeyShortcut* s : o.getComponents<KeyShortcut>()) {
                if (s->isActiveAndEnabled() && s->matches(k)) {
                    found = s;
                    return;
                }
            }
        });
        Button* b = found ? found->gameObject().getComponent<Button>() : nullptr;
        if (reachable(events, b)) {
            input.takeKey(k.key);
            press(events, *b);
        }
    }
}

}  // namespace lirabelle
