// Shows composed Frames in an SDL2 window: the frame is uploaded into a streaming
// texture (only its repainted rectangles when they are given) and presented with vsync.
// Owned by the windowed game's main loop; the headless run has none.
#pragma once

#include <string>
#include <vector>

#include "platform/DrawCommand.hpp"
#include "platform/Frame.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace lirabelle {

class WindowPresenter {
public:
    // Opens a resizable window of the given size in screen coordinates. On failure ok()
    // is false and the reason is logged; present() then does nothing.
    WindowPresenter(const std::string& title, int width, int height);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    bool ok() const { return renderer_ != nullptr; }

    // The window's drawable size in device pixels: the size to compose frames at.
    void pixelSize(int& width, int& height) const;

    // Shows `frame`. With `damage` only those rectangles are uploaded; an empty list
    // means nothing changed and returns at once, without uploading or presenting, so an
    // idle screen costs nothing (the loop then waits for events).
    void present(const Frame& frame, const std::vector<ClipRect>* damage = nullptr);
    // The same for any premultiplied ARGB32 picture of the drawable's size.
    void present(const Texture& frame, const std::vector<ClipRect>* damage = nullptr);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0;
    int textureH_ = 0;
    bool videoStarted_ = false;
};

}  // namespace lirabelle
