/*
 * Turns the figure geometry into one two-level tree in two forms: construir makes live objects,
 * escribirNodos writes scene nodes. Both take the layers in the geometry's order and finish a
 * layer's children before the next layer, with the same positions, mirroring, pictures and
 * behind-parent flags, so a change to one form has to be repeated in the other. The geometry is
 * loaded once by cargar and only read afterwards, so one template can build any number of figures.
 */
#include "editor/PlantillaPersonaje.hpp"

#include <charconv>
#include <pugixml.hpp>

#include "platform/base/Log.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {

Vector3 posicionDe(const ObjetoFigura& o) {
    return {static_cast<float>(o.x), static_cast<float>(o.y), static_cast<float>(o.z)};
}

// The object gets its Picture even when there is no image to show. An empty name means a picture
// left blank on purpose and is not logged; only a name the store cannot load is.
Picture* ponerImagen(GameObject& o, const std::string& imagen, bool detras, ResourceStore& recursos) {
    auto* pic = o.addComponent<Picture>();
    pic->nativeSize = true;
    pic->drawBehindParent = detras;
    pic->color = Color::white();
    if (!imagen.empty()) {
        pic->sprite = recursos.loadSprite(imagen);
        if (!pic->sprite) Log::error("figure object \"" + o.name() + "\": no picture at \"" + Log::printable(imagen) + "\"");
    }
    return pic;
}

}  // namespace

PlantillaPersonaje PlantillaPersonaje::delAlmacen(const ResourceStore& recursos) {
    return cargar(recursos.filePath("Data/figura", ".xml"));
}

PlantillaPersonaje PlantillaPersonaje::cargar(const std::string& archivo) {
    PlantillaPersonaje p;
    p.geometria_ = GeometriaFigura::cargar(archivo);
    return p;
}

PlantillaPersonaje::Tarjeta PlantillaPersonaje::tarjeta(const std::string& capa) const {
    const ObjetoFigura* o = geometria_.buscar(capa);
    // An unknown name and a child object, which has a padre, both get the default framing; only
    // top-level layers carry their own.
    if (!o || !o->padre.empty()) return {};
    return {o->tarjetaIzquierda, o->tarjetaBanda, static_cast<float>(o->tarjetaDesde), static_cast<float>(o->tarjetaHasta)};
}

GameObject* PlantillaPersonaje::construir(GameObject* padre, ResourceStore& recursos) const {
    GameObject* personaje = GameObject::create("Personaje", padre);
    for (const ObjetoFigura* c : geometria_.capas()) {
        GameObject* capa = GameObject::create(c->nombre, personaje);
        capa->setLocalPosition(posicionDe(*c));
        // The children are created under the layer, so they turn with it and keep their positions
        // as given in the geometry.
        if (c->espejo) capa->setLocalRotation(Quaternion::mirrorY());
        ponerImagen(*capa, c->imagen, false, recursos);
        for (const ObjetoFigura* h : geometria_.hijos(c->nombre)) {
            GameObject* hijo = GameObject::create(h->nombre, capa);
            hijo->setLocalPosition(posicionDe(*h));
            ponerImagen(*hijo, h->imagen, h->detras, recursos);
        }
    }
    return personaje;
}

namespace {

// Without a precision, to_chars gives the shortest text that reads back as the same float, with a
// point whatever the locale: 0.5f becomes "0.5" and 2.0f becomes "2". It writes no terminating
// zero, so the string has to end at r.ptr.
std::string numero(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string posicion(const Vector3& v) { return numero(v.x) + " " + numero(v.y) + " " + numero(v.z); }

void campo(pugi::xml_node componente, const char* nombre, const std::string& valor) {
    pugi::xml_node f = componente.append_child("field");
    f.append_attribute("name") = nombre;
    // pugixml copies the text, so the temporary strings passed here and in the other attributes
    // need not outlive the call.
    f.append_attribute("value") = valor.c_str();
}

// One object of the figure: a node with its transform and its native-size picture.
pugi::xml_node nodo(pugi::xml_node parte, const std::string& nombre, const std::string& padre, const Vector3& pos) {
    pugi::xml_node n = parte.append_child("node");
    n.append_attribute("name") = nombre.c_str();
    if (!padre.empty()) n.append_attribute("parent") = padre.c_str();
    n.append_child("transform").append_attribute("position") = posicion(pos).c_str();
    return n;
}

void imagen(pugi::xml_node n, const std::string& sprite, bool detras) {
    pugi::xml_node c = n.append_child("component");
    c.append_attribute("type") = "Picture";
    campo(c, "nativeSize", "true");
    if (detras) campo(c, "drawBehindParent", "true");
    if (!sprite.empty()) campo(c, "sprite", sprite);
}

}  // namespace

void PlantillaPersonaje::escribirNodos(pugi::xml_node parte, const Colocacion& donde) const {
    // All nodes are written flat under parte, and the parent paths alone form the tree. With padre
    // "A/B" the layers name "A/B/Personaje" as their parent, and the children of a layer "C" name
    // "A/B/Personaje/C"; with no padre the paths start at "Personaje".
    const std::string raiz = donde.padre.empty() ? std::string("Personaje") : donde.padre + "/Personaje";
    pugi::xml_node p = parte.append_child("node");
    p.append_attribute("name") = "Personaje";
    if (!donde.padre.empty()) p.append_attribute("parent") = donde.padre.c_str();
    if (!donde.etiqueta.empty()) p.append_attribute("tag") = donde.etiqueta.c_str();
    pugi::xml_node t = p.append_child("transform");
    t.append_attribute("position") = posicion(donde.posicion).c_str();
    t.append_attribute("scale") = (numero(donde.escala) + " " + numero(donde.escala)).c_str();
    if (donde.conGrupo) p.append_child("component").append_attribute("type") = "FigureGroup";
    for (const ObjetoFigura* c : geometria_.capas()) {
        pugi::xml_node n = nodo(parte, c->nombre, raiz, posicionDe(*c));
        // The written counterpart of Quaternion::mirrorY() in construir; the two have to stay the
        // same turn.
        if (c->espejo) n.child("transform").append_attribute("quaternion") = "0 -1 0 0";
        imagen(n, c->imagen, false);
        for (const ObjetoFigura* h : geometria_.hijos(c->nombre)) {
            imagen(nodo(parte, h->nombre, raiz + "/" + c->nombre, posicionDe(*h)), h->imagen, h->detras);
        }
    }
}

}  // namespace lirabelle
