// Characters, the scene, stickers and the palette.
#include "records/ManejadorDatos.hpp"

#include "records/Helper.hpp"

#include <algorithm>

namespace lirabelle {

bool ManejadorDatos::claveAntiguaUtilizable(const std::string& nombre) {
    // A bare name equal to a fixed key is that key, and one that begins with the prefix
    // is the new key of another character; neither can be an older record.
    return !esClaveFija(nombre) && nombre.rfind(PREFIJO_PERSONAJE, 0) != 0;
}

std::optional<std::vector<TextoOpcional>> ManejadorDatos::leerListaTexto(const char* clave) {
    if (!store_->HasKey(clave)) {
        return std::nullopt;
    }
    return Helper::Deserialize<std::vector<TextoOpcional>>(store_->GetText(clave));
}

void ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) {
    // Counter, record and list entry commit together: an interrupted save leaves either
    // all three or none.
    store_->inTransaction([&] {
        aumentarContador();
        store_->SetText(clavePersonaje(nombre), Helper::Serialize<Personaje>(p));
        std::vector<TextoOpcional> lista = leerListaTexto(PERSONAJES).value_or(std::vector<TextoOpcional>{});
        if (std::find(lista.begin(), lista.end(), TextoOpcional(nombre)) == lista.end()) {
            lista.emplace_back(nombre);
        }
        store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(lista));
    });
}

std::optional<Personaje> ManejadorDatos::Cargar(const std::string& nombre) {
    const std::string clave = clavePersonaje(nombre);
    if (store_->HasKey(clave)) {
        return Helper::Deserialize<Personaje>(store_->GetText(clave));
    }
    if (claveAntiguaUtilizable(nombre) && store_->HasKey(nombre)) {
        return Helper::Deserialize<Personaje>(store_->GetText(nombre));
    }
    return std::nullopt;
}

void ManejadorDatos::borrar(const std::string& nombre) {
    store_->inTransaction([&] {
        store_->DeleteKey(clavePersonaje(nombre));
        if (claveAntiguaUtilizable(nombre)) {
            store_->DeleteKey(nombre);
        }
        if (auto lista = leerListaTexto(PERSONAJES)) {
            auto it = std::find(lista->begin(), lista->end(), TextoOpcional(nombre));
            if (it != lista->end()) {
                lista->erase(it);
            }
            store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(*lista));
        }
    });
}

std::vector<TextoOpcional> ManejadorDatos::ObtenerPersonajes() {
    if (auto lista = leerListaTexto(PERSONAJES)) {
        return std::move(*lista);
    }
    std::vector<TextoOpcional> vacia;
    store_->SetText(PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(vacia));
    return vacia;
}

void ManejadorDatos::guardarPersonajes(const Personajes& personajes) {
    std::vector<TextoOpcional> nombres;
    std::vector<Vector3> posiciones;
    if (personajes.PersonajesLista()) {
        for (const auto& [nombre, posicion] : *personajes.PersonajesLista()) {
            nombres.emplace_back(nombre);
            posiciones.push_back(posicion);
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
    auto nombres = leerListaTexto(NOMBRES_ESCENA);
    if (!nombres) {
        return std::nullopt;
    }
    for (const char* clave : {POSICIONES_ESCENA, FONDO_ESCENA}) {
        if (!store_->HasKey(clave)) {
            throw ErrorDeserializacion(std::string("the stored scene has names but no \"") + clave + "\"");
        }
    }
    auto posiciones = Helper::Deserialize<std::vector<Vector3>>(store_->GetText(POSICIONES_ESCENA));
    Personajes escena;
    escena.PersonajesLista().emplace();
    escena.Fondo() = Helper::Deserialize<TextoOpcional>(store_->GetText(FONDO_ESCENA));
    escena.Piso() = store_->HasKey(PISO_ESCENA) ? Helper::Deserialize<TextoOpcional>(store_->GetText(PISO_ESCENA))
                                                : TextoOpcional("");
    for (const TextoOpcional& nombre : *nombres) {
        if (!nombre) {
            throw ErrorDeserializacion(std::string("the stored scene \"") + NOMBRES_ESCENA + "\" holds a nil name");
        }
        // A repeated name takes the position of its first occurrence.
        auto indice = static_cast<std::size_t>(std::find(nombres->begin(), nombres->end(), nombre) - nombres->begin());
        if (indice >= posiciones.size()) {
            throw ErrorDeserializacion(std::string("the stored scene has ") + std::to_string(nombres->size()) +
                                       " names but only " + std::to_string(posiciones.size()) + " positions");
        }
        escena.PersonajesLista()->set(*nombre, posiciones[indice]);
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
    store_->SetText(DRAGS_ESCENA, Helper::Serialize<ListaDragables>(draglist));
}

std::optional<ListaDragables> ManejadorDatos::cargarDraggables() {
    if (!store_->HasKey(DRAGS_ESCENA)) {
        return std::nullopt;
    }
    return Helper::Deserialize<ListaDragables>(store_->GetText(DRAGS_ESCENA));
}

std::vector<Color> ManejadorDatos::ObtenerColores() {
    if (store_->HasKey(COLORES)) {
        return Helper::Deserialize<std::vector<Color>>(store_->GetText(COLORES));
    }
    std::vector<Color> vacia;
    store_->SetText(COLORES, Helper::Serialize<std::vector<Color>>(vacia));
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
