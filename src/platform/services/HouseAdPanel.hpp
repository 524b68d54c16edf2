// The house ad on screen: while the HouseAds provider shows a full-screen ad, a dimmed
// backdrop with a card for the studio's other game, a countdown (or a video's progress
// bar) and a close button; hidden otherwise. Lives on a top-level canvas in the
// persistent scene, made by the game's start-up through create(); reads the provider of
// GameServices::current() every frame and calls its close() and click().
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class Button;
class Engine;
class Label;
class Picture;

class HouseAdPanel : public Component {
public:
    // The object names the autopilot taps and checks: the panel under the canvas, its
    // close button and countdown.
    static constexpr const char* kCanvas = "HouseAdCanvas";
    static constexpr const char* kPanel = "HouseAd";

    // Builds the canvas and its panel (hidden) in engine's persistent scene.
    static HouseAdPanel* create(Engine& engine);

    void awake() override;
    void update() override;

    GameObject* panel() const { return panel_; }
    Button* closeButton() const { return cerrar_; }
    Label* countdown() const { return cuenta_; }
    Picture* progress() const { return barraRelleno_; }

private:
    void build();
    void refresh();

    GameObject* panel_ = nullptr;
    Button* cerrar_ = nullptr;
    Label* cruz_ = nullptr;
    Label* cuenta_ = nullptr;
    GameObject* pie_ = nullptr;
    GameObject* barra_ = nullptr;
    Picture* barraRelleno_ = nullptr;
    double videoLength_ = 0.0;  // the longest time left seen for the video on screen
};

}  // namespace lirabelle
