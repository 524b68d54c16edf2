#include "editor/PlantillaPersonaje.hpp"

#include <charconv>
#include <initializer_list>
#include <pugixml.hpp>
#include <unordered_set>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {

namespace {

class Lector {
public:
    explicit Lector(const std::string& archivo) : archivo_(archivo) {}

    [[noreturn]] void fallo(std::string_view objeto, std::string_view clave, std::string_view que) const {
        throw ErrorConfiguracion(Log::printable(archivo_) + ": " + std::string(objeto) + ": \"" +
                                 Log::printable(clave) + "\" " + std::string(que));
    }

    // Every attribute must be one of the known keys.
    void soloClaves(const pugi::xml_node& n, std::string_view objeto, std::initializer_list<std::string_view> claves) const {
        for (const pugi::xml_attribute& a : n.attributes()) {
            bool conocida = false;
            for (std::string_view c : claves) conocida = conocida || c == a.name();
            if (!conocida) fallo(objeto, a.name(), "is not a known key");
        }
    }

    std::string texto(const pugi::xml_node& n, std::string_view objeto, const char* clave, bool requerido) const {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) {
            if (requerido) fallo(objeto, clave, "is missing");
            return {};
        }
        return a.value();
    }

    static bool numero(std::string_view s, float& v) {
        const char* fin = s.data() + s.size();
        auto [p, ec] = std::from_chars(s.data(), fin, v);
        return ec == std::errc() && p == fin && !s.empty();
    }

    float num(const pugi::xml_node& n, std::string_view objeto, const char* clave, bool requerido) const {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) {
            if (requerido) fallo(objeto, clave, "is missing");
            return 0.0f;
        }
        float v = 0.0f;
        if (!numero(a.value(), v)) fallo(objeto, clave, "is not a number: \"" + Log::printable(a.value()) + "\"");
        return v;
    }

    bool booleano(const pugi::xml_node& n, std::string_view objeto, const char* clave) const {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) return false;
        std::string_view v = a.value();
        if (v == "true") return true;
        if (v == "false") return false;
        fallo(objeto, clave, "is neither \"true\" nor \"false\": \"" + Log::printable(v) + "\"");
    }

    // "left bottom right top", four numbers.
    void marco(const pugi::xml_node& n, std::string_view objeto, bool requerido) const {
        pugi::xml_attribute a = n.attribute("marco");
        if (!a) {
            if (requerido) fallo(objeto, "marco", "is missing");
            return;
        }
        std::string_view s = a.value();
        int cuenta = 0;
        while (!s.empty()) {
            std::size_t fin = s.find(' ');
            std::string_view parte = s.substr(0, fin);
            float v = 0.0f;
            if (!parte.empty()) {
                if (!numero(parte, v)) fallo(objeto, "marco", "is not four numbers: \"" + Log::printable(a.value()) + "\"");
                ++cuenta;
            }
            s = fin == std::string_view::npos ? std::string_view{} : s.substr(fin + 1);
        }
        if (cuenta != 4) fallo(objeto, "marco", "is not four numbers: \"" + Log::printable(a.value()) + "\"");
    }

private:
    const std::string& archivo_;
};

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
    p.archivo_ = archivo;
    Lector l(p.archivo_);
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(archivo.c_str());
    if (!r) throw ErrorConfiguracion(Log::printable(archivo) + ": cannot be read as XML: " + r.description());
    pugi::xml_node raiz = doc.child("figura");
    if (!raiz) throw ErrorConfiguracion(Log::printable(archivo) + ": no <figura> element");

    std::unordered_set<std::string> nombres;
    for (const pugi::xml_node& n : raiz.children()) {
        if (n.type() != pugi::node_element) continue;
        if (std::string_view(n.name()) != "capa") l.fallo("figura", n.name(), "is not a known element");
        Capa c;
        c.nombre = l.texto(n, "capa", "nombre", true);
        const std::string objeto = "capa \"" + Log::printable(c.nombre) + "\"";
        if (c.nombre.empty()) l.fallo("capa", "nombre", "is empty");
        if (!nombres.insert(c.nombre).second) l.fallo(objeto, "nombre", "names a second object");
        l.soloClaves(n, objeto, {"nombre", "x", "y", "z", "espejo", "marco", "ppu", "imagen", "tarjeta"});
        if (const std::string t = l.texto(n, objeto, "tarjeta", false); !t.empty()) {
            if (t == "izquierda") {
                c.tarjeta.izquierda = true;
            } else {
                const auto espacio = t.find(' ');
                float a = 0.0f, b = 0.0f;
                if (espacio == std::string::npos || !Lector::numero(std::string_view(t).substr(0, espacio), a) ||
                    !Lector::numero(std::string_view(t).substr(espacio + 1), b) || !(a < b)) {
                    l.fallo(objeto, "tarjeta", "is neither \"izquierda\" nor two rising heights: \"" + Log::printable(t) + "\"");
                }
                c.tarjeta.conBanda = true;
                c.tarjeta.desde = a;
                c.tarjeta.hasta = b;
            }
        }
        c.posicion = {l.num(n, objeto, "x", true), l.num(n, objeto, "y", true), l.num(n, objeto, "z", false)};
        c.espejo = l.booleano(n, objeto, "espejo");
        l.marco(n, objeto, true);
        l.num(n, objeto, "ppu", true);
        c.imagen = l.texto(n, objeto, "imagen", false);
        for (const pugi::xml_node& h : n.children()) {
            if (h.type() != pugi::node_element) continue;
            if (std::string_view(h.name()) != "hijo") l.fallo(objeto, h.name(), "is not a known element");
            Hijo hijo;
            hijo.nombre = l.texto(h, objeto + " hijo", "nombre", true);
            const std::string objetoHijo = "hijo \"" + Log::printable(hijo.nombre) + "\" of " + objeto;
            if (hijo.nombre.empty()) l.fallo(objetoHijo, "nombre", "is empty");
            if (!nombres.insert(hijo.nombre).second) l.fallo(objetoHijo, "nombre", "names a second object");
            l.soloClaves(h, objetoHijo, {"nombre", "x", "y", "z", "detras", "marco", "ppu", "imagen"});
            hijo.posicion = {l.num(h, objetoHijo, "x", false), l.num(h, objetoHijo, "y", false),
                             l.num(h, objetoHijo, "z", false)};
            hijo.detras = l.booleano(h, objetoHijo, "detras");
            l.marco(h, objetoHijo, false);
            l.num(h, objetoHijo, "ppu", false);
            hijo.imagen = l.texto(h, objetoHijo, "imagen", false);
            c.hijos.push_back(std::move(hijo));
        }
        p.capas_.push_back(std::move(c));
    }
    if (p.capas_.empty()) throw ErrorConfiguracion(Log::printable(archivo) + ": figura: no <capa> element");
    return p;
}

PlantillaPersonaje::Tarjeta PlantillaPersonaje::tarjeta(const std::string& capa) const {
    for (const Capa& c : capas_) {
        if (c.nombre == capa) return c.tarjeta;
    }
    return {};
}

GameObject* PlantillaPersonaje::construir(GameObject* padre, ResourceStore& recursos) const {
    GameObject* personaje = GameObject::create("Personaje", padre);
    for (const Capa& c : capas_) {
        GameObject* capa = GameObject::create(c.nombre, personaje);
        capa->setLocalPosition(c.posicion);
        if (c.espejo) capa->setLocalRotation(Quaternion::mirrorY());
        ponerImagen(*capa, c.imagen, false, recursos);
        for (const Hijo& h : c.hijos) {
            GameObject* hijo = GameObject::create(h.nombre, capa);
            hijo->setLocalPosition(h.posicion);
            ponerImagen(*hijo, h.imagen, h.detras, recursos);
        }
    }
    return personaje;
}

namespace {

std::string numero(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string posicion(const Vector3& v) { return numero(v.x) + " " + numero(v.y) + " " + numero(v.z); }

void campo(pugi::xml_node componente, const char* nombre, const std::string& valor) {
    pugi::xml_node f = componente.append_child("field");
    f.append_attribute("name") = nombre;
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
    const std::string raiz = donde.padre.empty() ? std::string("Personaje") : donde.padre + "/Personaje";
    pugi::xml_node p = parte.append_child("node");
    p.append_attribute("name") = "Personaje";
    if (!donde.padre.empty()) p.append_attribute("parent") = donde.padre.c_str();
    if (!donde.etiqueta.empty()) p.append_attribute("tag") = donde.etiqueta.c_str();
    pugi::xml_node t = p.append_child("transform");
    t.append_attribute("position") = posicion(donde.posicion).c_str();
    t.append_attribute("scale") = (numero(donde.escala) + " " + numero(donde.escala)).c_str();
    if (donde.conGrupo) p.append_child("component").append_attribute("type") = "FigureGroup";
    for (const Capa& c : capas_) {
        pugi::xml_node n = nodo(parte, c.nombre, raiz, c.posicion);
        if (c.espejo) n.child("transform").append_attribute("quaternion") = "0 -1 0 0";
        imagen(n, c.imagen, false);
        for (const Hijo& h : c.hijos) imagen(nodo(parte, h.nombre, raiz + "/" + c.nombre, h.posicion), h.imagen, h.detras);
    }
}

}  // namespace lirabelle
