// Drags its object (a sticker, a text box or a figure of the scene) with the first touch
// that began on its collider, showing the trash can and storing the scene when a moving
// drag ends; a second finger, the wheel and Shift+wheel scale and turn it (kept under keys
// of their own). On the sticker and text box templates and on figures; called every frame.
#pragma once

#include "decoration/GestoDosDedos.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class ControlJuego;
class Input;
class ManejadorDatos;

class DragScript : public Component {
public:
    GameObject* btnBorrar = nullptr;  // the trash can; found by name when the scene gives none
    float deltaX = 0.0f;              // finger minus object while dragging, scene units
    float deltaY = 0.0f;
    bool moveAllowed = false;  // a drag that began on this object is going on
    bool entroAqui = false;    // the object moved during this touch
    bool noEsEditor = true;    // a finished drag stores the scene
    float escala = 1.0f;       // the player's scale on top of the object's own (0.3 to 3)
    float angulo = 0.0f;       // the player's turn in degrees, counter-clockwise

    void start() override;
    void update() override;

    // Stores the scene as after a drag.
    void Actualizar();

    // The player's transform, shown at once: the object's own scale times escala, turned
    // by angulo; not stored.
    void aplicar(Transformacion t);
    Transformacion transformacion() const { return {escala, angulo}; }
    // Stores this object's transform under its key (a figure's by its name; a sticker's
    // with the whole sticker list's).
    void guardarTransformacion();
    // Rewrites the stickers' and text boxes' transforms against the stored sticker list,
    // after that list changed (a sticker moved or thrown away).
    static void guardarTransformacionesPegatinas();
    // Drops the transform kept for a figure thrown away.
    static void olvidarFigura(const std::string& nombre);

    // The editor controller of the running scene (the object "ControlJuego"), or null.
    static ControlJuego* controlJuego();
    // The trash can "borrar1.1": at Canvas/PanelPrincipal or Canvas/Escenario, else under
    // "PanelPrincipal", else anywhere in the scene (a walk counted as a scene search).
    static GameObject* buscarPapelera();

    // Whether the object that took a touch in the interface lies over this object (drawn
    // after it and not one of its own parts); null lies over nothing.
    bool tapadoPor(const GameObject* encima) const;
    // Whether the scene point is on this object's collider with nothing in front of it.
    bool encimaDe(Vector2 punto) const;

private:
    void soltar();
    void restaurar();
    void rueda(const Input& input);
    // The second finger: true while it scales and turns the object.
    bool pellizco(const Input& input);
    bool esFigura() const;

    bool propiosLeidos_ = false;
    Vector3 escalaPropia_{1.0f, 1.0f, 1.0f};
    Quaternion giroPropio_;
    bool pellizcando_ = false;
    bool gestoCambiado_ = false;  // the transform changed during this touch
    GestoDosDedos gesto_;
    Vector3 posicionGesto_;  // the object's place when the second finger came down
};

}  // namespace lirabelle
