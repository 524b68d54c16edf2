// The catalogue: the locked items of the "Compra" sheets and the table of item packs.
#include "records/ManejadorDatos.hpp"

#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/Log.hpp"
#include "records/Helper.hpp"

#include <stdexcept>

namespace lirabelle {
namespace {

constexpr int kPrecioItem = 100;

// Items first..last of one locked sheet, named prefijo + index.
struct Rango {
    // The index is appended without padding, so "gorroCompra_" with 5 gives "gorroCompra_5".
    const char* prefijo;
    int primero;
    // Belongs to the range: 0 to 23 makes 24 names, and 14 to 14 makes one.
    int ultimo;
};

// A row of the pack table, which construirPaquetes expands into a Paquete. It takes several ranges
// because a pack can draw on different sheets, or twice on the same one, as the nurse pack does
// with "mascaraCompra_".
struct FilaPaquete {
    // The text "free" in an id carries meaning: mostrarAnunciosAdMob searches for it to tell which
    // bought packs leave the ads on.
    const char* id;
    const char* nombre;
    double precio;
    std::vector<Rango> items;
};

// Row order matters, because construirPaquetes numbers the packs by position and a row put in the
// middle shifts the numbers after it. No item name falls in two packs, so a new range should start
// past those already used for its sheet. An edit here reaches only stores whose pack list is
// missing or has to be rebuilt.
const std::vector<FilaPaquete>& tablaPaquetes() {
    static const std::vector<FilaPaquete> tabla = {
        {"paquete_manos_quillfern", "Hands", 2, {{"manosCompra_", 0, 23}}},
        {"paquete_oriental_quillfern",
         "oriental",
         2,
         {{"camisetaCompra_", 25, 29}, {"bufandaCompra_", 5, 9}, {"sueterCompra_", 0, 4}, {"gorroCompra_", 25, 29}}},
        {"paquete_ojos_quillfern", "Monster eyes", 2, {{"ojosCompra_", 0, 19}, {"pupilaCompra_", 0, 10}}},
        {"paquete_cyberpunk_quillfern",
         "Cyberpunk",
         2,
         {{"mascaraCompra_", 9, 13}, {"bufandaCompra_", 0, 4}, {"camisetaCompra_", 30, 34}, {"sueterCompra_", 10, 14}}},
        {"paquete_boca_quillfern", "Monster\n Mouths", 1, {{"bocaCompra_", 0, 22}}},
        {"paquete_nurse_quillfern",
         "Nurse",
         2,
         {{"mascaraCompra_", 0, 3}, {"mascaraCompra_", 14, 14}, {"camisetaCompra_", 0, 4}, {"gorroCompra_", 5, 14}}},
        {"paquete_spikes_quillfern",
         "Spikes",
         2,
         {{"mascaraCompra_", 4, 8}, {"camisetaCompra_", 5, 9}, {"gorroCompra_", 15, 19}, {"collarCompra_", 10, 14}}},
        {"paquete_victoriano_quillfern",
         "Victorian",
         2,
         {{"camisetaCompra_", 10, 19}, {"gorroCompra_", 0, 4}, {"collarCompra_", 0, 4}}},
        {"paquete_pastel_quillfern",
         "super pastel",
         2,
         {{"camisetaCompra_", 20, 24}, {"sueterCompra_", 5, 9}, {"gorroCompra_", 20, 24}, {"collarCompra_", 5, 9}}},
        {"paquete_braids_quillfern", "braids", 2, {{"colitasCompra_", 0, 9}, {"mechonesCompra_", 0, 9}}},
        {"paquete_cuernos_quillfern", "Horns", 2, {{"cuernosCompra_", 0, 23}}},
        {"paquete_orejas_quillfern", "Animal ears", 2, {{"orejasCompra_", 0, 29}}},
        {"paquete_alas_quillfern", "wings", 2, {{"alasCompra_", 0, 18}}},
        {"paquete_hidden_quillfern",
         "Hidden",
         2,
         {{"camisetaCompra_", 35, 39}, {"bufandaCompra_", 10, 14}, {"gorroCompra_", 30, 34}, {"sueterCompra_", 15, 19}}},
        {"paquete_navidad_free",
         "Christmas",
         0,
         {{"gorroCompra_", 35, 35}, {"aretesCompra_", 0, 0}, {"camisetaCompra_", 40, 40}, {"collarCompra_", 15, 15}}},
        {"paquete_halloween_free",
         "halloween",
         0,
         {{"gorroCompra_", 36, 36}, {"aretesCompra_", 1, 1}, {"camisetaCompra_", 41, 41}, {"collarCompra_", 16, 16}}},
        {"paquete_summer_free",
         "summer",
         0,
         {{"gorroCompra_", 37, 37}, {"aretesCompra_", 2, 2}, {"camisetaCompra_", 42, 42}, {"collarCompra_", 17, 17}}},
        {"paquete_pascua_free",
         "Easter",
         0,
         {{"gorroCompra_", 38, 38}, {"aretesCompra_", 3, 3}, {"camisetaCompra_", 43, 43}, {"collarCompra_", 18, 18}}},
        {"paquete_valentin_free",
         "Valentine",
         0,
         {{"gorroCompra_", 39, 39}, {"aretesCompra_", 4, 4}, {"camisetaCompra_", 44, 44}, {"collarCompra_", 19, 19}}},
    };
    return tabla;
}

}  // namespace

const std::vector<std::string>& ManejadorDatos::categoriasCompra() {
    // Copied once, on the first call. The order of the categories becomes the order of the built
    // item list.
    static const std::vector<std::string> categorias(ListasCategorias::categoriasCompra().begin(),
                                                     ListasCategorias::categoriasCompra().end());
    return categorias;
}

std::vector<ItemIndividual> ManejadorDatos::construirItemsCompra() const {
    if (sprites_ == nullptr) {
        // Storing a list built without the sheets would lock the player out of every item for good.
        throw std::logic_error("ManejadorDatos has no sprite counter to build the item list with");
    }
    std::vector<ItemIndividual> items;
    for (const std::string& c : categoriasCompra()) {
        // A category "gorro" looks for its sheet at "Sprites/gorro/gorroCompra".
        const std::string ruta = "Sprites/" + c + "/" + c + "Compra";
        int n = sprites_->contar(ruta);
        // A sheet with nothing to count costs only its own category; the others are still built.
        if (n <= 0) {
            Log::warning("catalogue: no locked sheet at " + ruta + "; category " + c + " has no items");
            continue;
        }
        for (int i = 0; i < n; ++i) {
            // Numbering restarts at 0 in each category, so a sheet of 3 gives names ending in _0,
            // _1 and _2. The name pattern has to stay the one used by the prefixes in
            // tablaPaquetes.
            items.emplace_back(i, c + "Compra_" + std::to_string(i), c, kPrecioItem, false, true);
        }
    }
    return items;
}

std::vector<Paquete> ManejadorDatos::construirPaquetes() {
    std::vector<Paquete> paquetes;
    int indice = 0;
    for (const FilaPaquete& fila : tablaPaquetes()) {
        std::vector<TextoOpcional> nombres;
        for (const Rango& r : fila.items) {
            // Both ends are included. The nurse row gives 4 + 1 + 5 + 10 = 20 names.
            for (int i = r.primero; i <= r.ultimo; ++i) {
                nombres.emplace_back(r.prefijo + std::to_string(i));
            }
        }
        // The running index is the row's position, so the hands pack gets 0 and the oriental one
        // 1. The names can be moved out because each row starts a new vector.
        paquetes.emplace_back(fila.id, false, fila.precio, std::move(nombres), indice++, fila.nombre);
    }
    return paquetes;
}

std::vector<ItemIndividual> ManejadorDatos::obtenerItemsCompra() {
    if (store_->HasKey(ITEMS_COMPRA)) {
        if (auto items = leerOApartar(ITEMS_COMPRA, true, [&] {
                return Helper::Deserialize<std::vector<ItemIndividual>>(store_->GetText(ITEMS_COMPRA));
            })) {
            return std::move(*items);
        }
    }
    // Reached only when the list is missing or was set aside, so a stored list never needs the
    // sprite counter. Without a counter this throws before anything is stored under the key. A
    // rebuilt list starts from the fresh state; changes made earlier by actualizarItemCompra are
    // not carried over.
    std::vector<ItemIndividual> items = construirItemsCompra();
    escribirDefecto([&] { store_->SetText(ITEMS_COMPRA, Helper::Serialize<std::vector<ItemIndividual>>(items)); });
    return items;
}

// The list is stored as one text, so changing one item means reading the whole list and writing it
// all back. Only the first item with that name is changed.
void ManejadorDatos::actualizarItemCompra(const std::string& id, bool comprar) {
    std::vector<ItemIndividual> items = obtenerItemsCompra();
    for (ItemIndividual& item : items) {
        if (item.Nombre() == id) {
            item.Disponible() = comprar;
            store_->SetText(ITEMS_COMPRA, Helper::Serialize<std::vector<ItemIndividual>>(items));
            return;
        }
    }
    Log::warning("catalogue: no item named \"" + id + "\"; the item list is left as it is");
}

std::vector<Paquete> ManejadorDatos::obtenerPaquetes() {
    if (store_->HasKey(PAQUETES)) {
        if (auto paquetes = leerOApartar(PAQUETES, true, [&] {
                return Helper::Deserialize<std::vector<Paquete>>(store_->GetText(PAQUETES));
            })) {
            Log::info("catalogue: " + std::to_string(paquetes->size()) + " packs stored");
            return std::move(*paquetes);
        }
    }
    std::vector<Paquete> paquetes = construirPaquetes();
    // In a store open for reading only this writes nothing, so a missing list is built from the
    // table again on each call.
    escribirDefecto([&] { store_->SetText(PAQUETES, Helper::Serialize<std::vector<Paquete>>(paquetes)); });
    return paquetes;
}

}  // namespace lirabelle
