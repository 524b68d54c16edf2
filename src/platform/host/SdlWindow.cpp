#include "platform/host/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.hpp"
#include "platform/render/DrawCommand.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const std::string& title, int screenWidth, int screenHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("SdlWindow: no display: ") + SDL_GetError());
        return false;
    }
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    int w = screenWidth, h = screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.95f / h});
        w = std::max(1, static_cast<int>(w * fit));
        h = std::max(1, static_cast<int>(h * fit));
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::error(std::string("SdlWindow: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::error(std::string("SdlWindow: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, screenWidth, screenHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth, screenHeight);
    SDL_StopTextInput();
    return texture_ != nullptr;
}

bool SdlWindow::pollEvents(Input& input) {
    bool running = true;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    input.setWindowSize(ww, wh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            running = false;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            redraw_ = true;  // the window lost its picture: show the frame again even when idle
        }
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) {
            // Logical size letterboxes the frame: SDL already reports logical coordinates.
            input.setWindowSize(screenWidth_, screenHeight_);
            input.handleEvent(e);
            input.setWindowSize(ww, wh);
            continue;
        }
        if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) {
            SDL_free(e.drop.file);  // watchers saw the name as the event was queued
            continue;
        }
        input.handleEvent(e);
    }
    return running;
}

void SdlWindow::present(const Texture& frame) {
    if (!renderer_ || !texture_) return;
    if (frame.width() == screenWidth_ && frame.height() == screenHeight_) {
        SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
        shown_ = true;
    }
    show();
}

void SdlWindow::presentDamage(const Texture& frame, const std::vector<ClipRect>& damage) {
    if (!renderer_ || !texture_) return;
    if (!shown_ || frame.width() != screenWidth_ || frame.height() != screenHeight_) {
        present(frame);
        return;
    }
    if (damage.empty() && !redraw_) return;
    const uint32_t* pixels = frame.pixels().data();
    for (const ClipRect& r : damage) {
        const int x0 = std::clamp(r.x, 0, frame.width()), y0 = std::clamp(r.y, 0, frame.height());
        const int x1 = std::clamp(r.x + r.w, 0, frame.width()), y1 = std::clamp(r.y + r.h, 0, frame.height());
        if (x1 <= x0 || y1 <= y0) continue;
        const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_UpdateTexture(texture_, &rect, pixels + static_cast<std::size_t>(y0) * frame.width() + x0, frame.width() * 4);
    }
    show();
}

void SdlWindow::show() {
    redraw_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::setTextInput(bool on, const float* screenRect) {
    if (on && screenRect && window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const float sx = screenWidth_ > 0 ? static_cast<float>(ww) / screenWidth_ : 1.0f;
        const float sy = screenHeight_ > 0 ? static_cast<float>(wh) / screenHeight_ : 1.0f;
        SDL_Rect r{static_cast<int>(screenRect[0] * sx), static_cast<int>(screenRect[1] * sy),
                   static_cast<int>(screenRect[2] * sx), static_cast<int>(screenRect[3] * sy)};
        SDL_SetTextInputRect(&r);
    }
    if (on == textInput_) return;
    textInput_ = on;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace lirabelle
