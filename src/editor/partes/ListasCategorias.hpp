// The part vocabulary: the 32 editor categories in the order of the category list, the
// categories with a locked set, the class-wide lists that give some names their special
// treatment, and the sheet a category's pictures are stored under. Constant data read by
// the editor controller, the item records and the art generator that draws the store.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lirabelle {

class ListasCategorias {
public:
    // Each list is one text of names joined by "_". Membership is a substring search of
    // the name in that text, never a split, so a part of a listed name counts as listed
    // ("falda" is in categoriasDivididas, "" is in every list).
    static constexpr std::string_view itemsNoP =
        "sticker_piel_letras_fondo_extra_animal_personaje_comida_texto_base_manoD_manoI";
    static constexpr std::string_view categoriasCon1 =
        "sticker_cabelloFrente_cabelloAtras_cuernos_blush_colitas_aheago_base_alas_cejas_animal_faldilla_fondo_"
        "nariz_piso_muebles_extra";
    static constexpr std::string_view categoriasEspecial = "_ojoI_ojoD";
    static constexpr std::string_view categoriasConLados = "mangaD_mangaI_manoI_manoD";
    static constexpr std::string_view itemsDrag = "sticker_extra_muebles_comida_animal_texto";
    static constexpr std::string_view itemsCara =
        "blush_lentes_ojos_boca_cejas_cabelloFrente_gorro_collar_cachetes_mascarilla__aretes_orejas_cuernos_nariz";
    static constexpr std::string_view categoriasDivididas =
        "animal_piso_muebles_fondo_extra_camiseta_faldaCorta_gorro_sticker";

    static constexpr bool contiene(std::string_view lista, std::string_view nombre) {
        return lista.find(nombre) != std::string_view::npos;
    }

    static constexpr bool esNoP(std::string_view n) { return contiene(itemsNoP, n); }
    static constexpr bool esCon1(std::string_view n) { return contiene(categoriasCon1, n); }
    static constexpr bool esEspecial(std::string_view n) { return contiene(categoriasEspecial, n); }
    static constexpr bool tieneLados(std::string_view n) { return contiene(categoriasConLados, n); }
    static constexpr bool esDrag(std::string_view n) { return contiene(itemsDrag, n); }
    static constexpr bool esCara(std::string_view n) { return contiene(itemsCara, n); }
    static constexpr bool esDividida(std::string_view n) { return contiene(categoriasDivididas, n); }

    // The hands' layer objects: they carry a third picture, "_1".
    static constexpr bool esMano(std::string_view n) { return n == "manoI" || n == "manoD" || n == "manos"; }

    static constexpr std::size_t numCategorias = 32;
    // The editor's categories in the order of its category list.
    static const std::array<std::string_view, numCategorias>& categorias();

    static constexpr std::size_t numCategoriasCompra = 17;
    // The categories whose items come in a locked set too, "Sprites/S/SCompra".
    static const std::array<std::string_view, numCategoriasCompra>& categoriasCompra();

    // The sheet S of "Sprites/S/..." that holds a category's pictures: its own name, but
    // the left and right sleeves share "manga" and the left and right hands "manos".
    static std::string hojaDe(std::string_view categoria);
};

}  // namespace lirabelle
