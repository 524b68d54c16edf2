/*
 * Runs the click actions with the button's own object, if interactable.
 */
#include "platform/ui/Button.hpp"

namespace lirabelle {

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke(&gameObject());
}

}  // namespace lirabelle
