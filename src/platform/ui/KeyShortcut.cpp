/*
 * Turns a combination written as text into a key code and modifier bits, and compares key presses
 * with it. matches() parses when keys differs from the text parsed last and keeps the result, so
 * keys may change at run time and a bad text is logged once per change.
 */
#include "platform/ui/KeyShortcut.hpp"

#include <SDL_keyboard.h>

#include <cctype>

#include "platform/base/Log.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {
namespace {

// Each modifier folded onto one bit, so that left and right (and Ctrl and the command key
// of a Mac keyboard) are the same.
uint16_t folded(uint16_t mods) {
    uint16_t out = 0;
    if (mods & (KMOD_CTRL | KMOD_GUI)) out |= KMOD_LCTRL;
    if (mods & KMOD_SHIFT) out |= KMOD_LSHIFT;
    if (mods & KMOD_ALT) out |= KMOD_LALT;
    return out;
}

}  // namespace

bool KeyShortcut::parse(const std::string& keys, int32_t& key, uint16_t& modifiers) {
    std::string rest = keys;
    modifiers = 0;
    for (;;) {
        const auto plus = rest.find('+');
        // A '+' at the very end is the key itself: "Ctrl++" gives Ctrl, then leaves "+" as the key
        // name.
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        std::string mod = rest.substr(0, plus);
        for (char& c : mod) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (mod == "ctrl" || mod == "control") modifiers |= KMOD_LCTRL;
        else if (mod == "shift") modifiers |= KMOD_LSHIFT;
        else if (mod == "alt") modifiers |= KMOD_LALT;
        else return false;
        rest = rest.substr(plus + 1);
    }
    const SDL_Keycode k = rest.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(rest.c_str());
    if (k == SDLK_UNKNOWN) return false;
    key = k;
    return true;
}

bool KeyShortcut::matches(const KeyPress& press) {
    if (parsed_ != keys) {
        parsed_ = keys;
        valid_ = parse(keys, key_, modifiers_);
        if (!valid_) Log::error("KeyShortcut on " + gameObject().path() + ": no such key combination \"" + Log::printable(keys) + "\"");
    }
    // The modifiers must be equal, so Ctrl+Shift+S does not match "Ctrl+S"; folding drops lock
    // keys such as Caps Lock.
    return valid_ && press.key == key_ && folded(press.modifiers) == modifiers_;
}

}  // namespace lirabelle
