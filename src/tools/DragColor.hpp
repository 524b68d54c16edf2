// The picking ball of the colour picker: follows the first touch over the gradient (a
// drag that began on the ball, or a jump to the finger), samples the gradient under
// itself and turns the sample into the preview colour. One per picker, on the ball's own
// picture with a 2D collider; the engine calls it every frame, ColorPickerV reads it.
#pragma once

#include "platform/base/Color.hpp"
#include "platform/base/Vector2.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/Touch.hpp"

namespace lirabelle {

class BoxCollider2D;
class Picture;

class DragColor : public Component {
public:
    GameObject* panel = nullptr;   // the picking area; its rectangle and local position bound the ball
    Picture* colorShow = nullptr;  // the preview swatch
    Picture* gradient = nullptr;   // the sampled gradient; its texture must be readable
    Picture* colorPicker = nullptr;     // the ball's own picture, taken at start
    BoxCollider2D* collider = nullptr;  // the ball's own collider, taken at start

    float xLimMin = 0.0f;
    float xLinMax = 0.0f;
    float yLimMin = 0.0f;
    float yLimMax = 0.0f;
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    Vector3 firstPos;
    bool moveAllowed = false;
    bool isTouhcInside = true;  // the jump mode
    bool entroAqui = false;
    Color colorActual;
    Color colorOpaco = Color::clear();  // (f, f, f, 255) once the brightness slider reports; all 0: unset

    float Saturacion() const { return saturacion; }
    void setSaturacion(float s) { saturacion = s; }

    void start() override;
    void update() override;

    // One frame of following, for the first touch at a scene point.
    void seguirToque(TouchPhase fase, Vector2 punto);

    void changeColor();
    bool isBallInsideArea(float x, float y) const;
    Color getStaturation(const Color& color_Actual) const;
    void Actualizar() {}

    // The colour times the brightness factor when it is set (alpha opaque).
    Color conBrillo(const Color& c) const;
    // The saturation transform with an explicit offset, shared with ColorPickerV.
    static Color transformarSaturacion(const Color& color8, float offset);

private:
    float saturacion = 0.0f;
    bool avisoLegible_ = false;  // the unreadable-gradient warning, once
    bool aceptar(Vector2 punto);  // moves the ball there; whether it is inside the area
    void volver();
};

}  // namespace lirabelle
