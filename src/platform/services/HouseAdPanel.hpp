// The house ad on screen: while the HouseAds provider shows a full-screen ad, a dimmed
// backdrop with a card for the studio's other game, a countdown (or a video's progress
// bar) and a close button; hidden otherwise. Lives on a top-level canvas in the
// persistent scene, made by the game's start-up through create(); reads the provider of
// GameServices::current() every frame and calls its close() and click(). Its words come
// from the game's language tables through setWords (the game's start-up, then the
// editor's advertising at every switch of language).
#pragma once

#include <string>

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

    // The card's words in the player's language; the advertised game's own name is no word.
    struct Words {
        std::string studio;   // the line over the logo
        std::string tagline;
        std::string play;     // the play button
        std::string adTag;    // the tag marking it as an ad
        std::string footer;   // the small print under an interstitial
    };

    // Builds the canvas and its panel (hidden) in engine's persistent scene.
    static HouseAdPanel* create(Engine& engine);
    // The panel of engine's persistent scene; null when none was made.
    static HouseAdPanel* find(Engine& engine);

    void setWords(const Words& words);
    const Words& words() const { return words_; }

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
    Label* estudio_ = nullptr;
    Label* lema_ = nullptr;
    Label* jugar_ = nullptr;
    Label* etiqueta_ = nullptr;
    Label* pieTexto_ = nullptr;
    Words words_;
    double videoLength_ = 0.0;  // the longest time left seen for the video on screen
};

}  // namespace lirabelle
