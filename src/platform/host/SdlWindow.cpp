/*
 * Shows the game's frames in a resizable SDL window and brings the mouse back into the frame's
 * pixels. surface() fetches the window's surface and, when it has changed, lays out a centred view
 * of the frame and a table of source columns; drawing and mouse mapping both rely on that layout.
 * A frame is then copied by nearest sampling, either whole or just where it was damaged. Lost
 * pictures and new screen shapes set a shared redraw flag, which makes the next damage update
 * repaint everything. open() must succeed before events are polled.
 */
#include "platform/host/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.hpp"
#include "platform/render/DrawCommand.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

SdlWindow::~SdlWindow() {
    if (window_) {
        SDL_DestroyWindow(window_);  // takes its surface with it
        // Balances the subsystem start in open(). When open() fails to create the window it does
        // this itself, and window_ stays null, so it is not done twice.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlWindow::open(const std::string& title, int screenWidth, int screenHeight,
                     const std::optional<WindowGeometry>& remembered) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("SdlWindow: no display: ") + SDL_GetError());
        return false;
    }
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    int w = screenWidth, h = screenHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Shrinks the window to 95 % of the usable desktop and never enlarges it. A 1080x1920
        // screen on a usable area of 1920x1040 gets a factor of about 0.51, limited by the height,
        // so the window is about 555x988.
        const float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.95f / h});
        w = std::max(1, static_cast<int>(w * fit));
        h = std::max(1, static_cast<int>(h * fit));
    }
    // On X11 the window's own surface is shared memory put to the screen rectangle by
    // rectangle; through a texture, SDL would copy and present the whole window every time.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The hint has to be set before the first surface is fetched. At default priority it gives way
    // to a value the user has set in the environment.
    if (driver && std::strcmp(driver, "x11") == 0) {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    uint32_t flags = SDL_WINDOW_RESIZABLE;
    if (remembered) {
        std::vector<WindowGeometry::Area> displays;
        // Displays that report no usable area are left out, so the remembered window is placed
        // against real desktop areas only.
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect b;
            if (SDL_GetDisplayUsableBounds(i, &b) == 0 && b.w > 0 && b.h > 0) displays.push_back({b.x, b.y, b.w, b.h});
        }
        const WindowGeometry g = remembered->placedOn(displays);
        if (!(g == *remembered)) {
            Log::info("SdlWindow: the remembered window " + std::to_string(remembered->width) + "x" +
                      std::to_string(remembered->height) + " at " + std::to_string(remembered->x) + "," +
                      std::to_string(remembered->y) + " opens at " + std::to_string(g.x) + "," + std::to_string(g.y) +
                      " as " + std::to_string(g.width) + "x" + std::to_string(g.height) + " on this desktop");
        }
        x = g.x;
        y = g.y;
        w = g.width;
        h = g.height;
        if (g.maximised) flags |= SDL_WINDOW_MAXIMIZED;
    }
    window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (!window_) {
        Log::error(std::string("SdlWindow: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL can begin with text input switched on; it stays off until setTextInput reports a field
    // being edited.
    SDL_StopTextInput();
    noteGeometry();
    bool fresh = false;
    // Fetching the surface here makes a window that cannot be drawn to fail at opening. window_
    // stays set on that path, and the destructor releases it.
    if (!surface(fresh)) {
        Log::error(std::string("SdlWindow: the window has no surface: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlWindow::setScreen(int screenWidth, int screenHeight) {
    if (screenWidth == screenWidth_ && screenHeight == screenHeight_) return;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // Forgetting the pointer makes surface() rebuild the view even if SDL returns the same surface
    // at the same size.
    surface_ = nullptr;  // the view is laid out again for the new shape
    redraw_ = true;
}

void SdlWindow::pixelSize(int& w, int& h) const {
    w = h = 0;
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
}

void SdlWindow::noteGeometry() {
    if (!window_) return;
    const uint32_t flags = SDL_GetWindowFlags(window_);
    // normal_ keeps the last plain position and size: maximising, minimising or going full screen
    // must not overwrite what the window returns to.
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
}

WindowGeometry SdlWindow::geometry() const {
    WindowGeometry g = normal_;
    // The maximised state is read live and joined to the plain size kept in normal_, so both can
    // be restored later.
    g.maximised = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    return g;
}

// Returns the window's current surface, or null when there is none. The size is compared as well
// as the pointer, since a new surface may reuse the old address. When either differs, the view and
// the column table are rebuilt and fresh tells the caller that nothing drawn before can be relied
// on.
SDL_Surface* SdlWindow::surface(bool& fresh) {
    SDL_Surface* s = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    fresh = false;
    if (!s) return nullptr;
    if (s == surface_ && s->w == surfaceW_ && s->h == surfaceH_) return s;
    surface_ = s;
    surfaceW_ = s->w;
    surfaceH_ = s->h;
    fresh = true;
    // The frame keeps its proportion: bars above and below, or at the sides.
    const long long sw = screenWidth_, sh = screenHeight_;
    // Compares the two proportions by cross multiplication, in 64 bits so that the products do not
    // overflow. A 1080x1920 screen on a 1000x1000 surface takes the second branch: the view is
    // 1000 high and 562 wide, and starts at x = 219.
    if (sw * s->h > sh * s->w) {
        view_.w = s->w;
        view_.h = std::max(1, static_cast<int>(sh * s->w / sw));
    } else {
        view_.h = s->h;
        view_.w = std::max(1, static_cast<int>(sw * s->h / sh));
    }
    view_.x = (s->w - view_.w) / 2;
    view_.y = (s->h - view_.h) / 2;
    // The nearest frame column for each window column, sampled at the pixel's centre.
    sourceX_.resize(static_cast<std::size_t>(view_.w));
    for (int x = 0; x < view_.w; ++x) {
        // With 562 view columns for 1080 frame columns, column 0 reads frame column 0, column 1
        // reads 2 and column 561 reads 1079. The minimum keeps the index inside the frame.
        sourceX_[static_cast<std::size_t>(x)] =
            std::min(screenWidth_ - 1, static_cast<int>((2LL * x + 1) * sw / (2LL * view_.w)));
    }
    return s;
}

// Passes the waiting events to the input and returns false once a quit was among them. The queue
// is still emptied after a quit, so later events are handled too.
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
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            noteGeometry();
        }
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
            e.type == SDL_MOUSEWHEEL) {
            // Mouse events are rewritten into screen pixels, so the input is given the screen's
            // size while it handles them and the window's size again afterwards for the events
            // passed on unmapped.
            toScreen(e);
            input.setWindowSize(screenWidth_, screenHeight_);
            input.handleEvent(e);
            input.setWindowSize(ww, wh);
            continue;
        }
        // The dropped text belongs to whoever takes the event from the queue, so it is freed here;
        // these events do not reach the input.
        if (e.type == SDL_DROPFILE || e.type == SDL_DROPTEXT) {
            SDL_free(e.drop.file);  // watchers saw the name as the event was queued
            continue;
        }
        input.handleEvent(e);
    }
    return running;
}

void SdlWindow::toScreen(SDL_Event& e) const {
    // Without a laid out view there is nothing to map to, and the divisions below would be by
    // zero.
    if (view_.w <= 0 || view_.h <= 0) return;
    // Window coordinates and surface pixels differ on high-density displays.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const double px = ww > 0 ? static_cast<double>(surfaceW_) / ww : 1.0;
    const double py = wh > 0 ? static_cast<double>(surfaceH_) / wh : 1.0;
    const double sx = px * screenWidth_ / view_.w, sy = py * screenHeight_ / view_.h;
    // Rounds down instead of towards zero, so a point in the left or top bar stays negative. In a
    // view twice as wide as the screen, one pixel left of it gives -0.5, which becomes -1; a plain
    // cast would make it 0, the first column of the screen.
    auto mapX = [&](int x) { return static_cast<int>(std::floor((x * px - view_.x) * screenWidth_ / view_.w)); };
    auto mapY = [&](int y) { return static_cast<int>(std::floor((y * py - view_.y) * screenHeight_ / view_.h)); };
    if (e.type == SDL_MOUSEMOTION) {
        e.motion.x = mapX(e.motion.x);
        e.motion.y = mapY(e.motion.y);
        // Movements are differences, so they are scaled without subtracting the view's offset.
        e.motion.xrel = static_cast<int>(e.motion.xrel * sx);
        e.motion.yrel = static_cast<int>(e.motion.yrel * sy);
    } else if (e.type == SDL_MOUSEWHEEL) {
        e.wheel.mouseX = mapX(e.wheel.mouseX);
        e.wheel.mouseY = mapY(e.wheel.mouseY);
    } else {
        e.button.x = mapX(e.button.x);
        e.button.y = mapY(e.button.y);
    }
}

// Copies the part of the view inside the given surface rectangle, with x1 and y1 exclusive.
// Callers must lock the surface where needed and check that the frame has the screen's size,
// because source rows and columns are computed from that size and not checked against the texture.
void SdlWindow::copyScaled(const Texture& frame, SDL_Surface* s, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, view_.x);
    y0 = std::max(y0, view_.y);
    x1 = std::min(x1, view_.x + view_.w);
    y1 = std::min(y1, view_.y + view_.h);
    if (x1 <= x0 || y1 <= y0) return;
    const int n = x1 - x0;
    // Both formats hold red, green and blue in the same bits of a 32-bit pixel, so rows can be
    // written straight into the surface. Other formats are built in row_ and converted one row at
    // a time.
    const bool direct = s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888;
    if (!direct) row_.resize(static_cast<std::size_t>(n));
    const uint32_t* pixels = frame.pixels().data();
    // The table counts from the view's left edge while x0 counts from the surface's, hence the
    // offset.
    const int* columns = sourceX_.data() + (x0 - view_.x);
    const long long sh = screenHeight_;
    for (int y = y0; y < y1; ++y) {
        // Rows are sampled at their centres like the columns, but computed as needed, since each
        // is used for a whole line.
        const int fy = std::min(screenHeight_ - 1, static_cast<int>((2LL * (y - view_.y) + 1) * sh / (2LL * view_.h)));
        const uint32_t* src = pixels + static_cast<std::size_t>(fy) * frame.width();
        uint8_t* line = static_cast<uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        uint32_t* out = direct ? reinterpret_cast<uint32_t*>(line) + x0 : row_.data();
        // The screen is seen over black: premultiplied channels are the colours shown.
        for (int i = 0; i < n; ++i) out[i] = src[columns[i]] | 0xFF000000u;
        if (!direct) {
            SDL_ConvertPixels(n, 1, SDL_PIXELFORMAT_ARGB8888, row_.data(), n * 4, s->format->format,
                              line + static_cast<std::size_t>(x0) * s->format->BytesPerPixel, s->pitch);
        }
    }
}

void SdlWindow::repaintAll(const Texture& frame, SDL_Surface* s) {
    redraw_ = false;
    // The fill also blackens the bars, which copyScaled leaves untouched because it clips to the
    // view.
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    copyScaled(frame, s, 0, 0, s->w, s->h);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_UpdateWindowSurface(window_);
    shown_ = true;
}

void SdlWindow::present(const Texture& frame) {
    bool fresh = false;
    SDL_Surface* s = surface(fresh);
    // A frame of another size is skipped, since copyScaled would read the wrong pixels or run past
    // its end.
    if (!s || frame.width() != screenWidth_ || frame.height() != screenHeight_) return;
    repaintAll(frame, s);
}

void SdlWindow::presentDamage(const Texture& frame, const std::vector<ClipRect>& damage) {
    bool fresh = false;
    SDL_Surface* s = surface(fresh);
    if (!s || frame.width() != screenWidth_ || frame.height() != screenHeight_) return;
    // Partial updates need a complete picture already on the surface. A new surface, a lost
    // picture or a first frame has none, so everything is painted, even when the damage list is
    // empty.
    if (fresh || redraw_ || !shown_) {
        repaintAll(frame, s);
        return;
    }
    if (damage.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(damage.size());
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const long long sw = screenWidth_, sh = screenHeight_;
    for (const ClipRect& r : damage) {
        // Damage may reach past the frame: x = -10 with a width of 30 becomes columns 0 to 20, and
        // a rectangle wholly outside becomes empty and is skipped.
        const int fx0 = std::clamp(r.x, 0, screenWidth_), fy0 = std::clamp(r.y, 0, screenHeight_);
        const int fx1 = std::clamp(r.x + r.w, 0, screenWidth_), fy1 = std::clamp(r.y + r.h, 0, screenHeight_);
        if (fx1 <= fx0 || fy1 <= fy0) continue;
        // Every window pixel whose sample falls in the rectangle (a few around it too).
        const int x0 = view_.x + static_cast<int>(fx0 * view_.w / sw);
        const int y0 = view_.y + static_cast<int>(fy0 * view_.h / sh);
        const int x1 = std::min(view_.x + view_.w, view_.x + static_cast<int>((fx1 * view_.w + sw - 1) / sw));
        const int y1 = std::min(view_.y + view_.h, view_.y + static_cast<int>((fy1 * view_.h + sh - 1) / sh));
        if (x1 <= x0 || y1 <= y0) continue;
        copyScaled(frame, s, x0, y0, x1, y1);
        rects.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    // Only the copied rectangles are sent to the screen, after the surface is unlocked; if
    // clipping left none, nothing is sent.
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

// Meant to be called on every pass of the loop: the rectangle is refreshed each time, so it
// follows a field that moves, while SDL's text input is started or stopped only when the state
// changes.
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
