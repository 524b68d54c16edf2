// The face of an item card that shows the item as it is worn: the item's own layer
// pictures (base, fill, line art) stacked as on the figure, at their own proportions,
// fitted into the object's rectangle, and tinted every frame with the colours of the
// figure pictures they would go on, so a card follows every recolouring of its part.
// One per item card (inside the card's button); the browser fills or clears it.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class Picture;

class TarjetaElemento : public Component {
public:
    struct Capa {
        SpritePtr sprite;          // null, empty or a single pixel: the layer is left out
        Picture* tinte = nullptr;  // the figure picture whose colour it takes (null: white)
    };

    // What of the item the card shows (in units around the pictures' pivot): everything,
    // the left piece of a pair when nothing stands in the middle, or a band of heights.
    struct Encuadre {
        bool izquierda = false;
        bool conBanda = false;
        float desde = 0.0f;
        float hasta = 0.0f;
    };

    // Shows the layers, the first at the back; espejo mirrors them as a mirrored part is.
    void mostrar(const std::vector<Capa>& capas, bool espejo, const Encuadre& encuadre);
    void mostrar(const std::vector<Capa>& capas, bool espejo);
    // Shows nothing (the card's button shows its own picture instead).
    void ocultar();
    bool mostrando() const { return mostrando_; }
    // The card's layer pictures in use, back to front.
    std::vector<Picture*> imagenes() const;

    void update() override;

private:
    struct Enlace {
        Picture* imagen = nullptr;
        Picture* tinte = nullptr;
        std::weak_ptr<Component*> tinteVivo;
    };
    GameObject* escala();
    void copiarTintes();

    GameObject* escala_ = nullptr;  // the child that fits the layers into the rectangle
    std::vector<Enlace> enlaces_;
    bool mostrando_ = false;
};

}  // namespace lirabelle
