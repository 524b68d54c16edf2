// The older panel switcher of the item browser: shows the item panel of one category
// with its button highlighted, and the flip button that mirrors the open part. One per
// editor scene, the shared `instance`; scene buttons call MostrarPanel and rotarObjetoActivo.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.hpp"

namespace lirabelle {

class AudioSource;

class BotonPanelPartes : public Component {
public:
    // Categories that can be recoloured: the colour button shows for them.
    static constexpr std::string_view itemsColor = "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_cejas_ojos";

    std::string nombreBotonAnterior;  // "" when none
    GameObject* panelAnterior = nullptr;
    GameObject* btngirar = nullptr;
    GameObject* btnColor = nullptr;
    GameObject* btninfoColor = nullptr;
    AudioSource* audioClick = nullptr;

    static BotonPanelPartes* instance();

    void awake() override;

    void MostrarPanel(std::string nombrePanel);
    // The object named name shows sprite 3 of Sprites/fondo/fondo (activo) or sprite 53
    // of Sprites/botones/botones.
    void cambiarImagen(bool activo, const std::string& name);
    // The flip button: mirrors the open category's part, or turns the held object.
    void rotarObjetoActivo();

    // The mirror rule of the flip button on one object: the held object "sostener" swaps
    // sides and turns by 120 degrees; any other part is mirrored or unmirrored.
    static void girar(GameObject& parte, bool esSostener);

private:
    void click();
};

}  // namespace lirabelle
