// The loading screen of the scene "Loading": loads sceneToLoad in the background with
// its activation held back, shows the progress on the bar and the percentage label, and
// lets the loaded scene in once the load stops at 0.9. One per Loading scene; the engine
// starts it and calls it every frame.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;
class Picture;
class SceneLoad;

class Loading : public Component {
public:
    std::string sceneToLoad;         // set in the scene
    Label* percentText = nullptr;    // set in the scene
    Picture* progressImage = nullptr;  // set in the scene: its fill follows the load
    // Where a load that cannot finish is told to the player (set in the scene; optional).
    Label* mensaje = nullptr;

    // The label's text for a progress p below 0.9: p x 100 with up to 7 significant
    // digits and "%", only its first 3 characters when that is longer than 4.
    static std::string textoPorcentaje(float p);

    void start() override;
    void update() override;

    const std::shared_ptr<SceneLoad>& carga() const { return carga_; }

private:
    void fallo(const std::string& motivo);
    std::shared_ptr<SceneLoad> carga_;
    bool terminado_ = false;
};

}  // namespace lirabelle
