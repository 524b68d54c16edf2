// The opacity tool: the slider's value becomes the alpha of one picture of the open part,
// chosen by the selected layer with the tool's own category lists (the back hair and the
// eye pieces swap their two layers). One per editor scene; the slider calls cambiarOpacidad.
#pragma once

#include <string_view>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Picture;
class Slider;

class Opacidad : public Component {
public:
    static constexpr std::string_view categoriasCon1 =
        "sticker_cabelloFrente_degradado_cuernos_cachetes_colitas_aheago_cuerpo_rubor_brilloI_brilloD_pupilaI_pupilaD_"
        "alaI_alaD_tupe_mechones_base_alas_cejas_fondo_nariz_piso_muebles_extra";
    static constexpr std::string_view categoriasEspecial = "cabelloAtras_ojoI_ojoD";

    GameObject* panelOpacidad = nullptr;
    Slider* slider_Opacidad = nullptr;
    Picture* activeImg = nullptr;  // the picture acted on last

    void cambiarOpacidad();
    Picture* ObtenerImg();
    void mostrarPanelOpacidad();
};

}  // namespace lirabelle
