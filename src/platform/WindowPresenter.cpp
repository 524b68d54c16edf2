/*
 * Opens an SDL window with a renderer and shows frames through one streaming texture that lives
 * across calls. That texture holds the last uploaded picture, which is what makes partial uploads
 * possible; a change of frame size replaces it and forces a full upload. If any part of the setup
 * fails, the renderer stays null and present returns early.
 */
#include "platform/WindowPresenter.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.hpp"

namespace lirabelle {

WindowPresenter::WindowPresenter(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("window: cannot start SDL video: ") + SDL_GetError());
        return;
    }
    // Tells the destructor to shut video down even when the window or renderer fails after this
    // point.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("window: cannot open the window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::warning(std::string("window: no accelerated renderer (") + SDL_GetError() + "), using software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) Log::error(std::string("window: cannot create a renderer: ") + SDL_GetError());
}

// Goes from the texture back to the subsystem, because each object depends on the one released
// after it.
WindowPresenter::~WindowPresenter() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowPresenter::pixelSize(int& width, int& height) const {
    // Both stay 0 when there is no renderer.
    width = height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void WindowPresenter::present(const Frame& frame, const std::vector<ClipRect>* damage) {
    present(*frame.texture(), damage);
}

void WindowPresenter::present(const Texture& frame, const std::vector<ClipRect>* damage) {
    if (!renderer_ || frame.width() <= 0 || frame.height() <= 0) return;
    // An empty list skips the work only if the texture already has this frame's size; otherwise
    // there is no earlier picture to keep.
    if (damage && damage->empty() && texture_ && textureW_ == frame.width() && textureH_ == frame.height()) return;
    bool whole = !damage;
    if (!texture_ || textureW_ != frame.width() || textureH_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        if (!texture_) {
            Log::error(std::string("window: cannot create the frame texture: ") + SDL_GetError());
            return;
        }
        // Pixels replace the background as they are, without blending by alpha.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureW_ = frame.width();
        textureH_ = frame.height();
        // A new texture has no defined contents, so the damage list is not enough for it.
        whole = true;
    }
    const auto* pixels = frame.pixels().data();
    const int pitch = frame.width() * 4;
    if (whole) {
        SDL_UpdateTexture(texture_, nullptr, pixels, pitch);
    } else {
        for (const ClipRect& r : *damage) {
            // Rectangles are cut to the frame: x = -10 with width 30 uploads columns 0 to 19, and
            // one wholly outside is skipped.
            const int x0 = std::clamp(r.x, 0, frame.width()), y0 = std::clamp(r.y, 0, frame.height());
            const int x1 = std::clamp(r.x + r.w, 0, frame.width()), y1 = std::clamp(r.y + r.h, 0, frame.height());
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            // The source pointer moves to the rectangle's first pixel, but the pitch remains a
            // full frame row, since the rows are read from the whole picture.
            SDL_UpdateTexture(texture_, &rect, pixels + static_cast<std::size_t>(y0) * frame.width() + x0, pitch);
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The whole texture is drawn each time, even after a partial upload, because the back buffer
    // is not preserved after presenting. It is stretched to the drawable if the sizes differ.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace lirabelle
