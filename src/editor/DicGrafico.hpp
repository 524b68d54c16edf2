// The picture catalogue of the editor scene: the pack pictures, the coin picture, the
// picture arrays of some categories and the item counts, all set in the scene except the
// packs, which are loaded when it starts. One per editor scene, registered as the shared
// `Instance` when its object wakes; read by the item browser, the shop and the chests.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class DicGrafico : public Component {
public:
    using Sprites = std::vector<SpritePtr>;

    // The pictures of a category (field name: category + "1").
    Sprites cabelloFrente1, cabelloAtras1, colitas1, camiseta1;
    Sprites pantalones1, collar1, extra1, gorro1;
    Sprites guantes1, calcetines1, cuerpo1, sueter1;
    Sprites vestido1, ojos1, zapatos1, orejas1;
    Sprites lentes1, sostener1, animal1, cachetes1;
    Sprites boca1, nariz1, fondo1, cejas1;
    Sprites alas1, cola1, cuernos1;

    // Counts of locked items (field name: name + "Compra").
    int cabelloFrenteCompra = 0, colitasCompra = 0, camisetaCompra = 0, pantalonesCompra = 0;
    int collarCompra = 0, extraCompra = 0, gorroCompra = 0, guantesCompra = 0;
    int pielCompra = 0, sueterCompra = 0, vestidoCompra = 0, ojosCompra = 0;
    int zapatosCompra = 0, calcetinesCompra = 0, orejasCompra = 0;

    // Counts of items.
    int cabelloFrente = 0, cabelloAtras = 0, colitas = 0, camiseta = 0;
    int pantalones = 0, collar = 0, extra = 0, gorro = 0;
    int guantes = 0, calcetines = 0, piel = 0, sueter = 0;
    int vestido = 0, ojos = 0, zapatos = 0, orejas = 0;
    int lentes = 0, sostener = 0, animal = 0, cachetes = 0;
    int boca = 0, nariz = 0, fondo = 0, cejas = 0;
    int alas = 0, cola = 0, cuernos = 0;

    Sprites paquete;   // every picture at "Sprites/paquete/paquete", loaded at start
    SpritePtr moneda;  // the coin a chest shows when it gives coins

    static DicGrafico* Instance();

    void awake() override;
    void start() override;

    // The picture array of a category; null for a name without one here. "pantalon" gives
    // pantalones1; colitas, nariz, guantes, sostener and pantalones give null.
    const Sprites* obtenerSpritesReal(std::string_view tema) const;
    // The count field whose name is exactly tema; 0 for any other name.
    int obtenerSprites(std::string_view tema) const;

    struct CampoSprites {
        std::string_view nombre;
        Sprites DicGrafico::*campo;
    };
    struct CampoCuenta {
        std::string_view nombre;
        int DicGrafico::*campo;
    };
    // Every declared array and count field by its name, for the component registry.
    static const std::vector<CampoSprites>& camposSprites();
    static const std::vector<CampoCuenta>& camposCuenta();
};

}  // namespace lirabelle
