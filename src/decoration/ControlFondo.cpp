/*
 * Turns stored background and floor names into resource paths and puts the loaded sprites on the
 * two Picture components. Stored names go through recursoFondo or recursoPiso and then mostrar,
 * while a ready sprite goes straight in through ponerFondo. Failures are logged and end in an
 * empty sprite or an untouched picture, so one bad name doesn't stop the other picture from being
 * set.
 */
#include "decoration/ControlFondo.hpp"

#include <memory>

#include "decoration/DragScript.hpp"
#include "editor/ControlJuego.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {

// Accepts one to nine digits. The callers leave the index empty when a name has the wrong shape,
// so refusing the empty string here is what rejects such names; it also keeps separators out of
// the resource path.
bool soloCifras(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Draws nothing: a picture with no sprite at all would be a block of its colour.
SpritePtr nada(std::string_view nombre) {
    auto s = std::make_shared<Sprite>();
    s->name = std::string(nombre);
    return s;
}

}  // namespace

std::optional<std::string> ControlFondo::recursoFondo(std::string_view nombre) {
    if (nombre.empty() || nombre == "none") return std::string("mascara");
    std::string_view indice;
    // A picture name (fondo_0_4) names its item after the layer part.
    if (std::size_t p = nombre.find("_0_"); p != std::string_view::npos) {
        // For fondo_0_4 the match is at 5, so the index starts at 8 and is "4".
        indice = nombre.substr(p + 3);
    } else if (nombre.size() > 6 && nombre[5] == '_') {
        // The size test makes sure at least one character follows the underscore: fondo_4 has
        // seven and gives "4", fondo_ has six and is refused below.
        indice = nombre.substr(6);  // an item name, fondo_4
    }
    if (!soloCifras(indice)) return std::nullopt;
    return "Sprites/fondo/fondo_0_" + std::string(indice);
}

std::optional<std::string> ControlFondo::recursoPiso(std::string_view nombre) {
    if (nombre.empty() || nombre == "none" || nombre == "mascara") return std::string("mascara");
    // piso_2 gives "2". The picture form piso_0_2 gives "0_2", which fails the digit test, so
    // unlike backgrounds a floor is known only by its item name.
    std::string_view indice = nombre.size() > 5 ? nombre.substr(5) : std::string_view{};
    if (!soloCifras(indice)) return std::nullopt;
    return "Sprites/piso/piso_0_" + std::string(indice);
}

// When no picture component is found the background stays as it was, but the floor is still set.
void ControlFondo::ponerFondoCargado(const std::string& nombrePiso) {
    ControlJuego* control = DragScript::controlJuego();
    PNGUploader* fotos = control && control->uploader ? control->uploader->getComponent<PNGUploader>() : nullptr;
    if (!fotos) {
        Log::error("ControlFondo: no picture component (ControlJuego.uploader) keeps the gallery background");
    } else {
        ponerFondo(fotos->cargarFondoPersonaje());
    }
    ponerPiso(nombrePiso);
}

void ControlFondo::mostrar(GameObject* objeto, const char* campo, std::string_view nombre,
                           const std::optional<std::string>& ruta) {
    Picture* p = objeto ? objeto->getComponent<Picture>() : nullptr;
    if (!p) {
        Log::error("ControlFondo on " + gameObject().path() + ": the " + std::string(campo) + " object has no picture");
        return;
    }
    SpritePtr s;
    if (ruta) {
        Engine* e = Engine::currentOrNull();
        if (e) s = e->resources().loadSprite(*ruta);
        if (!s) Log::error("ControlFondo: no picture \"" + *ruta + "\" for the " + std::string(campo) + " \"" + Log::printable(nombre) + "\"");
    } else {
        Log::error("ControlFondo: the " + std::string(campo) + " \"" + Log::printable(nombre) + "\" names no picture");
    }
    // The empty sprite carries the requested name, so the picture still tells which item was asked
    // for.
    p->sprite = s ? s : nada(nombre);
}

void ControlFondo::ponerPisoFondo(const std::string& nombreFondo, const std::string& nombrePiso) {
    mostrar(fondo, "background", nombreFondo, recursoFondo(nombreFondo));
    mostrar(piso, "floor", nombrePiso, recursoPiso(nombrePiso));
}

void ControlFondo::ponerPiso(std::string nombrePiso) { mostrar(piso, "floor", nombrePiso, recursoPiso(nombrePiso)); }

// A null sprite, such as a missing photo, clears the background instead of leaving the previous
// one.
void ControlFondo::ponerFondo(SpritePtr sp2) {
    Picture* p = fondo ? fondo->getComponent<Picture>() : nullptr;
    if (!p) {
        Log::error("ControlFondo on " + gameObject().path() + ": the background object has no picture");
        return;
    }
    p->sprite = sp2 ? std::move(sp2) : nada("");
}

// Uses the mascara sprite set on this component, not the resource of that name, and skips an
// object that is unset or has no picture.
void ControlFondo::QuitarFondo() {
    for (GameObject* o : {fondo, piso}) {
        Picture* p = o ? o->getComponent<Picture>() : nullptr;
        if (p) p->sprite = mascara;
    }
}

}  // namespace lirabelle
