/*
 * Moves the ball with the first touch and turns its position into a colour. update passes the
 * touch to seguirToque, which tries each step with aceptar and can undo it with volver;
 * changeColor then maps the ball's local position to a gradient pixel. The raw pixel stays in
 * colorActual, while brightness and saturation affect just the preview and the text field. start
 * must run first, because it sets the limits that steps are checked against.
 */
#include "tools/DragColor.hpp"

#include <algorithm>
#include <cmath>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/base/ColorUtility.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/ColorPickerV.hpp"

namespace lirabelle {

void DragColor::start() {
    colorPicker = gameObject().getComponent<Picture>();
    collider = gameObject().getComponent<BoxCollider2D>();
    if (!panel) {
        Log::error("DragColor: " + gameObject().path() + " has no picking area (panel)");
        return;
    }
    // The limits are taken once, in the panel's local coordinates, and compared with the ball's
    // local position, so both need the same parent frame. The panel's position counts as its lower
    // left corner: x = -100 with width 200 gives -100 to 100. A third of the ball's width is cut
    // off at top and bottom, so a ball 30 wide loses 10 at each end.
    const Vector2 tam = panel->rectSize();
    const Vector3 p = panel->localPosition();
    const float b = gameObject().hasRect() ? gameObject().rectSize().x : 0.0f;
    xLimMin = p.x;
    xLinMax = p.x + tam.x;
    yLimMin = p.y + b / 3.0f;
    yLimMax = p.y + tam.y - b / 3.0f;
    // Samples at once, so the preview has a colour before the first touch.
    changeColor();
}

void DragColor::update() {
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    // The deletion panel lies over the gradient: its presses are not picks.
    if (GameObject::findWithTag("ColorPicker")) return;
    const Touch& t = input->touch(0);
    seguirToque(t.phase, input->screenToScene(t.position));
}

bool DragColor::isBallInsideArea(float x, float y) const {
    return xLimMin <= x && x <= xLinMax && yLimMin <= y && y <= yLimMax;
}

bool DragColor::aceptar(Vector2 punto) {
    GameObject& o = gameObject();
    // The point is in scene coordinates but the limits are local, so the ball is moved first and
    // its local position read back for the test. A point outside therefore leaves the ball moved,
    // and undoing that is up to the caller.
    const Vector3 antes = o.position();
    o.setPosition({punto.x, punto.y, antes.z});
    Vector3 local = o.localPosition();
    local.z = -1.0f;
    o.setLocalPosition(local);
    entroAqui = true;
    return isBallInsideArea(local.x, local.y);
}

void DragColor::volver() { gameObject().setLocalPosition(firstPos); }

void DragColor::seguirToque(TouchPhase fase, Vector2 punto) {
    GameObject& o = gameObject();
    switch (fase) {
        case TouchPhase::Began: {
            // Saved before the ball moves, since volver returns to this position.
            firstPos = o.localPosition();
            BoxCollider2D* tocado = Physics2D::overlapPoint(punto);
            if (collider && tocado == collider) {
                const Vector3 p = o.position();
                // Keeps the grip point, so the ball does not jump to the finger: touched at 105
                // with its centre at 100, deltaX is 5, and a finger at 120 puts it at 115.
                deltaX = punto.x - p.x;
                deltaY = punto.y - p.y;
                moveAllowed = true;
                const Vector3 l = o.localPosition();
                if (!isBallInsideArea(l.x, l.y)) {
                    moveAllowed = false;
                    entroAqui = false;
                    volver();
                    changeColor();
                }
            } else {
                isTouhcInside = true;
                if (aceptar(punto)) {
                    changeColor();
                } else {
                    moveAllowed = entroAqui = isTouhcInside = false;
                    volver();
                }
            }
            break;
        }
        case TouchPhase::Moved:
            if (moveAllowed) {
                changeColor();
                isTouhcInside = false;
                if (!aceptar({punto.x - deltaX, punto.y - deltaY})) moveAllowed = entroAqui = false;
            } else if (isTouhcInside) {
                changeColor();
                // Each step starts by saving the current position, so leaving the area undoes the
                // last step and not the whole movement.
                firstPos = o.localPosition();
                if (!aceptar(punto)) {
                    moveAllowed = entroAqui = isTouhcInside = false;
                    volver();
                    changeColor();
                }
            } else {
                // Reached once both modes are off, for instance after the finger left the area:
                // sliding back inside picks the ball up again without a new touch.
                firstPos = o.localPosition();
                if (aceptar(punto)) {
                    changeColor();
                } else {
                    moveAllowed = entroAqui = isTouhcInside = false;
                    volver();
                }
            }
            break;
        case TouchPhase::Ended:
            entroAqui = moveAllowed = isTouhcInside = false;
            break;
        default:
            break;
    }
}

Color DragColor::transformarSaturacion(const Color& color8, float offset) {
    const Hsv hsv = ColorUtility::rgbToHsv(color8);
    // The offset is added, not multiplied: saturation 0.4 with offset 0.25 becomes 0.65, and
    // offset 0 leaves it alone.
    Color c = ColorUtility::hsvToRgb(hsv.h, hsv.s + offset, hsv.v);
    c.a = 1.0f;
    return ColorUtility::to8Bit(c);
}

Color DragColor::getStaturation(const Color& color_Actual) const { return transformarSaturacion(color_Actual, saturacion); }

Color DragColor::conBrillo(const Color& c) const {
    if (colorOpaco == Color::clear()) return c;
    // Alpha is set to 1 rather than multiplied, because the 255 in colorOpaco is a marker and not
    // a factor.
    return {c.r * colorOpaco.r, c.g * colorOpaco.g, c.b * colorOpaco.b, 1.0f};
}

void DragColor::changeColor() {
    if (!gradient || !gradient->sprite) {
        Log::error("DragColor: " + gameObject().path() + " has no gradient picture to sample");
        return;
    }
    const Sprite& s = *gradient->sprite;
    // A warning, given once per ball, after which sampling still goes ahead.
    if (s.texture && !s.texture->readable() && !avisoLegible_) {
        Log::warning("DragColor: the gradient \"" + s.name + "\" is not marked readable");
        avisoLegible_ = true;
    }
    const Vector2 tam = gradient->gameObject().hasRect() ? gradient->gameObject().rectSize()
                                                         : Vector2{s.widthUnits(), s.heightUnits()};
    // Written as a negated comparison so that NaN is refused as well as zero, before the divisions
    // below.
    if (!(tam.x > 0.0f) || !(tam.y > 0.0f)) return;
    const Vector3 bola = gameObject().localPosition();
    // Picture units to texture pixels: one to one when the gradient is shown at its size.
    const float col = (bola.x + tam.x / 2.0f + tam.x / 14.0f) * static_cast<float>(s.rect.w) / tam.x;
    // Half the size moves the origin from the centre to the corner, and a fourteenth of the width
    // is added on both axes. With a 140 by 140 picture over 280 pixel rows, y = 0 gives (0 + 70 +
    // 10) * 280 / 140 = row 160.
    const float fila = (bola.y + tam.y / 2.0f + tam.x / 14.0f) * static_cast<float>(s.rect.h) / tam.y;
    // Converting a float outside the int range is undefined in C++, so the value is bounded first
    // and a non-finite one becomes 0.
    auto truncar = [](float v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0; };
    const std::optional<Color> pixel = s.readPixel(truncar(col), truncar(fila));
    if (!pixel) {
        Log::error("DragColor: the gradient \"" + s.name + "\" has no pixels");
        return;
    }
    // Stored before any adjustment, because ColorPickerV applies the slider values to it again.
    colorActual = ColorUtility::to8Bit(*pixel);
    const Color vista = getStaturation(conBrillo(colorActual));
    if (colorShow) colorShow->color = vista;
    // Looked up by name on each sample; without a controller the preview is still updated.
    if (GameObject* h = GameObject::find(ColorPickerV::NOMBRE_OBJETO)) {
        if (ColorPickerV* v = h->getComponent<ColorPickerV>()) v->tryTextColor(vista);
    }
}

}  // namespace lirabelle
