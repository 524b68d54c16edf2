// The scale and turn of the scene's objects under keys of their own, so that the scene's
// documents keep their form: one key per figure, one list for the stickers and text boxes.
// Static; called by DragScript (read at start, written after a gesture) and ManejadorDatos
// (dropped with a character, and with the stickers when the stored list is emptied).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "records/ObjetoDragable.hpp"

namespace lirabelle {

class PreferenceStore;

// How much an object is scaled and turned on top of its own scale: 1 and 0 are none.
struct Transformacion {
    float escala = 1.0f;
    float angulo = 0.0f;  // degrees, counter-clockwise, in (-180, 180]

    bool ninguna() const { return escala == 1.0f && angulo == 0.0f; }
    friend bool operator==(const Transformacion&, const Transformacion&) = default;
};

// One sticker's or text box's transform with the stored entry it belongs to.
struct GestoPegatina {
    std::size_t indice = 0;  // its place in the stored sticker list
    TextoOpcional huella;    // that entry's huella (below), x and y when the transform was written
    float x = 0.0f;
    float y = 0.0f;
    Transformacion t;
    friend bool operator==(const GestoPegatina&, const GestoPegatina&) = default;
};

class TransformacionesEscena {
public:
    static constexpr const char* kPrefijoFigura = "gesto:figura:";
    static constexpr const char* kClavePegatinas = "gesto:pegatinas";
    // The bounds a stored value must keep.
    static constexpr float kEscalaMinima = 0.3f;
    static constexpr float kEscalaMaxima = 3.0f;

    static std::string claveFigura(const std::string& nombre) { return kPrefijoFigura + nombre; }
    // What tells a stored sticker entry from another besides its place: a sticker's picture
    // name, a text box's frame (its object name is given afresh when the scene is rebuilt).
    static TextoOpcional huella(const ObjetoDragable& guardada);

    // A figure's transform; none when nothing is stored, and none with a logged error
    // when what is stored does not read or leaves the bounds.
    static std::optional<Transformacion> figura(const PreferenceStore& store, const std::string& nombre);
    // Stores it; no transform removes the key.
    static void guardarFigura(PreferenceStore& store, const std::string& nombre, Transformacion t);
    static void borrarFigura(PreferenceStore& store, const std::string& nombre);

    // Every sticker entry that reads; a damaged list or entry is logged and left out.
    static std::vector<GestoPegatina> pegatinas(const PreferenceStore& store);
    // The transform of entry indice of the stored sticker list, when one was written for
    // that entry as it now stands (same name and place).
    static std::optional<Transformacion> pegatina(const PreferenceStore& store, std::size_t indice,
                                                  const ObjetoDragable& guardada);
    // Replaces the list; entries without a transform are left out, an empty list removes the key.
    static void guardarPegatinas(PreferenceStore& store, const std::vector<GestoPegatina>& lista);
    static void borrarPegatinas(PreferenceStore& store);

    // The stored texts.
    static std::string escribirFigura(Transformacion t);
    static std::optional<Transformacion> leerFigura(const std::string& texto, std::string& error);
    static std::string escribirPegatinas(const std::vector<GestoPegatina>& lista);
    // Entries that read, in order; each one that does not is named in errores.
    static std::vector<GestoPegatina> leerPegatinas(const std::string& texto, std::vector<std::string>& errores);
};

}  // namespace lirabelle
