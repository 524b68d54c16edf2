// ControlJuego: stickers, text boxes, backgrounds and floors.
#include <charconv>
#include <cmath>
#include <memory>

#include "editor/ControlJuego.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ObjetoDragableLetra.hpp"

namespace lirabelle {

namespace {

constexpr Vector3 kPosicionPegatina{300.0f, 500.0f, -1.0f};
constexpr Vector3 kPosicionCuadro{200.0f, 500.0f, -1.0f};
constexpr float kEscalaRectangulo = 150.0f;
constexpr float kEscalaColisionador = 110.0f;

bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// The decimal integer that is all of texto from its character m on; none otherwise.
std::optional<int> indiceDesde(std::string_view texto, std::size_t m) {
    if (m >= texto.size()) return std::nullopt;
    std::string_view resto = texto.substr(m);
    int i = 0;
    const char* fin = resto.data() + resto.size();
    auto [p, ec] = std::from_chars(resto.data(), fin, i);
    if (ec != std::errc() || p != fin || i < 0) return std::nullopt;
    return i;
}

// A picture name that stands for itself only: no path steps or separators.
bool nombreSeguro(std::string_view n) {
    if (n.empty() || n.size() > 100) return false;
    for (char ch : n) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        if (!ok) return false;
    }
    return true;
}

// A picture that shows nothing (a picture without a sprite would be a block of colour)
// but keeps the stored name, so that collecting the stickers again writes back what was
// read.
SpritePtr imagenSinDibujo(std::string nombre) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(nombre);
    return s;
}

ResourceStore* recursos() {
    Engine* e = Engine::currentOrNull();
    return e ? &e->resources() : nullptr;
}

Picture& imagenDe(GameObject& o) {
    Picture* p = o.getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("ControlJuego: the sticker \"" + o.name() + "\" has no picture");
    return *p;
}

TextField& campoDe(GameObject& o) {
    TextField* t = o.getComponentInChildren<TextField>(true);
    if (!t) throw ErrorConfiguracion("ControlJuego: the text box \"" + o.name() + "\" has no text field");
    return *t;
}

// The frame of a text box from "Sprites/texto/"; a name that is not a plain picture name,
// or a frame the store lacks, gives a frame without a picture that keeps the name.
SpritePtr marcoCuadro(const std::string& tipoCuadro) {
    if (!nombreSeguro(tipoCuadro)) {
        Log::error("ControlJuego: the text box frame \"" + Log::printable(tipoCuadro) + "\" is not a picture name; shown without a frame");
        return imagenSinDibujo(tipoCuadro);
    }
    ResourceStore* r = recursos();
    SpritePtr s = r ? r->loadSprite("Sprites/texto/" + tipoCuadro) : nullptr;
    if (!s) {
        Log::warning("ControlJuego: no text box frame \"Sprites/texto/" + tipoCuadro + "\"; shown without a frame");
        return imagenSinDibujo(tipoCuadro);
    }
    return s;
}

// Rectangle and collider sized after the sticker's picture bounds.
void medirPegatina(GameObject& o, const SpritePtr& s) {
    Vector2 limites{1.0f, 1.0f};
    if (s && s->texture && s->pixelsPerUnit > 0.0f) limites = {s->widthUnits(), s->heightUnits()};
    o.addRect().sizeDelta = {limites.x * kEscalaRectangulo, limites.y * kEscalaRectangulo};
    if (BoxCollider2D* c = o.getComponent<BoxCollider2D>()) {
        c->size = {limites.x * kEscalaColisionador, limites.y * kEscalaColisionador};
    }
}

struct CategoriaPegatina {
    std::string categoria;
    std::string compra;
};

// Which sheet a stored sticker picture name belongs to. Food ("comida") is named like the
// other kinds (comida_0_5) and comes back from its own sheet.
CategoriaPegatina categoriaDe(std::string_view nombre) {
    CategoriaPegatina c;
    if (contiene(nombre, "animal")) c.categoria = "animal";
    else if (contiene(nombre, "sticker")) c.categoria = "sticker";
    else if (contiene(nombre, "muebles")) c.categoria = "muebles";
    else if (contiene(nombre, "comida")) c.categoria = "comida";
    else c.categoria = "extra";
    if (contiene(nombre, "Compra")) c.compra = "Compra";
    return c;
}

bool finito(float v) { return std::isfinite(v); }

}  // namespace

GameObject* ControlJuego::capaDragables() const {
    if (!ObjetosDrag) throw ErrorConfiguracion("ControlJuego: the editor scene gives no sticker layer (ObjetosDrag)");
    return ObjetosDrag;
}

void ControlJuego::CrearDragables(std::string categoria) {
    sonidoClick();
    EventSystem* eventos = EventSystem::current();
    GameObject* pulsado = eventos ? eventos->selectedObject() : nullptr;
    if (!pulsado) throw ErrorConfiguracion("ControlJuego: CrearDragables(\"" + Log::printable(categoria) + "\") with no control selected");
    const std::string P = pulsado->name();
    GameObject* capa = capaDragables();
    capa->setActive(true);

    if (categoria == "texto") {
        if (!TextoDrag) throw ErrorConfiguracion("ControlJuego: the editor scene gives no text box template (TextoDrag)");
        const std::optional<int> i = indiceDesde(P, 6);
        if (!i) throw ErrorConfiguracion("ControlJuego: the item button \"" + Log::printable(P) + "\" has no frame index");
        GameObject* cuadro = GameObject::instantiate(*TextoDrag, capa);
        cuadro->setName("TextoDrag" + std::to_string(++contadorDragables_));
        cuadro->setLocalPosition(kPosicionCuadro);
        cuadro->setLocalScale({1.0f, 1.0f, 1.0f});
        imagenDe(*cuadro).sprite = marcoCuadro(categoria + "_" + std::to_string(*i));
        guardarObjetosDrag(false);
        return;
    }

    if (!DragablePrefab) throw ErrorConfiguracion("ControlJuego: the editor scene gives no sticker template (DragablePrefab)");
    const std::string c = contiene(P, "Compra") ? "Compra" : "";
    const std::optional<int> i = indiceDesde(P, categoria.size() + c.size() + 1);
    if (!i) throw ErrorConfiguracion("ControlJuego: the item button \"" + Log::printable(P) + "\" has no item index");
    // The picture first: an item without one makes no sticker at all.
    const SpritePtr imagen = obtenerSprite(categoria + c, *i).at(0);
    GameObject* pegatina = GameObject::instantiate(*DragablePrefab, capa);
    pegatina->setName("ObjetoDrag" + std::to_string(++contadorDragables_));
    imagenDe(*pegatina).sprite = imagen;
    medirPegatina(*pegatina, imagen);
    pegatina->setLocalPosition(kPosicionPegatina);
    guardarObjetosDrag(false);
}

void ControlJuego::agregarObjetoDragrable(bool) {
    capaDragables()->setActive(true);
    ListaDragables lista;
    for (GameObject* o : GameObject::findAllWithTag("dragable")) {
        if (o->destroyPending()) continue;
        const Picture* p = o->getComponent<Picture>();
        TextoOpcional imagen;
        // A copy without a picture and without a stored name gives back no name.
        if (p && p->sprite && (p->sprite->texture || !p->sprite->name.empty())) imagen = p->sprite->name;
        if (contiene(o->name(), "TextoDrag")) {
            const Vector3 en = o->position();
            const TextField* campo = o->getComponentInChildren<TextField>(true);
            TextoOpcional texto;
            if (campo) texto = campo->text;
            lista.push_back(std::make_shared<ObjetoDragableLetra>(en.x, en.y, o->name(), imagen, texto));
        } else {
            const Vector3 en = o->localPosition();
            lista.push_back(std::make_shared<ObjetoDragable>(en.x, en.y, imagen));
        }
    }
    ObjetosD = std::move(lista);
}

void ControlJuego::ponerObjetosDragables(const ListaDragables& objetosDragables) {
    GameObject* capa = capaDragables();
    capa->setActive(true);
    // The list may be ObjetosD itself, which the destruction below does not touch.
    const ListaDragables lista = objetosDragables;
    Engine* motor = Engine::currentOrNull();
    for (GameObject* hijo : capa->children()) {
        if (motor) motor->destroy(*hijo);
    }
    contadorDragables_ = 0;

    for (const auto& entrada : lista) {
        if (!entrada) continue;
        const std::string nombre = entrada->Name().value_or("");
        const auto* letra = dynamic_cast<const ObjetoDragableLetra*>(entrada.get());
        float x = entrada->X();
        float y = entrada->Y();
        const bool esCuadro = contiene(nombre, "TextoDrag") || letra;

        if (esCuadro) {
            if (!TextoDrag) throw ErrorConfiguracion("ControlJuego: the editor scene gives no text box template (TextoDrag)");
            GameObject* cuadro = GameObject::instantiate(*TextoDrag, capa);
            cuadro->setName("TextoDrag" + std::to_string(++contadorDragables_));
            if (!finito(x) || !finito(y)) {
                Log::error("ControlJuego: the stored text box \"" + Log::printable(nombre) +
                           "\" has no usable position; it is put where new ones go");
                cuadro->setLocalPosition(kPosicionCuadro);
            } else {
                cuadro->setPosition({x, y, 0.0f});
            }
            const std::string texto = letra ? letra->Texto().value_or("") : std::string();
            TextField& campo = campoDe(*cuadro);
            // A stored text longer than the box takes is kept whole rather than cut.
            if (campo.characterLimit > 0 && TextField::codePoints(texto) > static_cast<std::size_t>(campo.characterLimit)) {
                Log::warning("ControlJuego: the stored text box \"" + Log::printable(nombre) + "\" holds more than " +
                             std::to_string(campo.characterLimit) + " characters; it is kept whole");
                campo.characterLimit = 0;
            }
            campo.setTextWithoutNotify(texto);
            const TextoOpcional tipo = letra ? letra->TipoCuadro() : TextoOpcional{};
            imagenDe(*cuadro).sprite = tipo ? marcoCuadro(*tipo) : imagenSinDibujo("");
            if (!tipo) Log::warning("ControlJuego: the stored text box \"" + Log::printable(nombre) + "\" names no frame");
            Vector3 p = cuadro->localPosition();
            cuadro->setLocalPosition({p.x, p.y, -1.0f});
            cuadro->setLocalScale({1.0f, 1.0f, 1.0f});
            continue;
        }

        if (!DragablePrefab) throw ErrorConfiguracion("ControlJuego: the editor scene gives no sticker template (DragablePrefab)");
        const CategoriaPegatina cat = categoriaDe(nombre);
        SpritePtr imagen;
        const std::optional<int> i = indiceDesde(nombre, cat.categoria.size() + cat.compra.size() + 3);
        if (!i) {
            Log::error("ControlJuego: the stored sticker \"" + Log::printable(nombre) + "\" names no item of \"" +
                       cat.categoria + cat.compra + "\"; shown without a picture");
        } else {
            try {
                imagen = obtenerSprite(cat.categoria + cat.compra, *i).at(0);
            } catch (const std::exception& e) {
                Log::error("ControlJuego: the stored sticker \"" + Log::printable(nombre) + "\" has no picture (" + e.what() + ")");
            }
        }
        if (!imagen) imagen = imagenSinDibujo(nombre);
        GameObject* pegatina = GameObject::instantiate(*DragablePrefab, capa);
        pegatina->setName("ObjetoDrag" + std::to_string(++contadorDragables_));
        imagenDe(*pegatina).sprite = imagen;
        medirPegatina(*pegatina, imagen);
        if (!finito(x) || !finito(y)) {
            Log::error("ControlJuego: the stored sticker \"" + Log::printable(nombre) +
                       "\" has no usable position; it is put where new ones go");
            x = kPosicionPegatina.x;
            y = kPosicionPegatina.y;
        }
        pegatina->setLocalPosition({x, y, -1.0f});
    }
}

void ControlJuego::borrarObjetosDrag() {
    capaDragables()->setActive(true);
    Engine* motor = Engine::currentOrNull();
    for (GameObject* o : GameObject::findAllWithTag("dragable")) {
        if (motor) motor->destroy(*o);
    }
    ObjetosD = ListaDragables{};
    (manager ? *manager : ManejadorDatos::Instance()).guardarDrags(*ObjetosD);
    guardarEscenaDecorada();
}

void ControlJuego::guardarObjetosDrag(bool borrar) {
    agregarObjetoDragrable(borrar);
    (manager ? *manager : ManejadorDatos::Instance()).guardarDrags(*ObjetosD);
    guardarEscenaDecorada();
}

// The editor rebuilds stickers, background and floor at start only from a stored scene
// record, which is first written when a character is placed. A scene decorated before
// that stores its (empty) record with its first decoration, or the decoration would be
// dropped at the next start and overwritten by the next change. A stored record, even
// one that does not read back, is left as it is.
void ControlJuego::guardarEscenaDecorada() {
    if (!personajeslista) return;
    ManejadorDatos& m = manager ? *manager : ManejadorDatos::Instance();
    try {
        if (m.CargarPersonajes()) return;
    } catch (const std::exception&) {
        return;
    }
    m.guardarPersonajes(*personajeslista);
}

void ControlJuego::actualizarEscena(const std::string& nombre, const std::string& tipo, std::optional<bool> esFigura) {
    const bool pegatina = esFigura ? !*esFigura : contiene(nombre, "ObjetoDrag") || contiene(nombre, "TextoDrag");
    if (pegatina) {
        guardarObjetosDrag(tipo == "borrar");
        return;
    }
    pasos->actualizarEscenaPersonajes(nombre, tipo);
}

void ControlJuego::guardarFondo(const std::string& nombre) {
    if (personajeslista) personajeslista->Fondo() = nombre;
    (manager ? *manager : ManejadorDatos::Instance()).guardarFondoEscena(nombre);
    guardarEscenaDecorada();
}

void ControlJuego::guardarPiso(const std::string& nombre) {
    if (personajeslista) personajeslista->Piso() = nombre;
    (manager ? *manager : ManejadorDatos::Instance()).guardarPisoEscena(nombre);
    guardarEscenaDecorada();
}

}  // namespace lirabelle
