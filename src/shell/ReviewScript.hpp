// The prompt that asks for a review in the app store: at the start of the editor scene,
// once more than one character has been saved and until the player answers it either way,
// the shared question dialog asks "Do you like the game". One per editor scene; the
// dialog's close and accept buttons call it while it asks.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Button;

class ReviewScript : public Component {
public:
    GameObject* panelConfirmar = nullptr;
    GameObject* btnRename = nullptr;
    GameObject* inputP = nullptr;
    Button* btnAceptar = nullptr;
    Button* btnCerrar = nullptr;
    bool needReview = false;
    // The game's own page in the app store (a build setting).
    std::string direccionTienda;

    ReviewScript();
    // Shows the prompt when due. While the first-run panels are still due it waits for a
    // later start, so that the two never stand over each other (answering the dialog
    // closes every panel under it).
    void start() override;
    // Declines for good; the steps added to the dialog's buttons are taken back.
    void noPreguntarDenuevo();
    // As noPreguntarDenuevo, then opens the store page.
    void PedirReview();
    // A dialog closed without an answer (Escape) takes the added steps back too, so that a
    // later question in the same dialog does not answer the prompt; it asks again at the
    // next start.
    void update() override;

private:
    void quitarAcciones();
    bool preguntando_ = false;
};

}  // namespace lirabelle
