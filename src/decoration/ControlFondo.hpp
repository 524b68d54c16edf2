// The scene's background and floor pictures: shows a stored background or floor by name
// (the name-to-resource rules below), a given picture as the background, or neither.
// One per editor scene, held by ControlJuego.controlFondo; the controller finds it as its
// FondoEscena when it starts and takes these steps through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/colaboradores/FondoEscena.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class ControlFondo : public Component, public FondoEscena {
public:
    GameObject* fondo = nullptr;  // the background picture's object
    GameObject* piso = nullptr;   // the floor picture's object
    SpritePtr mascara;            // the transparent empty picture
    SpritePtr subirFondo;         // the picture of the background category's upload button

    // Background, then floor, by their stored names.
    void ponerPisoFondo(const std::string& nombreFondo, const std::string& nombrePiso) override;
    void ponerPiso(std::string nombrePiso) override;
    void ponerFondo(SpritePtr sp2) override;
    // The empty picture on background and floor; the stored names stay as they are.
    void QuitarFondo() override;
    // The gallery photo kept by the picture component, then the floor.
    void ponerFondoCargado(const std::string& nombrePiso) override;
    SpritePtr spriteSubirFondo() const override { return subirFondo; }

    // The resource a stored name shows: "" and "none" the resource "mascara", fondo_4 and
    // fondo_0_4 "Sprites/fondo/fondo_0_4". None for a name that names no background item.
    static std::optional<std::string> recursoFondo(std::string_view nombre);
    // "", "none" and "mascara" the resource "mascara", piso_2 "Sprites/piso/piso_0_2".
    static std::optional<std::string> recursoPiso(std::string_view nombre);

private:
    // Shows the resource on the object's picture; a name without a resource shows nothing.
    void mostrar(GameObject* objeto, const char* campo, std::string_view nombre, const std::optional<std::string>& ruta);
};

}  // namespace lirabelle
