// The two framings of the editor's character: a face close-up and the full body, whose
// scale and height follow the screen's proportion, with the zoom button's label and
// picture naming the other one. One per editor scene, the shared Instance (else the one
// on "ControlCapas"); the item browser, the menus and the gallery call it through
// ControlJuego, which finds it as its ZoomFigura.
#pragma once

#include <vector>

#include "editor/colaboradores/ZoomFigura.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"
#include "platform/ui/ScreenShapeListener.hpp"

namespace lirabelle {

class Label;
class Picture;

class ZoomPersonaje : public Component, public ZoomFigura, public ScreenShapeListener {
public:
    static constexpr float kProporcionTelefono = 1.7f;  // height / width at and above: a phone
    static constexpr Vector3 kEscalaCara{1.8f, 1.8f, 1.6f};
    static constexpr Vector3 kPosicionCara{0.0f, -496.0f, 0.0f};

    GameObject* Personaje = nullptr;  // what is scaled and moved
    bool esCuerpo = true;             // the face close-up is shown (the button offers the body)
    float ScalaCuerpo = 0.75f;
    float tamCuerpo = 620.0f;
    std::vector<SpritePtr> imagenes;  // 0: the picture while the body shows, 1: while the face shows
    Picture* imagen = nullptr;
    Label* textoImg = nullptr;

    static ZoomPersonaje* Instance();

    void awake() override;
    void start() override;
    // Keeps the button's label in the current language after a switch of language.
    void update() override;

    // The full-body scale and height for a screen of this pixel size.
    static float escalaCuerpoPara(int anchoPx, int altoPx);
    static float alturaCuerpoPara(int anchoPx, int altoPx);

    void PersonajeCara() override;
    void PersonajeCuerpo() override;
    void PersonajeCaraoCuerpo();
    // A resized window: the body view's scale and height are the new shape's, and a
    // figure shown whole takes them at once (the face view is the same on every screen).
    void screenShapeChanged() override;
    // The button's label and picture for a framing (true: the face is shown).
    void ponerCuerpo(bool esCuerpo);
private:
    bool etiquetaCara_ = false;  // the label names the body (the face is shown)
};

}  // namespace lirabelle
