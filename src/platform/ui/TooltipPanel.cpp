#include "platform/ui/TooltipPanel.hpp"

#include <algorithm>

#include "platform/base/VectorMath.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tooltip.hpp"
#include "platform/ui/TooltipWords.hpp"

namespace lirabelle {
namespace {

Component* live(const std::weak_ptr<Component*>& h) {
    auto s = h.lock();
    return s ? *s : nullptr;
}

bool same(const std::weak_ptr<Component*>& a, const Component* b) { return b && live(a) == b; }

// The tip at or above the object: a button's picture or its label inside it.
const Tooltip* tipAt(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (auto* t = o->getComponent<Tooltip>(); t && t->isActiveAndEnabled()) return t;
    }
    return nullptr;
}

// The next code point of s from i (advancing i), or 0xFFFD for a broken byte.
char32_t next(const std::string& s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

}  // namespace

float TooltipPanel::estimateWidth(const std::string& utf8, int fontSize) {
    float ems = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = next(utf8, i);
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                          (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFD);
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0x0410 && c <= 0x042F);
        ems += wide ? 1.0f : capital ? 0.7f : 0.55f;
    }
    return ems * static_cast<float>(fontSize);
}

Vector2 TooltipPanel::placeBox(Vector2 p, Vector2 size, Vector2 panel, Vector2 offset, float margin) {
    Vector2 at = p + offset;  // the box's top-left corner
    // No room below the pointer: the box goes above it, clear of the pointer.
    if (at.y - size.y < margin) at.y = p.y - offset.y + size.y;
    at.x = std::clamp(at.x, margin, std::max(margin, panel.x - margin - size.x));
    at.y = std::clamp(at.y, std::min(panel.y - margin, size.y + margin), panel.y - margin);
    return at;
}

const Tooltip* TooltipPanel::shown() const { return static_cast<const Tooltip*>(live(shown_)); }

void TooltipPanel::start() {
    if (!box) box = gameObject().children().empty() ? nullptr : gameObject().children().front();
    hide();
}

void TooltipPanel::hide() {
    shown_.reset();
    if (box && box->activeSelf()) box->setActive(false);
}

std::string TooltipPanel::wordsOf(const Tooltip& tip) const {
    if (!tip.table.empty()) {
        for (const auto& c : gameObject().components()) {
            if (auto* w = dynamic_cast<const TooltipWords*>(c.get())) {
                std::string words = w->tooltipWords(tip.table, tip.slot);
                if (!words.empty()) return words;
                break;
            }
        }
    }
    return tip.text;
}

void TooltipPanel::show(const Tooltip& tip, Vector2 local) {
    const std::string words = wordsOf(tip);
    if (words.empty() || !box || !box->hasRect() || !label || !gameObject().hasRect()) return;
    label->text = words;
    const int size = label->fontSize;
    const Vector2 boxSize{estimateWidth(words, size) + 2.0f * padding, static_cast<float>(size) * 1.3f + 2.0f * padding};
    const Rect panel = gameObject().sceneRect();
    const Vector2 at = placeBox(local, boxSize, {panel.w, panel.h}, offset, margin);
    RectTransform& r = *box->rect();
    r.anchorMin = r.anchorMax = {0.0f, 0.0f};
    r.pivot = {0.0f, 1.0f};
    r.sizeDelta = boxSize;
    r.anchoredPosition = at;
    shown_ = tip.handle();
    if (!box->activeSelf()) box->setActive(true);
}

void TooltipPanel::update() {
    const Input* in = Input::current();
    const EventSystem* es = EventSystem::current();
    if (!in || !es || !in->hasHover() || !gameObject().hasRect()) {
        over_.reset();
        looked_ = false;
        hide();
        return;
    }
    const Vector2 scene = es->canvasToScene(in->hoverCanvasPosition());
    // The pointer at rest: the hit test (a walk over the whole scene) is taken again only a
    // few times a second, for what opens or goes under a resting pointer.
    const bool still = looked_ && scene.x == lookedAt_.x && scene.y == lookedAt_.y && in->touches().empty() &&
                       ++stillFrames_ % kFramesBetweenLooks != 0;
    if (!still) stillFrames_ = 0;
    const Tooltip* tip = still ? static_cast<const Tooltip*>(live(over_)) : tipAt(es->raycast(scene));
    if (tip && !tip->isActiveAndEnabled()) tip = nullptr;  // its button was put away under the pointer
    looked_ = true;
    lookedAt_ = scene;
    const double now = Engine::current().clock().time();
    if (!same(over_, tip)) {
        // Onto another object (or off every tip): the rest starts again.
        over_ = tip ? tip->handle() : std::weak_ptr<Component*>();
        suppressed_.reset();
        restAt_ = scene;
        restSince_ = now;
        hide();
    }
    for (const Touch& t : in->touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // Any press puts the tip away and starts the wait again; a press on the tip's own
        // object keeps it away until the pointer leaves it.
        hide();
        restSince_ = now;
        if (tip && tipAt(es->raycast(es->canvasToScene(t.canvasPosition))) == tip) suppressed_ = tip->handle();
    }
    if (!tip || same(suppressed_, tip)) {
        hide();
        return;
    }
    if (shown()) return;
    // Moving over the object is not resting on it.
    if (length(scene - restAt_) > 4.0f) {
        restAt_ = scene;
        restSince_ = now;
    }
    if (now - restSince_ + 1e-6 >= delay) {
        const Rect panel = gameObject().sceneRect();
        show(*tip, scene - Vector2{panel.x, panel.y});
    }
}

}  // namespace lirabelle
