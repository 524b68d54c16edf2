// Character assembly: dressing a part, reading the editor figure into the current
// record, placing a record on a figure, and the two built-in looks.
#include <charconv>

#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

// Moves a character's look between a Personaje record and the pictures of a figure. vestirFigura
// puts a record on a figure and construirPersonaje reads the editor's figure back into personaje_;
// estadoEnPantalla and ponerEstado use them to take and restore a whole state. The shared figura_
// says which figure parte searches, null meaning the editor's own, so code that points it
// elsewhere puts it back. Layers are placed by colocacionCapas on the part and its "_0" and "_1"
// children, and the order of stored colours must match between reading and dressing.
bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// Turns "ojosCompra_3" without "Compra" into "ojos_3". An empty parte has to return early, since
// it would be found at every step with nothing to erase and the loop would not end.
std::string quitarTodos(std::string texto, std::string_view parte) {
    if (parte.empty()) return texto;
    for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p)) texto.erase(p, parte.size());
    return texto;
}

// The search resumes after the inserted text, so a replacement that contains de is not replaced
// again. de must not be empty.
std::string reemplazarTodos(std::string texto, std::string_view de, std::string_view por) {
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + por.size())) {
        texto.replace(p, de.size(), por);
    }
    return texto;
}

// Exactly the two hands. ListasCategorias::esMano is a separate test used further down, so a
// change to one does not reach the other.
bool esMano(std::string_view c) { return c == "manoI" || c == "manoD"; }

// The item index: the rest of nombre after its first m characters, in decimal.
int leerIndice(const std::string& nombre, std::size_t m, std::string_view categoria) {
    // "ojos_37" with m = 5 leaves "37" and gives 37. A name shorter than m leaves nothing, which
    // is refused below.
    std::string_view resto = m <= nombre.size() ? std::string_view(nombre).substr(m) : std::string_view{};
    int i = 0;
    const char* fin = resto.data() + resto.size();
    auto [p, ec] = std::from_chars(resto.data(), fin, i);
    // from_chars stops at the first character that is not a digit and accepts a minus sign, so
    // both the end position and the sign are tested. "37_0" and "-3" are refused, as is a number
    // too large for int.
    if (resto.empty() || ec != std::errc() || p != fin || i < 0) {
        throw ErrorConfiguracion("ControlJuego: item \"" + Log::printable(nombre) + "\" of \"" +
                                 Log::printable(categoria) + "\" has no item index");
    }
    return i;
}

// Throws rather than return null, so callers can use the reference at once.
PartesRef& partes() {
    PartesRef* r = PartesRef::current();
    if (!r) throw ErrorConfiguracion("ControlJuego: the editor scene has no PartesRef");
    return *r;
}

moverCapa& capas() {
    moverCapa* m = moverCapa::Instance();
    if (!m) throw ErrorConfiguracion("ControlJuego: the editor scene has no layer table (moverCapa)");
    return *m;
}

// Puts the figure the assembly works on back as it was when a step ends, also on an error.
struct RestaurarFigura {
    // Refers to the controller's own member, so the destructor writes the old value straight back
    // into it.
    GameObject*& figura;
    GameObject* antes;
    explicit RestaurarFigura(GameObject*& f) : figura(f), antes(f) {}
    ~RestaurarFigura() { figura = antes; }
};

// Scales 0 to 255 down to 0 to 1, always opaque: 255, 133, 208 becomes about 1, 0.52, 0.82.
Color de255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// A picture without a sprite gives an empty name instead of a null access.
std::string nombreImagen(const Picture& p) { return p.sprite ? p.sprite->name : std::string(); }

}  // namespace

// With figura_ null the layer table is asked for the editor's own part; otherwise the search stays
// under figura_. The name may also be that of a layer or base object, such as "cuerpo_0" or
// "base_manoI". The result is never null, because a missing object throws.
GameObject* ControlJuego::parte(std::string_view nombre) const {
    GameObject* o = nullptr;
    if (!figura_) {
        o = capas().obtenerItem(nombre);
    } else if (nombre == "cabeza") {
        // The head sits under the body on every figure, not directly under the figure.
        if (GameObject* cuerpo = figura_->child("cuerpo")) o = cuerpo->child("cabeza");
    } else {
        o = capas().obtenerItem(nombre, figura_);
    }
    if (!o) {
        throw ErrorConfiguracion("ControlJuego: the figure \"" + (figura_ ? figura_->name() : std::string("Personaje")) +
                                 "\" has no object \"" + Log::printable(nombre) + "\"");
    }
    return o;
}

// For callers that have only a name; imagenDe does the same for an object already in hand.
Picture* ControlJuego::imagen(std::string_view nombre) const {
    GameObject* o = parte(nombre);
    Picture* p = o->getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("ControlJuego: figure object \"" + o->name() + "\" has no picture");
    return p;
}

static Picture* imagenDe(GameObject* o) {
    Picture* p = o->getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("ControlJuego: figure object \"" + o->name() + "\" has no picture");
    return p;
}

// Layer children are named after their part, so "ojos" holds "ojos_0".
static GameObject* hijo(GameObject* P, const std::string& nombre) {
    GameObject* h = P->child(nombre);
    if (!h) throw ErrorConfiguracion("ControlJuego: part \"" + P->name() + "\" has no child \"" + nombre + "\"");
    return h;
}

void ControlJuego::pintar(std::string_view nombre, const Color& color) { imagen(nombre)->color = color; }

// The dressing steps call this first, before they fetch new sprites. Without an engine it does
// nothing.
void ControlJuego::unloadAsset() {
    if (Engine* e = Engine::currentOrNull()) e->resources().unloadUnused();
}

// Takes an item off by changing sprites only; colours and positions stay. The hands go back to
// ManosSimples with both extra layers emptied, while other parts get mascara.
void ControlJuego::ponerNada(const std::string& c, GameObject* P) {
    PartesRef& r = partes();
    if (esMano(c)) {
        imagenDe(P)->sprite = r.ManosSimples;
        imagenDe(hijo(P, c + "_1"))->sprite = r.mascara;
        imagenDe(hijo(P, c + "_0"))->sprite = r.mascara;
        return;
    }
    imagenDe(P)->sprite = r.mascara;
    if (ListasCategorias::esEspecial(c)) {
        imagenDe(hijo(P, c + "_0"))->sprite = r.mascara;
        return;
    }
    // An esCon1 category is drawn with one picture, so no "_0" child is asked for; hijo would
    // throw if there were none.
    if (!ListasCategorias::esCon1(c)) imagenDe(hijo(P, c + "_0"))->sprite = r.mascara;
}

// Decides which layer goes on the part, on "_0" and on "_1" without touching the scene, so
// ponerCapas and the item cards can share it. An esCon1 category needs one layer, a hand three and
// the rest two; a layer that is not there throws.
ControlJuego::ColocacionCapas ControlJuego::colocacionCapas(const std::string& c, const std::vector<SpritePtr>& L) {
    auto capa = [&](std::size_t i) -> SpritePtr {
        if (i >= L.size()) {
            throw ErrorConfiguracion("ControlJuego: the item of \"" + c + "\" has no layer " + std::to_string(i));
        }
        return L[i];
    };
    auto esMascara = [](const SpritePtr& s) { return s && s->name == "mascara"; };
    ColocacionCapas r;
    if (ListasCategorias::esCon1(c)) {
        r.parte = capa(0);
    } else if (esMano(c) && !ListasCategorias::esEspecial(c)) {
        r.conCero = r.conUno = true;
        // The place of the empty layer decides. With layers a, mascara, b the part gets a and "_1"
        // gets b. With a, b, mascara the part gets b and "_0" gets a. With a, b, c the part gets
        // c, "_0" gets a and "_1" gets b.
        if (esMascara(capa(1))) {
            r.parte = capa(0);
            r.cero = capa(1);
            r.uno = capa(2);
        } else if (esMascara(capa(2))) {
            r.parte = capa(1);
            r.cero = capa(0);
            r.uno = capa(2);
        } else {
            r.parte = capa(2);
            r.cero = capa(0);
            r.uno = capa(1);
        }
    } else {
        // Special parts and every other kind: line art on the part, base on "_0".
        r.parte = capa(1);
        r.cero = capa(0);
        r.conCero = true;
    }
    return r;
}

void ControlJuego::ponerCapas(const std::string& c, GameObject* P, const std::vector<SpritePtr>& L) {
    const ColocacionCapas r = colocacionCapas(c, L);
    // The part's children are found before anything changes, so a missing one changes nothing.
    Picture* p = imagenDe(P);
    // A null pointer stands for a layer this category does not use, and no such child is looked
    // for.
    Picture* p0 = r.conCero ? imagenDe(hijo(P, c + "_0")) : nullptr;
    Picture* p1 = r.conUno ? imagenDe(hijo(P, c + "_1")) : nullptr;
    p->sprite = r.parte;
    if (p0) p0->sprite = r.cero;
    if (p1) p1->sprite = r.uno;
}

// A scene figure is found by the current character's name, so that name must be set and match. For
// the editor's own figure a null is passed on.
void ControlJuego::ponerItem(std::string c, const std::string& nombre, bool esPersonajeNoEditor) {
    GameObject* figura = nullptr;
    if (esPersonajeNoEditor) {
        unloadAsset();
        if (!personaje_.Name()) throw ErrorConfiguracion("ControlJuego: the current character has no name to find its figure by");
        figura = figuraEscena(*personaje_.Name());
        if (!figura) {
            throw ErrorConfiguracion("ControlJuego: no figure named \"" + Log::printable(*personaje_.Name()) + "\" on the scene");
        }
    }
    ponerItemEn(std::move(c), nombre, figura);
}

void ControlJuego::ponerItemEn(std::string c, const std::string& nombre, GameObject* figura) {
    unloadAsset();
    // The guard has to be made before figura_ changes, since it saves the value it finds.
    RestaurarFigura restaurar(figura_);
    figura_ = figura;
    // The item's name tells whether it comes from the "Compra" sheet, while the parts carry the
    // plain category. "ojosCompra" with "ojosCompra_3" dresses the part "ojos" from the sheet
    // "ojosCompra", index 3.
    const bool k = contiene(nombre, "Compra");
    c = quitarTodos(std::move(c), "Compra");
    GameObject* P = parte(c);
    // A name containing "manosBASE" means plain hands and takes the same path as an empty item.
    std::string n = contiene(nombre, "manosBASE") ? std::string("mascara") : nombre;

    if (n == "mascara") {
        ponerNada(c, P);
        return;
    }
    ponerCapas(c, P, capasDeItem(c, n, k));
}

std::vector<SpritePtr> ControlJuego::capasDeItem(const std::string& c, const std::string& n, bool compra) const {
    // The length of the prefix before the index: the category, 6 for "Compra" and 1 for the
    // underscore. "ojos_37" gives 5 and "ojosCompra_3" gives 11. For "mangaI" the 7 drops to 6,
    // which reads 1 from "manga_1".
    std::size_t m = c.size() + (compra ? 6 : 0) + 1;
    // Sleeve items are named "manga_" + index, a prefix as long as "mangaI".
    if (contiene(c, "mangaI") || contiene(c, "mangaD")) m -= 1;
    const int i = leerIndice(n, m, c);
    return obtenerSprite(compra ? c + "Compra" : c, i);
}

// Tells beforehand whether a stored item can be dressed, so it has to follow any change in
// vestirFigura. An exception from a lookup counts as no.
bool ControlJuego::itemConocido(const Elemento& e) const {
    // The steps vestirFigura takes for the item, without dressing anything: its part (as
    // stored and without "Compra"), its pictures, and colours for every layer it tints.
    try {
        const std::string c = e.Categoria().value_or("");
        const std::string n = e.Nombre().value_or("");
        const std::string sinCompra = quitarTodos(c, "Compra");
        GameObject* P = capas().obtenerItem(c);
        // Both names must lead to an object: vestirFigura turns, tints and moves the part under
        // the stored category, but ponerItemEn dresses it under the one without "Compra".
        if (c.empty() || !P || !capas().obtenerItem(sinCompra)) return false;
        // "base" is not dressed at all and the two empty names load no picture, so none of them
        // has an index to check.
        if (c != "base" && !contiene(n, "manosBASE") && n != "mascara") {
            if (capasDeItem(sinCompra, n, contiene(n, "Compra")).empty()) return false;
        }
        const std::vector<Color>& col = e.Color() ? *e.Color() : std::vector<Color>{};
        // In these cases vestirFigura applies no tint, so the number of colours does not matter.
        if (c == "fondo" || col.empty() || col[0] == Color::clear()) return true;
        // The number of colours vestirFigura will read: a hand stored with two is refused, as it
        // needs three. The kinds with two colours also need their "_0" child, which gets one of
        // them.
        const std::size_t hacen = ListasCategorias::esCon1(c) ? 1 : ListasCategorias::esMano(c) ? 3 : 2;
        return col.size() >= hacen && (ListasCategorias::esCon1(c) || ListasCategorias::esMano(c) || P->child(c + "_0"));
    } catch (const std::exception&) {
        return false;
    }
}

// The click action of the item buttons. The argument gives only the category; the item comes from
// the name of the selected object, as the item browser set it.
void ControlJuego::CambiarItem(std::string c) {
    unloadAsset();
    sonidoClick();
    const bool k = contiene(c, "Compra");
    c = quitarTodos(std::move(c), "Compra");
    EventSystem* eventos = EventSystem::current();
    GameObject* seleccionado = eventos ? eventos->selectedObject() : nullptr;
    if (!seleccionado) throw ErrorConfiguracion("ControlJuego: CambiarItem(\"" + c + "\") with no control selected");
    const std::string b = seleccionado->name();
    // Item clicks dress the editor's own figure.
    figura_ = nullptr;
    GameObject* P = parte(c);

    if (contiene(b, "none")) {
        ponerNada(c, P);
    } else {
        const std::string hoja = k ? c + "Compra" : c;
        // Button names carry the full category, also for the sleeves, so capasDeItem's shorter
        // prefix does not apply: "mangaI_3" is read from position 7 and gives 3.
        const int i = leerIndice(b, hoja.size() + 1, c);
        ponerCapas(c, P, obtenerSprite(hoja, i));
    }
    if (c == "fondo") guardarFondo(b);
    // A cleared floor is stored as "mascara", not under the button's own name.
    if (c == "piso") guardarPiso(contiene(b, "none") ? std::string("mascara") : b);
}

// Turns a picture's name into the item name kept in a record, by removing the layer number between
// category and index.
std::string ControlJuego::obtenerNombre(const std::string& nombre, const std::string& categoria) const {
    // These names do not contain the category "mangaI" or "manoI", so the steps below would take
    // the "_0" for a layer number and lose the index.
    if (nombre == "manga_0" || nombre == "manos_0") return nombre;
    // The locked sheet's pictures carry "Compra" after the category; it is part of the
    // item name, not of the layer-and-index suffix, so item 0 of a locked sheet keeps its
    // index ("ojosCompra_0_0" is "ojosCompra_0").
    const std::string r = quitarTodos(quitarTodos(nombre, categoria), "Compra");
    // "ojos_0_0" leaves "_0_0", and removing every "_0" would lose the index too, so only the last
    // two characters go and "ojos_0" remains.
    if (r == "_0_0") return nombre.substr(0, nombre.size() - 2);
    // "ojos_0_37" leaves "_0_37" and becomes "ojos_37". "ojos_5" leaves just "_5" and is returned
    // as it is, and "mascara" has no "_0" to lose.
    if (r.size() > 2) return quitarTodos(nombre, "_0");
    return nombre;
}

// Replaces the elements and the layer order of personaje_ with what the editor's figure shows;
// name and biography stay. Item names come from the sprites, so what is recorded is what is worn.
// The background is left out.
void ControlJuego::construirPersonaje() {
    figura_ = nullptr;
    personaje_.Elementos() = std::vector<Elemento>{};
    personaje_.OrdenPartes() = capas().ObtenerOrdenCapas();
    for (const std::string& c : categorias) {
        if (c == "fondo") continue;
        GameObject* P = parte(c);
        Picture* p = imagenDe(P);
        // Compared exactly with the quaternion's y, so any other turn is stored as not mirrored.
        const bool rotado = P->localRotation().y == -1.0f;
        if (ListasCategorias::esCon1(c)) {
            // For these categories the layer number is cut from the middle of the sprite's name:
            // "_0_4" at its end becomes "_4".
            personaje_.Elementos()->emplace_back(reemplazarTodos(nombreImagen(*p), "_0_", "_"),
                                                 std::vector<Color>{p->color}, c, rotado, P->localPosition());
            continue;
        }
        Vector3 posicion = P->localPosition();
        if (ListasCategorias::esEspecial(c)) {
            if (!P->parent()) throw ErrorConfiguracion("ControlJuego: part \"" + c + "\" has no parent");
            // A special part is moved by its parent, so the parent's position is stored.
            // vestirFigura and ponerInicio write to the parent in the same way.
            posicion = P->parent()->localPosition();
        }
        Picture* p0 = imagenDe(hijo(P, c + "_0"));
        if (ListasCategorias::esMano(c)) {
            Picture* p1 = imagenDe(hijo(P, c + "_1"));
            // Some hand items have their empty layer on "_0", and then the part's own picture
            // carries the name.
            const std::string visto = nombreImagen(*p0) == "mascara" ? nombreImagen(*p) : nombreImagen(*p0);
            // The order is part, "_1", "_0". vestirFigura reads colours 0, 1 and 2 back in that
            // order.
            personaje_.Elementos()->emplace_back(obtenerNombre(visto, c), std::vector<Color>{p->color, p1->color, p0->color},
                                                 c, rotado, posicion);
        } else {
            // Here "_0" comes first and the part second, the other way round from the hands.
            personaje_.Elementos()->emplace_back(obtenerNombre(nombreImagen(*p0), c), std::vector<Color>{p0->color, p->color},
                                                 c, rotado, posicion);
        }
    }
}

// The mirror is set, not toggled, so a second call leaves the part mirrored.
void ControlJuego::rotarObjetoActivo(std::string panelActivo) {
    GameObject* P = parte(panelActivo);
    if (panelActivo == "sostener") {
        Vector3 pos = P->localPosition();
        // "sostener" is not mirrored: its x is made positive, so -40 becomes 40, and its z goes to
        // 0. A turn of 120 degrees is added only while its angle is at most 121, so a part at 0
        // goes to 120 and one at 200 stays.
        P->setLocalPosition({pos.x < 0 ? -pos.x : pos.x, pos.y, 0.0f});
        if (P->localRotation().eulerAngles().z <= 121.0f) P->setLocalRotation(Quaternion::eulerZ(120.0f) * P->localRotation());
        return;
    }
    P->setLocalRotation(Quaternion::mirrorY());
}

// The figure is chosen by the name in personaje_, not by the name in the record. Outside the scene
// of several characters a null stands for the editor's own figure.
void ControlJuego::colocarPersonaje(const Personaje& registro) {
    GameObject* figuraEnEscena = nullptr;
    if (escenaPersonajesVisible()) {
        if (!personaje_.Name()) throw ErrorConfiguracion("ControlJuego: the current character has no name to find its figure by");
        figuraEnEscena = figuraEscena(*personaje_.Name());
        if (!figuraEnEscena) {
            throw ErrorConfiguracion("ControlJuego: no figure named \"" + Log::printable(*personaje_.Name()) + "\" on the scene");
        }
    }
    vestirFigura(registro, figuraEnEscena);
}

// Puts the layer order in place, then for each element in stored order the mirror, pictures,
// colours and position. A record without elements changes the layer order only. If an element
// throws, those before it stay dressed, but figura_ and the borrowed name are put back.
void ControlJuego::vestirFigura(const Personaje& registro, GameObject* figuraEnEscena) {
    const Personaje p = registro;  // the record may be the current character itself
    RestaurarFigura restaurar(figura_);
    const bool enEscena = figuraEnEscena != nullptr;
    // The steps that find a scene figure by the current character's name find this one
    // while it is dressed.
    struct RestaurarNombre {
        TextoOpcional& nombre;
        TextoOpcional antes;
        // Runs on a throw as well, so the scene figure's name does not stay in the current record.
        ~RestaurarNombre() { nombre = std::move(antes); }
    } restaurarNombre{personaje_.Name(), personaje_.Name()};
    if (enEscena) personaje_.Name() = figuraEnEscena->name();

    if (p.OrdenPartes()) {
        if (enEscena) {
            capas().ordenarCapas(*p.OrdenPartes(), figuraEnEscena);
        } else if (capas().personaje) {
            capas().ordenarCapas(*p.OrdenPartes(), capas().personaje);  // the editor's own figure
        } else {
            capas().ordenarCapas(*p.OrdenPartes(), "Personaje");
        }
    } else {
        capas().ReestablecerCapas();
    }
    if (!p.Elementos()) return;

    for (const Elemento& e : *p.Elementos()) {
        const std::string c = e.Categoria().value_or("");
        // ponerItem picks the figure afresh; the other steps work on the one it picked.
        if (e.Rotado()) {
            figura_ = figuraEnEscena;
            rotarObjetoActivo(c);
        }
        // The figure in hand: a scene figure is not looked for again part by part.
        if (c != "base") ponerItemEn(c, e.Nombre().value_or(""), figuraEnEscena);
        // ponerItemEn has put figura_ back to what it was before, which on the first element may
        // be another figure, so it is set again for the steps below.
        figura_ = figuraEnEscena;
        if (c == "fondo") continue;

        GameObject* P = parte(c);
        const std::vector<Color> vacia;
        const std::vector<Color>& col = e.Color() ? *e.Color() : vacia;
        // No colours, or a clear first colour, means the part keeps the tint it has.
        if (!col.empty() && !(col[0] == Color::clear())) {
            auto color = [&](std::size_t i) -> const Color& {
                if (i >= col.size()) {
                    throw ErrorConfiguracion("ControlJuego: the stored part \"" + Log::printable(c) + "\" has " +
                                             std::to_string(col.size()) + " colours, not " + std::to_string(i + 1));
                }
                return col[i];
            };
            if (ListasCategorias::esCon1(c)) {
                imagenDe(P)->color = color(0);
            } else if (ListasCategorias::esMano(c)) {
                // Plain hands take no tint of their own; they are coloured with the skin when
                // "cuerpo" is dressed.
                if (nombreImagen(*imagenDe(P)) != "manosBASE") {
                    imagenDe(hijo(P, c + "_0"))->color = color(2);
                    imagenDe(hijo(P, c + "_1"))->color = color(1);
                    imagenDe(P)->color = color(0);
                }
            } else {
                imagenDe(P)->color = color(1);
                imagenDe(hijo(P, c + "_0"))->color = color(0);
                if (c == "cuerpo") {
                    // The skin colour also goes on the head and hands, so a hand's own tint lasts
                    // only if its element comes after "cuerpo" in the record.
                    for (const char* piel : {"cabeza", "base_manoI", "base_manoD", "manoI", "manoD"}) pintar(piel, color(0));
                }
            }
        }

        GameObject* destino = P;
        if (ListasCategorias::esEspecial(c)) {
            destino = P->parent();
            if (!destino) throw ErrorConfiguracion("ControlJuego: part \"" + c + "\" has no parent");
        }
        const Vector3& pos = e.Posicion();
        // On the editor's own figure a position of all zeros counts as none stored and the part
        // stays where it is. On a scene figure zeros are written like any other position.
        if (enEscena || !(pos.x == 0.0f && pos.y == 0.0f && pos.z == 0.0f)) destino->setLocalPosition(pos);
    }
}

void ControlJuego::quitarDragablesYZoom() {
    // An empty list leaves no draggable object to place.
    pasos->colocarObjetoDragrable(ListaDragables{});
    if (ZoomFigura* zoom = colaboradores.zoom.get()) zoom->PersonajeCuerpo();
}

// Empties the stored elements and returns each part that has an entry in pInicial to its starting
// position, with the same colour on the part and its "_0". Sprites are not touched, and neither is
// the tint of a "_1" layer. It overwrites positions and tints, so own ones have to be set after
// it.
void ControlJuego::ponerInicio() {
    personaje_.Elementos() = std::vector<Elemento>{};
    for (const std::string& c : categorias) {
        auto inicio = pInicial.find(c);
        if (inicio == pInicial.end()) continue;
        GameObject* P = parte(c);
        GameObject* destino = P;
        if (ListasCategorias::esEspecial(c)) {
            destino = P->parent();
            if (!destino) throw ErrorConfiguracion("ControlJuego: part \"" + c + "\" has no parent");
        }
        destino->setLocalPosition(inicio->second);
        // 255 on the 0-to-1 scale, which shows as white; saved looks have always carried it.
        const Color blanco255{255.0f, 255.0f, 255.0f, 1.0f};
        imagenDe(P)->color = blanco255;
        if (!ListasCategorias::esCon1(c)) imagenDe(hijo(P, c + "_0"))->color = blanco255;
    }
}

// The fields become unset, not empty text. menuGuardar then asks for a name and menuBio shows
// empty inputs.
void ControlJuego::quitarNombreYBio() {
    personaje_.Name().reset();
    personaje_.Gustos().reset();
    personaje_.Disgustos().reset();
    personaje_.Edad().reset();
    personaje_.Resumen().reset();
}

// The items of the default look, dressed in this order.
void ControlJuego::vestirAspectoInicial(bool esPersonajeNoEditor) {
    // "mascara" takes an item off through ponerNada, which for the two hands means ManosSimples.
    static const std::pair<const char*, const char*> vestir[] = {
        {"cuerpo", "cuerpo_0"},       {"manoI", "mascara"},    {"manoD", "mascara"},
        {"ojos", "ojos_37"},          {"boca", "boca_6"},      {"nariz", "nariz_8"},
        {"orejas", "orejas_0"},       {"blush", "blush_39"},   {"cejas", "cejas_31"},
        {"cabelloFrente", "cabelloFrente_31"},
        {"cabelloAtras", "mascara"},  {"colitas", "mascara"},  {"cuernos", "mascara"},
        {"collar", "mascara"},        {"aretes", "mascara"},   {"lentes", "mascara"},
        {"gorro", "mascara"},         {"camiseta", "mascara"}, {"mangaD", "mascara"},
        {"mangaI", "mascara"},        {"sellos", "mascara"},   {"bufanda", "mascara"},
        {"faldaCorta", "mascara"},    {"pantalon", "mascara"}, {"corset", "mascara"},
        {"faldaLarga", "mascara"},    {"faldilla", "mascara"}, {"vestido", "mascara"},
        {"sueter", "mascara"},        {"calcetines", "mascara"}, {"zapatos", "mascara"},
        {"alas", "mascara"},
    };
    for (const auto& [c, n] : vestir) ponerItem(c, n, esPersonajeNoEditor);
}

// The items of the example character, dressed in this order.
void ControlJuego::vestirEjemplo(bool esPersonajeNoEditor) {
    // Both sleeves use "manga_1", the shared prefix that capasDeItem allows for, and each takes
    // index 1 of its own sheet.
    static const std::pair<const char*, const char*> vestir[] = {
        {"cuerpo", "cuerpo_0"},         {"ojos", "ojos_16"},           {"boca", "boca_6"},
        {"orejas", "orejas_37"},        {"cabelloFrente", "cabelloFrente_6"},
        {"cabelloAtras", "cabelloAtras_22"}, {"colitas", "colitas_11"}, {"collar", "collar_18"},
        {"gorro", "gorro_33"},          {"camiseta", "camiseta_0"},    {"mangaD", "manga_1"},
        {"mangaI", "manga_1"},          {"sellos", "sellos_32"},       {"bufanda", "mascara"},
        {"faldaCorta", "mascara"},      {"pantalon", "mascara"},       {"corset", "corset_9"},
        {"faldaLarga", "faldaLarga_18"}, {"faldilla", "mascara"},      {"vestido", "mascara"},
        {"sueter", "mascara"},          {"calcetines", "mascara"},     {"zapatos", "zapatos_0"},
        {"alas", "mascara"},
    };
    for (const auto& [c, n] : vestir) ponerItem(c, n, esPersonajeNoEditor);
}

// The example character's tints and its two moved parts, on the figure the assembly works on.
void ControlJuego::pintarEjemplo() {
    // A part and its "_0" layer are tinted apart, as with "gorro" and "gorro_0". Names are looked
    // up through figura_, so it must already point at the figure to paint.
    const std::pair<Color, std::vector<const char*>> tintes[] = {
        {de255(253, 237, 223),
         {"cuerpo", "manoI_0", "manoD_0", "manoI", "manoD", "cabeza", "cuerpo_0", "base_manoI", "base_manoD"}},
        {de255(255, 249, 177), {"cabelloFrente", "cabelloAtras", "colitas", "corset", "orejas_0"}},
        {de255(255, 133, 208), {"zapatos_0", "faldaLarga_0", "mangaI_0", "mangaD_0", "sellos_0", "gorro_0", "boca_0"}},
        {de255(255, 184, 228), {"collar_0", "corset_0", "orejas"}},
        {de255(247, 234, 70), {"gorro"}},
        {de255(108, 170, 253), {"ojos_0"}},
    };
    for (const auto& [color, objetos] : tintes) {
        for (const char* o : objetos) pintar(o, color);
    }
    parte("sellos")->setLocalPosition({0.0f, 831.5f, 0.0f});
    parte("orejas")->setLocalPosition({0.0f, 806.0f, 0.0f});
}

// Dressing comes first, then ponerInicio sets positions and tints, and the body is painted last
// because ponerInicio would overwrite it. The name and biography are kept, but the stored elements
// are emptied.
void ControlJuego::ponerFiguraInicial() {
    figura_ = nullptr;
    capas().ReestablecerCapas();
    vestirAspectoInicial();
    ponerInicio();
    for (const char* o : {"cuerpo", "mangaI", "mangaD", "manoI_0", "manoD_0", "cuerpo_0", "cabeza", "base_manoI",
                          "base_manoD", "manoI", "manoD"}) {
        pintar(o, Color::white());
    }
}

// Adds to the figure's reset what ponerEstado must not do: clearing the name and biography, the
// draggable objects and the zoom.
void ControlJuego::reestablecerPersonaje() {
    sonidoClick();
    ponerFiguraInicial();
    quitarNombreYBio();
    quitarDragablesYZoom();
}

// Returns what the editor's figure shows without changing the current record. construirPersonaje
// can only write into personaje_, so a copy is kept and put back on both ways out. The result
// carries the record's name and biography along with the elements and layer order just read.
Personaje ControlJuego::estadoEnPantalla() {
    const Personaje registro = personaje_;
    try {
        construirPersonaje();
    } catch (...) {
        personaje_ = registro;
        throw;
    }
    Personaje estado = std::move(personaje_);
    personaje_ = registro;
    return estado;
}

// Puts a state from estadoEnPantalla back. The figure is reset first because vestirFigura changes
// only the parts the state lists, and anything else would keep its present look.
void ControlJuego::ponerEstado(const Personaje& estado) {
    const Personaje p = estado;  // the state may be the current record itself
    ponerFiguraInicial();
    // A mirror is only ever put on by dressing; the state says which parts wear one.
    for (const std::string& c : categorias) {
        // rotarObjetoActivo does not turn a part back, so an earlier mirror would otherwise stay
        // on a part the state holds unmirrored.
        if (c != "fondo") parte(c)->setLocalRotation(Quaternion::identity());
    }
    // Assigned only now, since ponerFiguraInicial empties the elements of personaje_.
    personaje_ = p;
    vestirFigura(personaje_, nullptr);
}

void ControlJuego::colocarZudor() {
    figura_ = nullptr;
    capas().ReestablecerCapas();
    sonidoClick();
    vestirEjemplo(false);
    // Has to come before pintarEjemplo, whose tints and two moved parts it would overwrite.
    ponerInicio();
    quitarNombreYBio();
    pintarEjemplo();
    quitarDragablesYZoom();
}

}  // namespace lirabelle
