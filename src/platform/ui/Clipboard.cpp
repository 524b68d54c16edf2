/*
 * Reads and writes text through SDL while its video system is up, and otherwise through a slot in
 * the running engine's context, so that text belongs to that engine.
 */
#include "platform/ui/Clipboard.hpp"

#include <SDL.h>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {
namespace {

// The run's own clipboard, where there is no window system to hold one.
struct RunClipboard {
    std::string text;
};

bool sdlClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::text() {
    if (sdlClipboard()) {
        // SDL allocates this string, so it is copied before SDL_free.
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    Engine* e = Engine::currentOrNull();
    const RunClipboard* held = e ? e->context().findSlot<RunClipboard>() : nullptr;
    return held ? held->text : std::string();
}

void Clipboard::setText(const std::string& utf8) {
    if (sdlClipboard()) {
        if (SDL_SetClipboardText(utf8.c_str()) != 0) Log::warning(std::string("clipboard: not written: ") + SDL_GetError());
        return;
    }
    // With neither video nor an engine the text is dropped, and text() returns an empty string.
    if (Engine* e = Engine::currentOrNull()) e->context().slot<RunClipboard>().text = utf8;
}

}  // namespace lirabelle
