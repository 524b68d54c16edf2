// Applies a colour to the open part of the character: which picture of the open category
// takes the tint, given the selected layer (the skin set for the body, the hand rule for
// the hands), or, while the picker's delete mode is on, deletes the pressed swatch. One
// per palette swatch and per any other colour button; the button's press calls AplicarColor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Picture;

class colorController : public Component {
public:
    // The categories whose colour always goes to the layer object itself (substring test).
    static constexpr std::string_view categoriasCon1 =
        "cabelloAtras_faldilla_sticker_cabelloFrente_degradado_cuernos_cachetes_colitas_aheago_rubor_brilloI_brilloD_"
        "pupilaI_pupilaD_alaI_alaD_tupe_mechones_base_alas_cejas_fondo_nariz_piso_muebles_extra";

    Picture* imgColor = nullptr;  // the picture whose tint is applied
    // False on colour buttons that are not saved colours (the preview, the fixed
    // swatches): while the delete mode is on they neither delete nor apply.
    bool borrable = true;

    void AplicarColor();
    void colorearPiel();
    void colorearMano(GameObject* categoriaTemp, int numCapa, const std::string& panelActivo);
    void BorrarColor();

    // The colour rule with an explicit colour (AplicarColor passes imgColor's tint).
    static void aplicar(const Color& c);
    static void colorearPiel(const Color& c);
    static void colorearMano(GameObject* categoriaTemp, int numCapa, const std::string& panelActivo, const Color& c);

    // The open category: the name of the active object tagged "panel" less its first 5
    // characters; nothing without one.
    static std::optional<std::string> categoriaAbierta();
    // Whether the object's picture shows the empty sprite "mascara".
    static bool muestraMascara(const GameObject* o);
    // The picture on an object of the figure; a missing object or picture is a set-up error.
    static Picture* imagen(GameObject* o, std::string_view queEs);
    static GameObject* hijo(GameObject* o, const std::string& nombre);
};

}  // namespace lirabelle
