// The layout of the editor's controls: the tabs that group the category buttons, the tool
// panels (tool bar, colour, layers, opacity, position) that open and close with their
// animations, and the item grid and figure size for the screen's proportions. One per
// editor scene on "Canvas/OrdenBotones"; tab, tool and position buttons call it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/ui/ScreenShapeListener.hpp"

namespace lirabelle {

class Animator;
class GridLayout;
class ScrollView;

class OrdenBotonesController : public Component, public ScreenShapeListener {
public:
    static constexpr int CABEZA = 0;
    static constexpr int CABELLO = 1;
    static constexpr int ADORNO_CABEZA = 2;
    static constexpr int ADORNO_MEDIO_CUERPO = 3;
    static constexpr int ADORNO_CUERPO = 4;
    static constexpr int ALL = 5;

    std::vector<GameObject*> cabeza;
    std::vector<GameObject*> cabello;
    std::vector<GameObject*> adornoCabeza;
    std::vector<GameObject*> adornoMedioCuerpo;
    std::vector<GameObject*> adornoCuerpo;
    GridLayout* panelPartes = nullptr;     // the category buttons' grid
    ScrollView* scrolOpciones = nullptr;   // the item panel's scroll view
    GridLayout* panelElementos = nullptr;  // the item buttons' grid
    GameObject* personaje = nullptr;       // scaled down on a tablet
    GameObject* objBotones = nullptr;
    GameObject* objColores = nullptr;
    GameObject* objColoresLayers = nullptr;
    std::vector<GameObject*> botonesConfiObj;  // 0 tool bar, 1 colour, 2 layers, 3 opacity, 4 position
    std::vector<Animator*> botonesConfi;       // their animators, same indices
    std::vector<Animator*> botones;            // the tabs' animators, by tab number
    int CURRENT_BUTTON = -1;
    int CURRENT_THEME = 0;
    float proporcion = 0.0f;
    int tamIdeal = 0;

    // Reads the screen's proportion, adapts the grids and the figure, opens tab 0.
    void start() override;
    // Escape closes the open tool panel, unless a text field is taking the keys or a
    // dialog lies over the tool area; the position panel closes when no item panel is shown.
    void update() override;

    // -2 above 2, -1 from 1.7, else 0.
    static int tamIdealPara(float proporcion);
    // A tool button: opens or closes a tool panel (1, colour, swaps with the tool bar).
    void mostrarPanel(int newButton);
    // Fires "abrir..." / "cerrar..." trigger on tool panel newButton; a hidden panel is
    // shown before an opening trigger, since its animator only runs while shown.
    void mostrarPanel(int newButton, const std::string& trigger);
    void cerrarPanelPos();
    // Closes whatever tool panel is open: the colour panel gives the tool bar back, the
    // layers and opacity panels shut, the position panel shuts and its free move ends.
    // Bound to the tabs and the menu button, and run on Escape.
    void cerrarPaneles();
    // Whether a tool panel other than the tool bar is open.
    bool hayPanelAbierto() const;
    // A tab button.
    void cambiarBotones(int theme);
    // The next-tab button: 0 to 4, then every group (ALL), then 0 again.
    void cambiarBotones();
    void cambiarBotones(int theme, bool activar);
    int tamañoCategoria(int theme) const;
    void esTabletoSmartphone();
    // A resized window: the proportion is read again and the item strip turns with it
    // (the figure's framing is the zoom's).
    void screenShapeChanged() override;

    // The name of a tool panel in trigger names ("Color", "Layers", "Opacidad", "Pos", else "none").
    static std::string nombrePanel(int panel);

private:
    // Phones scroll the items down a five-column grid, other shapes along one row.
    void orientarTira();
    GameObject* panel(int i) const;
    Animator* animador(int i) const;
    // Ends the position panel's free move (the PositionController's frame and drag).
    void terminarMovimientoLibre();
    void fijarColumnas(int n);
    void dispararTab(int theme, const std::string& trigger);
    static void mostrar(const std::vector<GameObject*>& objetos, bool activar);

    bool habiaCampo_ = false;  // a text field had the keys at the last update
    // The colour panel was asked to close and its closing animation has been seen running:
    // should the animation be cut short (the interface hidden under it, as the full-screen
    // view does), the panel is hidden all the same (see update).
    bool cerrandoColor_ = false;
    bool cierreVisto_ = false;
};

}  // namespace lirabelle
