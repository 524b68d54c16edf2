#include "Figura.hpp"

#include <cstdio>

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "editor/partes/ListasCategorias.hpp"

namespace lirabelle {

namespace {

struct Lector {
    std::string origen;
    std::string& error;

    bool falla(const std::string& objeto, const std::string& texto) {
        error = origen + ": " + (objeto.empty() ? "" : "object \"" + objeto + "\": ") + texto;
        return false;
    }

    bool numero(const pugi::xml_node& n, const char* clave, double& v, bool obligatorio,
                const std::string& objeto) {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) {
            if (obligatorio) return falla(objeto, std::string("missing key \"") + clave + "\"");
            return true;
        }
        const char* s = a.value();
        char* fin = nullptr;
        v = std::strtod(s, &fin);
        if (fin == s || *fin != '\0' || !std::isfinite(v))
            return falla(objeto, std::string("key \"") + clave + "\" is not a number: \"" + s + "\"");
        return true;
    }

    bool marco(const pugi::xml_node& n, Marco& m, bool obligatorio, const std::string& objeto) {
        pugi::xml_attribute a = n.attribute("marco");
        if (!a) {
            if (obligatorio) return falla(objeto, "missing key \"marco\"");
            return true;
        }
        std::istringstream in(a.value());
        double v[4];
        for (double& x : v) {
            if (!(in >> x) || !std::isfinite(x))
                return falla(objeto, std::string("key \"marco\" is not four numbers: \"") + a.value() + "\"");
        }
        std::string resto;
        if (in >> resto) return falla(objeto, std::string("key \"marco\" is not four numbers: \"") + a.value() + "\"");
        if (v[2] <= v[0] || v[3] <= v[1]) return falla(objeto, "key \"marco\" is an empty rectangle");
        m.x0 = v[0], m.y0 = v[1], m.x1 = v[2], m.y1 = v[3];
        double ppu = m.ppu;
        if (!numero(n, "ppu", ppu, obligatorio, objeto)) return false;
        if (ppu <= 0 || ppu > 8) return falla(objeto, "key \"ppu\" must lie between 0 and 8");
        m.ppu = ppu;
        return true;
    }

    bool booleano(const pugi::xml_node& n, const char* clave, bool& v, const std::string& objeto) {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) return true;
        std::string s = a.value();
        if (s == "true") v = true;
        else if (s == "false") v = false;
        else return falla(objeto, std::string("key \"") + clave + "\" is not true or false: \"" + s + "\"");
        return true;
    }
};

}  // namespace

std::optional<Figura> Figura::cargar(const std::string& ruta, std::string& error) {
    std::ifstream in(ruta, std::ios::binary);
    if (!in) {
        error = ruta + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return desdeTexto(ss.str(), error, ruta);
}

std::optional<Figura> Figura::desdeTexto(const std::string& xml, std::string& error, const std::string& origen) {
    Lector lec{origen, error};
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        error = origen + ": not well-formed XML (" + r.description() + ")";
        return std::nullopt;
    }
    pugi::xml_node raiz = doc.child("figura");
    if (!raiz) {
        error = origen + ": missing root element \"figura\"";
        return std::nullopt;
    }
    Figura f;
    std::set<std::string> vistos;
    int ordenCapa = 0;
    for (pugi::xml_node capa : raiz.children("capa")) {
        ObjetoFigura o;
        o.nombre = capa.attribute("nombre").value();
        if (o.nombre.empty()) {
            lec.falla("", "layer number " + std::to_string(ordenCapa) + " has no \"nombre\"");
            return std::nullopt;
        }
        if (!vistos.insert(o.nombre).second) {
            lec.falla(o.nombre, "appears twice");
            return std::nullopt;
        }
        if (!lec.numero(capa, "x", o.x, true, o.nombre) || !lec.numero(capa, "y", o.y, true, o.nombre) ||
            !lec.numero(capa, "z", o.z, false, o.nombre) || !lec.marco(capa, o.marco, true, o.nombre) ||
            !lec.booleano(capa, "espejo", o.espejo, o.nombre))
            return std::nullopt;
        o.imagen = capa.attribute("imagen").value();
        if (const std::string t = capa.attribute("tarjeta").value(); !t.empty()) {
            double a = 0, b = 0;
            char resto = 0;
            if (t == "izquierda") {
                o.tarjetaIzquierda = true;
            } else if (std::sscanf(t.c_str(), "%lf %lf %c", &a, &b, &resto) == 2 && a < b) {
                o.tarjetaBanda = true;
                o.tarjetaDesde = a;
                o.tarjetaHasta = b;
            } else {
                lec.falla(o.nombre, "\"tarjeta\" is neither \"izquierda\" nor two rising heights: \"" + t + "\"");
                return std::nullopt;
            }
        }
        o.orden = ordenCapa++;
        f.objetos_.push_back(o);
        int ordenHijo = 0;
        for (pugi::xml_node hijo : capa.children("hijo")) {
            ObjetoFigura h;
            h.nombre = hijo.attribute("nombre").value();
            h.padre = o.nombre;
            if (h.nombre.empty()) {
                lec.falla(o.nombre, "child number " + std::to_string(ordenHijo) + " has no \"nombre\"");
                return std::nullopt;
            }
            if (!vistos.insert(h.nombre).second) {
                lec.falla(h.nombre, "appears twice");
                return std::nullopt;
            }
            h.marco = o.marco;
            if (!lec.numero(hijo, "x", h.x, false, h.nombre) || !lec.numero(hijo, "y", h.y, false, h.nombre) ||
                !lec.numero(hijo, "z", h.z, false, h.nombre) || !lec.marco(hijo, h.marco, false, h.nombre) ||
                !lec.booleano(hijo, "detras", h.detras, h.nombre) ||
                !lec.booleano(hijo, "espejo", h.espejo, h.nombre))
                return std::nullopt;
            if (hijo.attribute("marco") && !hijo.attribute("ppu")) {
                lec.falla(h.nombre, "missing key \"ppu\"");
                return std::nullopt;
            }
            h.imagen = hijo.attribute("imagen").value();
            h.orden = ordenHijo++;
            f.objetos_.push_back(h);
        }
    }

    // Every object the editor addresses must be there.
    auto exige = [&](const std::string& nombre, const std::string& padre) {
        const ObjetoFigura* o = f.buscar(nombre);
        if (!o) return lec.falla(nombre, padre.empty() ? "missing layer" : "missing child of \"" + padre + "\"");
        if (o->padre != padre)
            return lec.falla(nombre, padre.empty() ? "must be a layer of \"Personaje\""
                                                   : "must be a child of \"" + padre + "\"");
        return true;
    };
    std::vector<std::string> capas(ListasCategorias::categorias().begin(), ListasCategorias::categorias().end());
    capas.push_back("base_manoI");
    capas.push_back("base_manoD");
    for (const std::string& c : capas) {
        if (!exige(c, "")) return std::nullopt;
        if (!ListasCategorias::esCon1(c) && !exige(c + "_0", c)) return std::nullopt;
        if (ListasCategorias::esMano(c) && !exige(c + "_1", c)) return std::nullopt;
    }
    if (!exige("cabeza", "cuerpo")) return std::nullopt;
    if (f.buscar("cabeza")->imagen.empty()) {
        lec.falla("cabeza", "missing key \"imagen\"");
        return std::nullopt;
    }
    return f;
}

std::vector<const ObjetoFigura*> Figura::capas() const {
    std::vector<const ObjetoFigura*> v;
    for (const ObjetoFigura& o : objetos_)
        if (o.padre.empty()) v.push_back(&o);
    return v;
}

std::vector<const ObjetoFigura*> Figura::hijos(const std::string& padre) const {
    std::vector<const ObjetoFigura*> v;
    for (const ObjetoFigura& o : objetos_)
        if (o.padre == padre && !padre.empty()) v.push_back(&o);
    return v;
}

const ObjetoFigura* Figura::buscar(const std::string& nombre) const {
    for (const ObjetoFigura& o : objetos_)
        if (o.nombre == nombre) return &o;
    return nullptr;
}

Punto Figura::origen(const std::string& nombre) const {
    Punto p;
    const ObjetoFigura* o = buscar(nombre);
    while (o) {
        p.x += o->x;
        p.y += o->y;
        o = o->padre.empty() ? nullptr : buscar(o->padre);
    }
    return p;
}

Marco Figura::marcoDe(const std::string& nombre) const {
    const ObjetoFigura* o = buscar(nombre);
    return o ? o->marco : Marco{};
}

}  // namespace lirabelle
