// Characters, the scene, stickers and the palette.
#include "records/ManejadorDatos.hpp"

#include "records/Helper.hpp"
#include "records/TransformacionesEscena.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/base/Log.hpp"

namespace lirabelle {

bool ManejadorDatos::claveAntiguaUtilizable(const std::string& nombre) {
    // A bare name equal to a fixed key is that key, and one that begins with the prefix
    // is the new key of another character; neither can be an older record.
    return !esClaveFija(nombre) && nombre.rfind(PREFIJO_PERSONAJE, 0) != 0;
}

std::vector<TextoOpcional> ManejadorDatos::listaDeNombres(const char* clave) const {
    auto l = Helper::Deserialize<std::vector<TextoOpcional>>(store_->GetText(clave));
    if (std::find(l.begin(), l.end(), TextoOpcional()) != l.end()) {
        throw ErrorDeserializacion(std::string("the stored \"") + clave + "\" holds a nil name");
    }
    return l;
}

namespace {

// The longest name a name field takes (their character limit in the editor's scene
// files); the list never holds a longer one of the player's.
constexpr std::size_t kLargoMaximoNombre = 40;

std::size_t puntosDeCodigo(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool ManejadorDatos::nombreListable(const std::string& n) {
    // Bytes first: a huge value is not walked character by character.
    return n.size() <= 4 * kLargoMaximoNombre && puntosDeCodigo(n) <= kLargoMaximoNombre;
}

std::vector<TextoOpcional> ManejadorDatos::leerListaPersonajes(bool escribirVacia) {
    if (store_->HasKey(PERSONAJES)) {
        auto lista = leerOApartar(PERSONAJES, true, [&] { return listaDeNombres(PERSONAJES); });
        if (lista) {
            // A name longer than a name field takes is no name the player gave: the list
            // as stored goes aside (nothing is lost), the rest of it is kept, so that later
            // saves read and write back only names of a field's size.
            std::vector<TextoOpcional> cabe;
            std::size_t fuera = 0;
            for (TextoOpcional& n : *lista) {
                if (nombreListable(*n)) {
                    cabe.push_back(std::move(n));
                } else {
                    ++fuera;
                }
            }
            if (fuera == 0) return cabe;
            const std::string motivo = std::to_string(fuera) + (fuera == 1 ? " name is" : " names are") +
                                       " longer than " + std::to_string(kLargoMaximoNombre) + " characters";
            if (store_->readOnly()) {
                Log::error(std::string("ManejadorDatos: the stored \"") + PERSONAJES + "\": " + motivo +
                           "; left out of the list");
                return cabe;
            }
            store_->inTransaction([&] {
                apartar(PERSONAJES, motivo, true);
                store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(cabe));
            });
            return cabe;
        }
        // Rebuilt from the records under the character prefix, in key order (the order
        // of first saving went with the damaged list). Records of older saves under the
        // bare name cannot be told from other keys and are left out.
        std::vector<TextoOpcional> rebuilt;
        const std::string prefijo = PREFIJO_PERSONAJE;
        for (const PreferenceStore::Entry& e : store_->Entries()) {
            if (e.key.rfind(prefijo, 0) == 0 && e.kind == PreferenceStore::Kind::Text &&
                nombreListable(e.key.substr(prefijo.size()))) {
                rebuilt.emplace_back(e.key.substr(prefijo.size()));
            }
        }
        escribirDefecto([&] { store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(rebuilt)); });
        return rebuilt;
    }
    std::vector<TextoOpcional> vacia;
    if (escribirVacia) escribirDefecto([&] { store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(vacia)); });
    return vacia;
}

void ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
    // Counter, record and list entry commit together: an interrupted save leaves either
    // all three or none.
    store_->inTransaction([&] {
        aumentarContador();
        store_->SetText(clavePersonaje(nombre), Helper::Serialize<Personaje>(p));
        std::vector<TextoOpcional> lista = leerListaPersonajes(false);
        if (std::find(lista.begin(), lista.end(), TextoOpcional(nombre)) == lista.end()) {
            lista.emplace_back(nombre);
        }
        store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(lista));
    });
}

// A part placed or coloured with values that are no numbers would be invisible or paint
// nothing, and would be written back as they are: such a record does not read.
Personaje ManejadorDatos::comprobarPersonaje(Personaje p, const std::string& nombre) {
    if (!p.Elementos()) return p;
    for (const Elemento& e : *p.Elementos()) {
        const Vector3& v = e.Posicion();
        const std::string parte = e.Categoria().value_or(e.Nombre().value_or("?"));
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            throw ErrorDeserializacion("the stored character \"" + Log::printable(nombre) + "\" places its part \"" + parte +
                                       "\" at a position that is not finite");
        }
        if (!e.Color()) continue;
        for (const Color& c : *e.Color()) {
            if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
                throw ErrorDeserializacion("the stored character \"" + Log::printable(nombre) + "\" colours its part \"" + parte +
                                           "\" with a colour that is not finite");
            }
        }
    }
    return p;
}

std::optional<Personaje> ManejadorDatos::Cargar(const std::string& nombre) {
    const std::optional<std::string> documento = documentoPersonaje(nombre);
    if (!documento) return std::nullopt;
    return comprobarPersonaje(Helper::Deserialize<Personaje>(*documento), nombre);
}

std::optional<std::string> ManejadorDatos::documentoPersonaje(const std::string& nombre) {
    const std::string clave = clavePersonaje(nombre);
    std::optional<std::string> documento;
    if (store_->HasKey(clave)) {
        documento = store_->GetText(clave);
    } else if (claveAntiguaUtilizable(nombre) && store_->HasKey(nombre)) {
        documento = store_->GetText(nombre);
    }
    return documento;
}

void ManejadorDatos::borrar(const std::string& nombre) {
    store_->inTransaction([&] {
        store_->DeleteKey(clavePersonaje(nombre));
        TransformacionesEscena::borrarFigura(*store_, nombre);
        if (claveAntiguaUtilizable(nombre)) {
            store_->DeleteKey(nombre);
        }
        if (store_->HasKey(PERSONAJES)) {
            std::vector<TextoOpcional> lista = leerListaPersonajes(false);
            auto it = std::find(lista.begin(), lista.end(), TextoOpcional(nombre));
            if (it != lista.end()) {
                lista.erase(it);
            }
            store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(lista));
        }
    });
}

std::vector<TextoOpcional> ManejadorDatos::ObtenerPersonajes() { return leerListaPersonajes(true); }

namespace {

// Where a figure stands whose stored position is lost or absurd: where a new one goes.
constexpr float kPosicionMaxima = 1e6f;

bool posicionUtilizable(const Vector3& v) {
    for (float c : {v.x, v.y, v.z}) {
        if (!std::isfinite(c) || std::fabs(c) > kPosicionMaxima) return false;
    }
    return true;
}

}  // namespace

void ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
    std::vector<TextoOpcional> nombres;
    std::vector<Vector3> posiciones;
    if (personajes.PersonajesLista()) {
        for (const auto& [nombre, posicion] : *personajes.PersonajesLista()) {
            nombres.emplace_back(nombre);
            // A position that is no place is stored as where new figures go.
            posiciones.push_back(posicionUtilizable(posicion) ? posicion : Vector3{});
        }
    }
    // Names, positions and background together, so the lists never disagree in length.
    store_->inTransaction([&] {
        store_->SetText(NOMBRES_ESCENA, Helper::Serialize<std::vector<TextoOpcional>>(nombres));
        store_->SetText(POSICIONES_ESCENA, Helper::Serialize<std::vector<Vector3>>(posiciones));
        store_->SetText(FONDO_ESCENA, Helper::Serialize<TextoOpcional>(personajes.Fondo()));
    });
}

std::optional<Personajes> ManejadorDatos::CargarPersonajes() {
    // Each key costs only what it holds: damaged names lose the figures (their positions
    // go aside with them), missing, damaged or too few positions put the figures concerned
    // where new ones go, a missing or damaged background or floor reads as none.
    if (!store_->HasKey(NOMBRES_ESCENA)) {
        return std::nullopt;
    }
    auto nombres = leerOApartar(NOMBRES_ESCENA, false, [&] { return listaDeNombres(NOMBRES_ESCENA); });
    std::vector<Vector3> posiciones;
    if (!nombres) {
        if (store_->HasKey(POSICIONES_ESCENA)) {
            apartar(POSICIONES_ESCENA, "the names they belong to do not read", false);
        }
        nombres.emplace();
    } else if (store_->HasKey(POSICIONES_ESCENA)) {
        auto leidas = leerOApartar(POSICIONES_ESCENA, false, [&] {
            return Helper::Deserialize<std::vector<Vector3>>(store_->GetText(POSICIONES_ESCENA));
        });
        if (leidas) posiciones = std::move(*leidas);
        if (posiciones.size() < nombres->size()) {
            Log::warning("ManejadorDatos: the stored scene has " + std::to_string(nombres->size()) + " names but " +
                         std::to_string(posiciones.size()) + " positions; the others stand where new figures go");
        }
    }
    Personajes escena;
    escena.PersonajesLista().emplace();
    escena.Fondo() = "";
    if (store_->HasKey(FONDO_ESCENA)) {
        if (auto f = leerOApartar(FONDO_ESCENA, false,
                                  [&] { return Helper::Deserialize<TextoOpcional>(store_->GetText(FONDO_ESCENA)); })) {
            escena.Fondo() = std::move(*f);
        }
    }
    escena.Piso() = "";
    if (store_->HasKey(PISO_ESCENA)) {
        if (auto p = leerOApartar(PISO_ESCENA, false,
                                  [&] { return Helper::Deserialize<TextoOpcional>(store_->GetText(PISO_ESCENA)); })) {
            escena.Piso() = std::move(*p);
        }
    }
    for (const TextoOpcional& nombre : *nombres) {
        // A repeated name takes the position of its first occurrence.
        auto indice = static_cast<std::size_t>(std::find(nombres->begin(), nombres->end(), nombre) - nombres->begin());
        Vector3 posicion{0, 0, 0};
        if (indice < posiciones.size() && posicionUtilizable(posiciones[indice])) {
            posicion = posiciones[indice];
        } else if (indice < posiciones.size()) {
            Log::warning("ManejadorDatos: the stored position of \"" + Log::printable(*nombre) +
                         "\" is not a place on the scene; it stands where new figures go");
        }
        escena.PersonajesLista()->set(*nombre, posicion);
    }
    return escena;
}

void ManejadorDatos::guardarFondoEscena(const std::string& nombre) {
    store_->SetText(FONDO_ESCENA, Helper::Serialize<std::string>(nombre));
}

void ManejadorDatos::guardarPisoEscena(const std::string& nombre) {
    store_->SetText(PISO_ESCENA, Helper::Serialize<std::string>(nombre));
}

void ManejadorDatos::guardarDrags(const ListaDragables& draglist) {
    // No sticker left: the transforms kept for the old ones must not pass to new ones.
    const bool vacia = std::none_of(draglist.begin(), draglist.end(), [](const auto& d) { return d != nullptr; });
    if (!vacia || !store_->HasKey(TransformacionesEscena::kClavePegatinas)) {
        store_->SetText(DRAGS_ESCENA, Helper::Serialize<ListaDragables>(draglist));
        return;
    }
    store_->inTransaction([&] {
        store_->SetText(DRAGS_ESCENA, Helper::Serialize<ListaDragables>(draglist));
        TransformacionesEscena::borrarPegatinas(*store_);
    });
}

std::optional<ListaDragables> ManejadorDatos::cargarDraggables() {
    if (!store_->HasKey(DRAGS_ESCENA)) {
        return std::nullopt;
    }
    return leerOApartar(DRAGS_ESCENA, false, [&] { return Helper::Deserialize<ListaDragables>(store_->GetText(DRAGS_ESCENA)); });
}

std::vector<Color> ManejadorDatos::ObtenerColores() {
    if (store_->HasKey(COLORES)) {
        if (auto l = leerOApartar(COLORES, true,
                                  [&] { return Helper::Deserialize<std::vector<Color>>(store_->GetText(COLORES)); })) {
            return std::move(*l);
        }
    }
    std::vector<Color> vacia;
    escribirDefecto([&] { store_->SetText(COLORES, Helper::Serialize<std::vector<Color>>(vacia)); });
    return vacia;
}

void ManejadorDatos::guardarColor(const Color& col) {
    std::vector<Color> lista = ObtenerColores();
    lista.push_back(col);
    store_->SetText(COLORES, Helper::Serialize<std::vector<Color>>(lista));
}

void ManejadorDatos::borrarColor(const Color& col) {
    std::vector<Color> lista = ObtenerColores();
    auto it = std::find(lista.begin(), lista.end(), col);
    if (it != lista.end()) {
        lista.erase(it);
    }
    store_->SetText(COLORES, Helper::Serialize<std::vector<Color>>(lista));
}

}  // namespace lirabelle
