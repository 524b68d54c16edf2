// The desktop window: one SDL window showing the screen's frames scaled to fit, with
// vertical sync, and the source of SDL's input events. Owned by the Application in
// windowed runs; it feeds Input and presents what the FrameRenderer drew, uploading only
// the rectangles that changed.
#pragma once

#include <string>
#include <vector>

#include "platform/render/FramePresenter.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace lirabelle {

class Input;

class SdlWindow : public FramePresenter {
public:
    SdlWindow() = default;
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens a window for a screen of this pixel size, shrunk to fit the desktop while
    // keeping its proportion. False (and a log line) when no display can be opened.
    bool open(const std::string& title, int screenWidth, int screenHeight);
    // Drains SDL's queue into input; false once the user asked to quit.
    bool pollEvents(Input& input);
    void present(const Texture& frame) override;
    // Uploads only `damage`; nothing at all when it is empty and the window needs no redraw.
    void presentDamage(const Texture& frame, const std::vector<ClipRect>& damage) override;
    // Text input on or off; while on, the input method's window is placed by the edited
    // field's rectangle in screen pixels (x, y from the top-left, width, height).
    void setTextInput(bool on, const float* screenRect = nullptr);

    SDL_Renderer* renderer() const { return renderer_; }

private:
    void show();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool textInput_ = false;
    bool redraw_ = false;
    bool shown_ = false;  // the texture holds a whole frame and the window needs no redraw
};

}  // namespace lirabelle
