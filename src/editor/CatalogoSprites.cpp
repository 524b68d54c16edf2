/*
 * Builds resource paths from a category and an index, and loads the item's picture layers. The
 * category is first stripped of its locked marker and mapped to a sheet name, which decides
 * between one sprite per layer and one sheet per item. Both ways return a list of fixed length,
 * with the empty picture in place of optional layers.
 */
#include "editor/CatalogoSprites.hpp"

#include <string>

#include "editor/PartesRef.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {

namespace {

constexpr std::string_view kCompra = "Compra";

std::string sinCompra(std::string_view tema) {
    std::string q(tema);
    // Searches again from the start after each removal, until no marker is left: "ojosCompra"
    // becomes "ojos".
    for (std::size_t p; (p = q.find(kCompra)) != std::string::npos;) q.erase(p, kCompra.size());
    return q;
}

}  // namespace

CatalogoSprites::CatalogoSprites(ResourceStore& recursos, SpritePtr mascara)
    : recursos_(recursos), mascara_(std::move(mascara)) {}

CatalogoSprites CatalogoSprites::delMotor() {
    PartesRef* partes = PartesRef::current();
    return CatalogoSprites(Engine::current().resources(), partes ? partes->mascara : nullptr);
}

std::vector<SpritePtr> CatalogoSprites::obtenerSprite(std::string_view tema, int indice) const {
    const std::string categoria = sinCompra(tema);
    const std::string_view c = tema.find(kCompra) != std::string_view::npos ? kCompra : std::string_view{};
    // Tested on the category, before hojaDe maps it to a sheet name that may differ.
    const bool mano = categoria == "manoI" || categoria == "manoD";
    const std::string q = ListasCategorias::hojaDe(categoria);
    const std::string i = std::to_string(indice);
    const std::string carpeta = "Sprites/" + q + "/";

    if (ListasCategorias::esDividida(q)) {
        // One sprite per layer; a single-layer category has no layer 1.
        std::vector<SpritePtr> capas(2);
        // The locked marker stands before the layer number here, as in qCompra_0_3, but at the end
        // of a sheet path, as in q_3Compra.
        const std::string ruta0 = carpeta + q + std::string(c) + "_0_" + i;
        capas[0] = recursos_.loadSprite(ruta0);
        if (!capas[0]) throw ErrorConfiguracion("item sprite \"" + ruta0 + "\" is missing");
        // Set first, so layer 1 keeps the empty picture when it is not looked for, does not exist
        // or fails to load.
        capas[1] = mascara_;
        if (!ListasCategorias::esCon1(q)) {
            const std::string ruta1 = carpeta + q + std::string(c) + "_1_" + i;
            if (recursos_.exists(ruta1)) {
                if (SpritePtr s = recursos_.loadSprite(ruta1)) capas[1] = std::move(s);
            }
        }
        return capas;
    }

    // One sheet per item, its pictures in store order.
    const std::string ruta = carpeta + q + "_" + i + std::string(c);
    std::vector<SpritePtr> hoja = recursos_.loadAll(ruta);
    if (hoja.empty()) throw ErrorConfiguracion("item sheet \"" + ruta + "\" has no picture");
    // A sheet with one picture thus still gives two layers, or three for a hand.
    std::vector<SpritePtr> capas(mano ? 3 : 2, mascara_);
    capas[0] = hoja[0];
    if (hoja.size() > 1) capas[1] = hoja[1];
    // Needs exactly three pictures; with any other number a hand's layer 2 stays empty.
    if (mano && hoja.size() == 3) capas[2] = hoja[2];
    return capas;
}

}  // namespace lirabelle
