// The two button sets of the editor scene and the views they go with: editing one
// character, or the scene of several saved characters. One per editor scene, on its own
// object, reached through instance(); the menu, the gallery and the scene switch it (the
// controller through its VistaEscenaPersonajes).
#pragma once

#include <string>
#include <vector>

#include "editor/colaboradores/VistaEscenaPersonajes.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class ControlJuego;

class ControlBotones : public Component, public VistaEscenaPersonajes {
public:
    // Editor mode.
    GameObject* PanelPartesEditor = nullptr;
    GameObject* botonesEditor = nullptr;
    GameObject* botonesColor = nullptr;
    GameObject* personaje = nullptr;  // the single character being edited
    // Scene mode.
    GameObject* PanelPartesMulti = nullptr;
    GameObject* botonesMulti = nullptr;
    GameObject* personajes = nullptr;  // the container of the scene's figures
    // The list of saved characters, which lies over the item panel in the scene mode.
    GameObject* listaPersonajes = nullptr;
    // More controls that only the editing mode shows (the zoom button).
    std::vector<GameObject*> soloEditor;
    // The scene's editor controller (it finds this component as its view switch).
    ControlJuego* controlJuego = nullptr;

    static ControlBotones* instance();

    void awake() override;
    void onDestroy() override;
    // In the scene mode the editor's set stays hidden, also when a panel's closing shows
    // the editor buttons again.
    void update() override;

    // "editor" or "multi"; anything else changes nothing.
    void verEditorMulti(std::string tipo) override;
    // A decoration category button of the scene mode: the list makes way for the item panel.
    void ocultarLista();
    bool escenaVisible() const override;
    void ocultarVistaPersonaje() override;
    GameObject* contenedorFiguras() const override { return personajes; }

private:
    bool multi_ = false;
};

}  // namespace lirabelle
