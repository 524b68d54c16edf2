// The desktop window: one SDL window showing the screen's frames scaled to fit and
// letterboxed, and the source of SDL's input events. Owned by the Application in windowed
// runs; it feeds Input and presents what the FrameRenderer drew, copying and presenting
// only the rectangles that changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/WindowGeometry.hpp"
#include "platform/render/FramePresenter.hpp"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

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
    // A remembered geometry is placed on the displays there are now (WindowGeometry::placedOn).
    bool open(const std::string& title, int screenWidth, int screenHeight,
              const std::optional<WindowGeometry>& remembered = std::nullopt);
    // The frames from now on have this pixel size (the window was resized into another shape).
    void setScreen(int screenWidth, int screenHeight);
    // The window's drawable size in pixels.
    void pixelSize(int& w, int& h) const;
    // The size and position to remember: the last ones seen while not maximised (a
    // maximised window opens at its normal size and is maximised again).
    WindowGeometry geometry() const;
    // Drains SDL's queue into input; false once the user asked to quit.
    bool pollEvents(Input& input);
    // The whole frame, over the whole window.
    void present(const Texture& frame) override;
    // Copies and presents only `damage`; nothing at all when it is empty and the window
    // needs no redraw. A window that was resized or exposed is repainted whole.
    void presentDamage(const Texture& frame, const std::vector<ClipRect>& damage) override;
    // Text input on or off; while on, the input method's window is placed by the edited
    // field's rectangle in screen pixels (x, y from the top-left, width, height).
    void setTextInput(bool on, const float* screenRect = nullptr);

    SDL_Window* window() const { return window_; }
    // Where the frame stands in the window's pixels (the rest is black bars).
    struct View {
        int x = 0, y = 0, w = 0, h = 0;
    };
    View view() const { return view_; }

private:
    // The window's surface, with the view laid out again when it changed size; null when
    // there is none. `fresh` says that it holds nothing of the last frame.
    SDL_Surface* surface(bool& fresh);
    // Copies the frame's pixels that the window pixels [x0, x1) x [y0, y1) show.
    void copyScaled(const Texture& frame, SDL_Surface* s, int x0, int y0, int x1, int y1);
    void repaintAll(const Texture& frame, SDL_Surface* s);
    // Mouse positions in window pixels to screen pixels, through the view.
    void toScreen(SDL_Event& e) const;

    void noteGeometry();

    SDL_Window* window_ = nullptr;
    WindowGeometry normal_;
    SDL_Surface* surface_ = nullptr;
    int surfaceW_ = 0;
    int surfaceH_ = 0;
    View view_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    bool textInput_ = false;
    bool redraw_ = false;
    bool shown_ = false;  // the window holds a whole frame and needs no redraw
    std::vector<int> sourceX_;       // per window column of the view: the frame's column
    std::vector<uint32_t> row_;      // one row before conversion to the surface's format
};

}  // namespace lirabelle
