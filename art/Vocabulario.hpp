// The part vocabulary as the generator needs it: the editor's categories, the sheets
// they are stored under, and the class-wide category lists with their substring test.
// Read by the catalogue, the naming rule and the figure-geometry check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lirabelle {

struct Vocabulario {
    static const std::vector<std::string>& categorias();  // the 32 editor categories, in order
    static const std::vector<std::string>& bloqueadas();  // the 17 categories with a locked set

    static constexpr std::string_view categoriasCon1 =
        "sticker_cabelloFrente_cabelloAtras_cuernos_blush_colitas_aheago_base_alas_cejas_animal_"
        "faldilla_fondo_nariz_piso_muebles_extra";
    static constexpr std::string_view categoriasDivididas =
        "animal_piso_muebles_fondo_extra_camiseta_faldaCorta_gorro_sticker";

    // Membership is a substring test on the joined list, as the editor does it.
    static bool en(std::string_view lista, std::string_view nombre) {
        return lista.find(nombre) != std::string_view::npos;
    }
    static bool unaCapa(std::string_view c) { return en(categoriasCon1, c); }
    static bool dividida(std::string_view c) { return en(categoriasDivididas, c); }
    // The sheet a category's pictures live in: left and right share "manga" and "manos".
    static std::string hoja(const std::string& categoria);
    static bool esMano(const std::string& c) { return c == "manoI" || c == "manoD" || c == "manos"; }
};

}  // namespace lirabelle
