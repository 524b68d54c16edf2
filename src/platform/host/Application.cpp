/*
 * Builds the engine with its input and events, and drives them one fixed step at a time. In a
 * window, the loop turns elapsed time into calls of frame(), which runs input, physics, events,
 * services and updates in that order before it draws and presents. The scaler, the frame texture
 * and the window's screen size must agree, so followWindow brings them in line before the first
 * scene loads and on each pass of the loop. Captures and presentation share one frame texture, and
 * a flag tells whether it already holds the current frame.
 */
#include "platform/host/Application.hpp"

#include <SDL.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/2d/Physics2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/SdlWindow.hpp"
#include "platform/host/WindowGeometry.hpp"
#include "platform/render/DrawCommand.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/render/FrameRenderer.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/ScreenShapeListener.hpp"
#include "platform/ui/TabletRect.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {
namespace {

constexpr uint32_t kBlank = 0xff000000u;  // opaque black

void makeFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::error("cannot create the folder " + dir + ": " + ec.message());
}

}  // namespace

// options_ is declared first and so initialised first, which lets the scaler and the frame read
// their size from it after the parameter has been moved away. The data folder is made before the
// log file is set because the log lives in it.
Application::Application(AppOptions options)
    : options_(std::move(options)), scaler_(options_.screenWidth, options_.screenHeight),
      frame_(std::make_unique<Texture>(options_.screenWidth, options_.screenHeight)) {
    makeFolder(options_.dataDir);
    makeFolder(options_.galleryDir);
    Log::setFile(options_.dataDir + "/lirabelle.log");
    Log::info("lirabelle: screen " + std::to_string(options_.screenWidth) + "x" + std::to_string(options_.screenHeight) +
              ", canvas " + std::to_string(static_cast<int>(scaler_.canvasSize().x + 0.5f)) + "x" +
              std::to_string(static_cast<int>(scaler_.canvasSize().y + 0.5f)) + ", assets " + options_.assetsDir);
}

Application::~Application() {
    stop();
    window_.reset();
    Log::setFile("");
}

std::string Application::firstSceneName(const std::string& assetsDir) {
    const std::string path = assetsDir + "/Data/app.xml";
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        Log::error("Application: cannot read " + path + "; starting from the scene \"Intro\"");
        return "Intro";
    }
    // pugixml answers a missing element or attribute with null handles that read as empty text, so
    // the test below covers a file without an app element as well as one without the attribute.
    std::string first = doc.child("app").attribute("firstScene").as_string();
    if (first.empty()) {
        Log::error("Application: " + path + " names no firstScene; starting from the scene \"Intro\"");
        return "Intro";
    }
    return first;
}

void Application::stop() {
    // Events first: controls tell it that they go when the scenes are destroyed.
    if (engine_) {
        events_.reset();
        engine_.reset();
    }
    // Input goes after the event system, which was constructed with a reference to it.
    input_.reset();
}

// Starts from nothing each time: the stop() at the top lets restart() simply call this again. The
// screen, input, events and capture source are in place before the hook runs, and the hook before
// the scene loads, so components can use them from their first call. When the load fails, the
// engine stays alive without that scene.
bool Application::start() {
    stop();
    EngineConfig config;
    config.assetsDir = options_.assetsDir;
    engine_ = std::make_unique<Engine>(config);
    engine_->context().setScreen(scaler_);
    input_ = std::make_unique<Input>(scaler_);
    events_ = std::make_unique<EventSystem>(*input_);
    events_->canvasToScene = &Application::canvasToScene;
    // A capture at the end of a frame sees what this frame drew; a frame that was not
    // presented is drawn now, from the scenes as they stand after its updates.
    engine_->context().setScreenSource([this]() -> const Texture* {
        // Setting the flag after drawing makes further captures in the same frame share one
        // picture instead of rendering it again.
        if (!drewThisFrame_) {
            drawFrame();
            drewThisFrame_ = true;
        }
        return frame_.get();
    });
    if (onEngineCreated) onEngineCreated(*this);
    startScene_ = options_.scene.empty() ? firstSceneName(options_.assetsDir) : options_.scene;
    if (!engine_->scenes().load(startScene_)) {
        Log::error("Application: the scene \"" + startScene_ + "\" could not be loaded");
        return false;
    }
    return true;
}

bool Application::restart() {
    Log::info("Application: restarting");
    return start();
}

// Needs a successful or at least attempted start(), since the engine, input and events are used
// without a check. The order matters: events see this frame's input, and the picture is drawn
// after the updates and scheduled calls, so it shows their results.
void Application::frame() {
    drewThisFrame_ = false;
    engine_->beginFrame(kFrameSeconds);
    input_->beginFrame();
    Physics2D::step(*engine_);
    events_->process();
    // The services' answers (permissions, picks, ads) run before the components' updates.
    if (GameServices* services = engine_->context().services()) services->frame(kFrameSeconds);
    engine_->runUpdates();
    engine_->runScheduled();
    if (drawing_) {
        const Texture& f = drawFrame();
        drewThisFrame_ = true;
        if (presenter_) {
            // No damage list means the changed areas are unknown, and the whole frame is
            // presented; an empty list is different and means that nothing changed.
            const std::vector<ClipRect>* damage = renderer_ ? renderer_->damage() : nullptr;
            if (damage) presenter_->presentDamage(f, *damage);
            else presenter_->present(f);
        }
    }
    engine_->endFrame();
    // Cleared again so that a capture asked for between two frames draws the scenes as they are
    // then.
    drewThisFrame_ = false;
}

CanvasScaler Application::screenForWindow(int windowWidth, int windowHeight) const {
    // A portrait or square screen from the options serves as the phone's: 1080x1920 is kept, while
    // 1920x1080 is replaced by the reference size.
    const bool telefono = options_.screenWidth <= options_.screenHeight;
    const int w = telefono ? options_.screenWidth : static_cast<int>(CanvasScaler::kReferenceWidth);
    const int h = telefono ? options_.screenHeight : static_cast<int>(CanvasScaler::kReferenceHeight);
    return CanvasScaler::forWindow(windowWidth, windowHeight, w, h);
}

void Application::resizeScreen(int screenWidth, int screenHeight) {
    const CanvasScaler nuevo(screenWidth, screenHeight);
    if (nuevo.screenWidth() == scaler_.screenWidth() && nuevo.screenHeight() == scaler_.screenHeight()) return;
    Log::info("lirabelle: screen " + std::to_string(nuevo.screenWidth()) + "x" + std::to_string(nuevo.screenHeight()) +
              ", canvas " + std::to_string(static_cast<int>(nuevo.canvasSize().x + 0.5f)) + "x" +
              std::to_string(static_cast<int>(nuevo.canvasSize().y + 0.5f)));
    scaler_ = nuevo;
    frame_ = std::make_unique<Texture>(scaler_.screenWidth(), scaler_.screenHeight());
    // The window is followed once before the engine exists; the new scaler and frame are then
    // enough, because start() passes the scaler on.
    if (!engine_) return;
    // A finger down was placed on the old layout: its drag ends here, cancelled.
    if (input_) {
        // Fingers are cancelled before the scaler changes, so their last positions still belong to
        // the layout they touched.
        input_->cancelAll();
        input_->setScaler(scaler_);
    }
    // The engine's screen changes first, so the relayout and the listeners run with the new size
    // already in place.
    engine_->context().setScreen(scaler_);
    TabletRect::relayout(*engine_);
    ScreenShapeListener::notifyAll(*engine_);
}

const Texture& Application::drawFrame() {
    if (renderer_) {
        renderer_->render(*frame_, scaler_);
    } else {
        std::fill(frame_->pixels().begin(), frame_->pixels().end(), kBlank);
    }
    return *frame_;
}

int Application::run() {
    if (options_.headless) {
        if (options_.script.empty()) Log::warning("lirabelle: --headless without --script runs nothing");
        return start() ? 0 : 2;
    }
    if (!show()) return 1;
    return runWindowed();
}

bool Application::show() {
    window_ = std::make_unique<SdlWindow>();
    const std::string geometria = options_.dataDir + "/" + WindowGeometry::kFileName;
    if (!window_->open("lirabelle", options_.screenWidth, options_.screenHeight, WindowGeometry::read(geometria))) return false;
    // A presenter set earlier is kept; otherwise this borrows the window, which window_ owns.
    if (!presenter_) presenter_ = window_.get();
    // Runs before start(), so the first scene is laid out for the window's real shape and not
    // resized after loading.
    followWindow();
    if (!start()) Log::error("lirabelle: the game has no scene to show");
    return true;
}

int Application::runWindowed() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double behind = 0.0;
    for (;;) {
        if (!window_->pollEvents(*input_)) break;
        followWindow();
        const auto now = Clock::now();
        behind += std::chrono::duration<double>(now - last).count();
        last = now;
        // Fixed steps of 1/60 s; after a long stall only a few are made up.
        int steps = 0;
        while (behind >= kFrameSeconds && steps < 4) {
            behind -= kFrameSeconds;
            // Only the last step of a catch-up is drawn. After 40 ms, the first step leaves about
            // 23 ms and is not drawn; the second leaves about 7 ms and is. The fourth step is
            // drawn even with time still owed, because it is the last one allowed.
            drawing_ = behind < kFrameSeconds || steps == 3;
            if (engine_) frame();
            ++steps;
        }
        // The time still owed is dropped: a stall of one second advances the game by four frames,
        // about 67 ms, instead of making it race to catch up.
        if (steps == 4) behind = 0.0;
        // With no step due yet, a short sleep keeps the loop from using a whole processor core.
        if (steps == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (events_) {
            TextField* editing = events_->focusedTextField();
            float rect[4] = {0, 0, 0, 0};
            if (editing && editing->gameObject().hasRect()) {
                const Rect r = editing->gameObject().sceneRect();
                // Scene rectangles start at the bottom left, so y + h is the top edge; the result
                // is the field's top left corner in screen pixels counted downwards.
                const Vector2 topLeft = scaler_.screenToTopLeftPixels(scaler_.canvasToScreen(sceneToCanvas({r.x, r.y + r.h})));
                rect[0] = topLeft.x;
                rect[1] = topLeft.y;
                rect[2] = r.w * scaler_.scaleFactor();
                rect[3] = r.h * scaler_.scaleFactor();
            }
            window_->setTextInput(editing != nullptr, editing ? rect : nullptr);
        }
    }
    drawing_ = false;
    // Written while the window still exists, because its maximised state is read from the live
    // window.
    window_->geometry().write(options_.dataDir + "/" + WindowGeometry::kFileName);
    return 0;
}

void Application::followWindow() {
    int w = 0, h = 0;
    window_->pixelSize(w, h);
    // A window without a pixel size leaves the screen as it was, so no scaler or texture is made
    // with a zero side.
    if (w <= 0 || h <= 0) return;
    const CanvasScaler pantalla = screenForWindow(w, h);
    // The window must learn the same size as the frame, because it ignores frames whose size
    // differs from its screen.
    window_->setScreen(pantalla.screenWidth(), pantalla.screenHeight());
    resizeScreen(pantalla.screenWidth(), pantalla.screenHeight());
}

}  // namespace lirabelle
