// The running game: makes the folders, the log file, the engine with the first scene,
// input, the event system and 2D physics, and drives the fixed-step frame loop: exactly
// 60 simulated frames per second, headless (for the autopilot) or in a window with
// vertical sync. Made by src/app/lirabelle.cpp, which hands it to the autopilot when a
// script runs; the autopilot then drives frame() itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/CanvasScaler.hpp"
#include "platform/host/AppOptions.hpp"
#include "platform/media/Texture.hpp"

namespace lirabelle {

class Engine;
class EventSystem;
class FramePresenter;
class FrameRenderer;
class Input;
class SdlWindow;

class Application {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The window loop: 0 once the window is closed, 1 when it cannot open. A headless run
    // has no loop: it loads the start scene and returns (2 when that fails). Scripts are
    // played by the Autopilot instead.
    int run();
    // Opens the window, which shows the frames unless a presenter is set, and loads the
    // start scene (logged when it cannot). False when the window cannot open.
    bool show();
    // Every frame is drawn, not only those the window loop shows (a script on screen).
    void drawEveryFrame() { drawing_ = true; }

    // Builds the engine and loads the start scene (--scene, else the first scene named
    // by Data/app.xml). False when the scene cannot be loaded (logged).
    bool start();
    // One simulated frame of kFrameSeconds: input, physics triggers, UI events, the system
    // services (GameServices::frame: their queued answers), updates,
    // delayed calls and routines, drawing when a presenter is set, the end of the frame.
    void frame();
    // Ends the run and starts again from the start scene with the same data (a relaunch).
    bool restart();
    // Lays the running game out for a screen of another pixel size (a resized window, the
    // autopilot's `window` line): the canvas follows it, fingers on the screen are lifted
    // (a drag in progress ends cancelled), every screen-shape rectangle is laid out again
    // and the components that chose by the screen's shape choose again
    // (ScreenShapeListener); open panels and typed text stay as they are. Nothing happens
    // for the same size.
    void resizeScreen(int screenWidth, int screenHeight);
    // The screen for a window of this pixel size (CanvasScaler::forWindow with the
    // options' screen as the phone's, or the reference phone when that is landscape).
    CanvasScaler screenForWindow(int windowWidth, int windowHeight) const;
    // Draws the current scenes into the frame (blank without a renderer) and returns it.
    const Texture& drawFrame();

    // Called after every engine is made, before the start scene loads: the game's
    // systems hook in here (components are registered once, before the Application).
    std::function<void(Application&)> onEngineCreated;
    // The compositor; without one frames stay blank.
    void setRenderer(FrameRenderer* r) { renderer_ = r; }
    // Where windowed frames go (the SDL window by default).
    void setPresenter(FramePresenter* p) { presenter_ = p; }

    const AppOptions& options() const { return options_; }
    const CanvasScaler& scaler() const { return scaler_; }
    Engine& engine() { return *engine_; }
    Input& input() { return *input_; }
    EventSystem& events() { return *events_; }
    const std::string& startScene() const { return startScene_; }

    // Canvas units (origin bottom-left) to scene units and back: the canvas is the scene's
    // UI plane, so they are the same.
    static Vector2 canvasToScene(Vector2 canvas) { return canvas; }
    static Vector2 sceneToCanvas(Vector2 scene) { return scene; }

    // The first scene named by the resource store's Data/app.xml (<app firstScene="..."/>).
    static std::string firstSceneName(const std::string& assetsDir);

private:
    void stop();
    int runWindowed();
    // A window resized into another shape gets the screen that shape shows.
    void followWindow();

    AppOptions options_;
    CanvasScaler scaler_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<SdlWindow> window_;
    FrameRenderer* renderer_ = nullptr;
    FramePresenter* presenter_ = nullptr;
    std::unique_ptr<Texture> frame_;  // remade when the screen changes size
    std::string startScene_;
    bool drawing_ = false;
    bool drewThisFrame_ = false;  // frame_ holds the current frame's picture
};

}  // namespace lirabelle
