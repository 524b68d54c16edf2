// A scrolling area: its content moves under the finger along the enabled axes, keeps
// moving with inertia after a release, springs back elastically past the edges (or is
// clamped), follows the mouse wheel, keeps its scrollbars in step and masks the content
// to the viewport. Scenes set it up; game code sets normalizedPosition; the renderer
// clips the content to maskSceneRect().
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/PressAction.hpp"
#include "platform/ui/PointerEvents.hpp"

namespace lirabelle {

class Scrollbar;

class ScrollView : public Component, public PointerEvents {
public:
    ~ScrollView() override;

    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // default: this object
    bool horizontal = true;
    bool vertical = true;
    std::string movementType = "Elastic";  // Elastic, Clamped or Unrestricted
    float elasticity = 0.1f;               // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;       // velocity kept after one second
    float scrollSensitivity = 1.0f;        // wheel: 60 units per notch times this
    bool mask = true;
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    PressAction onValueChanged;

    // (0, 0) shows the content's bottom-left corner, (1, 1) its top-right; (0, 1) is the
    // top-left. An axis along which the content fits the viewport reads 0.
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    Vector2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    GameObject& viewObject() const { return viewport ? *viewport : gameObject(); }
    // The viewport's rectangle in scene units; empty when masking is off.
    std::optional<Rect> maskSceneRect() const;

    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return true; }
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    void onScroll(const PointerEventData& e) override;

    void awake() override;
    void update() override;
    void onDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;  // in viewport units, grown to the view's size
    Vector2 contentPosition() const;  // content's origin in viewport units
    void setContentPosition(Vector2 p);
    Vector2 calculateOffset(Vector2 delta) const;
    void updateScrollbars();
    void notifyIfMoved();
    bool elastic() const { return movementType == "Elastic"; }
    bool clamped() const { return movementType == "Clamped"; }

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    Vector2 lastNotified_{-1.0f, -1.0f};
    friend class Scrollbar;
};

}  // namespace lirabelle
