/*
 * Keeps the chosen index within the option list, shows its text in the caption and builds the
 * entries afresh at each opening. The setters and a pick from the list all go through set(), which
 * clamps, refreshes the caption and then raises the change if asked. show() copies the item
 * template once per option, and hide() destroys the copies.
 */
#include "platform/ui/Dropdown.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {

void Dropdown::set(int v, bool notify) {
    if (options.empty()) {
        v = 0;
    } else {
        // With three options, 7 becomes 2 and -1 becomes 0.
        v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    }
    // Compared after clamping, so a request that lands on the current value raises nothing.
    const bool changed = v != value;
    value = v;
    refreshShownValue();
    if (changed && notify) onValueChanged.invoke(&gameObject());
}

void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::choose(int index) {
    // Handlers of the change run while the list is still open.
    setValue(index);
    hide();
}

void Dropdown::refreshShownValue() {
    if (!captionText) return;
    captionText->text = value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(value)] : std::string();
}

void Dropdown::show() {
    if (open_ || !isInteractable() || !listTemplate) return;
    // Clears leftover entries; it also hides the panel, so the activation has to come after it.
    hide();
    listTemplate->setActive(true);
    if (itemTemplate) {
        GameObject* content = itemTemplate->parent() ? itemTemplate->parent() : listTemplate;
        // The template itself stays hidden and only its copies are switched on.
        itemTemplate->setActive(false);
        for (std::size_t i = 0; i < options.size(); ++i) {
            GameObject* item = GameObject::instantiate(*itemTemplate, content);
            item->setName("Item_" + std::to_string(i));
            item->setActive(true);
            if (Label* l = item->getComponentInChildren<Label>()) l->text = options[i];
            // Marks the current option without running the toggle's own change actions.
            if (Toggle* t = item->getComponentInChildren<Toggle>()) t->setIsOnWithoutNotify(static_cast<int>(i) == value);
            if (Button* b = item->getComponentInChildren<Button>()) {
                const int index = static_cast<int>(i);
                b->onClick.set([this, index] { choose(index); });
            }
            items_.push_back(item);
        }
        // Laid out now, so the list never shows its entries piled up for a frame.
        if (auto* grid = content->getComponent<GridLayout>()) grid->layoutNow();
    }
    open_ = true;
}

void Dropdown::hide() {
    for (GameObject* item : items_) Engine::current().destroy(*item);
    items_.clear();
    if (listTemplate) listTemplate->setActive(false);
    open_ = false;
}

void Dropdown::onPointerClick(const PointerEventData&) {
    if (!isInteractable()) return;
    if (open_) hide();
    else show();
}

void Dropdown::update() {
    Selectable::update();
    EventSystem* events = EventSystem::current();
    if (!open_ || !events) return;
    for (GameObject* hit : events->pressedThisFrame()) {
        // A press that hit nothing is null and counts as outside.
        const bool inside = hit && (hit == &gameObject() || hit->isDescendantOf(gameObject()) ||
                                    (listTemplate && (hit == listTemplate || hit->isDescendantOf(*listTemplate))));
        if (!inside) {
            hide();
            return;
        }
    }
}

void Dropdown::awake() {
    Selectable::awake();
    if (listTemplate) listTemplate->setActive(false);
    set(value, false);
}


}  // namespace lirabelle
