/*
 * Reads the figure's XML into one flat list of layers and children, and gives up at the first
 * fault instead of returning part of a figure. cargar reads the file and hands its text to leer,
 * which walks the elements while Lector converts and checks their attributes.
 * exigirObjetosDelEditor is a separate step that leer does not run: it compares the finished list
 * with the editor's categories. capas, hijos and buscar return pointers into that list, so these
 * last no longer than the GeometriaFigura they came from.
 */
#include "editor/partes/GeometriaFigura.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <pugixml.hpp>
#include <iterator>
#include <unordered_set>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/Log.hpp"

namespace lirabelle {

namespace {

// Converts attributes to typed values. Each failed check ends in fallo, which throws, so the code
// after a check can rely on the value.
class Lector {
public:
    explicit Lector(const std::string& archivo) : archivo_(archivo) {}

    [[noreturn]] void fallo(std::string_view objeto, std::string_view clave, std::string_view que) const {
        throw ErrorConfiguracion(Log::printable(archivo_) + ": " + std::string(objeto) + ": \"" +
                                 Log::printable(clave) + "\" " + std::string(que));
    }

    // Every attribute must be one of the known keys.
    void soloClaves(const pugi::xml_node& n, std::string_view objeto, std::initializer_list<std::string_view> claves) const {
        // Without this check a misspelt optional key, such as "espjo", would be passed over and
        // the default used with no message.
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

    // A whole finite decimal number, nothing before or after it.
    static bool numero(std::string_view s, double& v) {
        const char* fin = s.data() + s.size();
        // from_chars skips no leading space, so " 1" fails, and p stops at the first unread
        // character, so "12px" fails at the "p". It does accept "inf" and "nan", which isfinite
        // then turns away.
        auto [p, ec] = std::from_chars(s.data(), fin, v);
        return ec == std::errc() && p == fin && !s.empty() && std::isfinite(v);
    }

    // Leaves v as it is when the key is absent and not required.
    void num(const pugi::xml_node& n, std::string_view objeto, const char* clave, bool requerido, double& v) const {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) {
            if (requerido) fallo(objeto, clave, "is missing");
            return;
        }
        if (!numero(a.value(), v)) fallo(objeto, clave, "is not a number: \"" + Log::printable(a.value()) + "\"");
    }

    void booleano(const pugi::xml_node& n, std::string_view objeto, const char* clave, bool& v) const {
        pugi::xml_attribute a = n.attribute(clave);
        if (!a) return;
        std::string_view s = a.value();
        if (s == "true") {
            v = true;
        } else if (s == "false") {
            v = false;
        } else {
            fallo(objeto, clave, "is neither \"true\" nor \"false\": \"" + Log::printable(s) + "\"");
        }
    }

    // "left bottom right top", four numbers around a rectangle that is not empty, with the
    // pixels per unit beside them. Without a marco the frame stays m (the parent's for a
    // child); a marco always needs its ppu.
    void marco(const pugi::xml_node& n, std::string_view objeto, bool requerido, Marco& m) const {
        pugi::xml_attribute a = n.attribute("marco");
        if (!a) {
            if (requerido) fallo(objeto, "marco", "is missing");
            // The value goes into a local copy: a ppu without a marco must still be a number, but
            // the frame keeps the one it had.
            double ppu = m.ppu;
            num(n, objeto, "ppu", false, ppu);
            return;
        }
        const std::string cuatro = "is not four numbers: \"" + Log::printable(a.value()) + "\"";
        std::string_view s = a.value();
        double v[4];
        int cuenta = 0;
        while (!s.empty()) {
            const std::size_t inicio = s.find_first_not_of(" \t\r\n");
            if (inicio == std::string_view::npos) break;
            s.remove_prefix(inicio);
            // After the last number find_first_of gives npos, which min cuts down to the length
            // that is left.
            const std::size_t fin = std::min(s.find_first_of(" \t\r\n"), s.size());
            // The count is tested first, so a fifth number fails before it could be written past
            // the end of v.
            if (cuenta == 4 || !numero(s.substr(0, fin), v[cuenta])) fallo(objeto, "marco", cuatro);
            ++cuenta;
            s.remove_prefix(fin);
        }
        if (cuenta != 4) fallo(objeto, "marco", cuatro);
        // "-1 0 1 3" passes, since 1 > -1 and 3 > 0, and gives a frame 2 wide and 3 high; "1 0 1
        // 3" has no width and fails.
        if (v[2] <= v[0] || v[3] <= v[1]) {
            fallo(objeto, "marco", "is an empty rectangle: \"" + Log::printable(a.value()) + "\"");
        }
        double ppu = 0;
        num(n, objeto, "ppu", true, ppu);
        if (ppu <= 0 || ppu > 8) fallo(objeto, "ppu", "must lie above 0 and at most 8");
        m = Marco{v[0], v[1], v[2], v[3], ppu};
    }

    // "izquierda", or two rising heights "desde hasta".
    void tarjeta(const pugi::xml_node& n, std::string_view objeto, ObjetoFigura& o) const {
        const std::string t = texto(n, objeto, "tarjeta", false);
        // texto gives an empty string for an absent key and for an empty value, so both leave the
        // card framing at its defaults.
        if (t.empty()) return;
        if (t == "izquierda") {
            o.tarjetaIzquierda = true;
            return;
        }
        const auto espacio = t.find(' ');
        double a = 0, b = 0;
        // The split is at the first space only: "0.5 1.2" gives 0.5 and 1.2, but with two spaces
        // the second part starts with a space and numero rejects it. The npos test has to come
        // first, because both substr calls count on a real position. Equal heights fail as well.
        if (espacio == std::string::npos || !numero(std::string_view(t).substr(0, espacio), a) ||
            !numero(std::string_view(t).substr(espacio + 1), b) || !(a < b)) {
            fallo(objeto, "tarjeta", "is neither \"izquierda\" nor two rising heights: \"" + Log::printable(t) + "\"");
        }
        o.tarjetaBanda = true;
        o.tarjetaDesde = a;
        o.tarjetaHasta = b;
    }

private:
    const std::string& archivo_;
};

std::string capaNombrada(const std::string& nombre) { return "capa \"" + Log::printable(nombre) + "\""; }

}  // namespace

GeometriaFigura GeometriaFigura::cargar(const std::string& archivo) {
    // Binary mode passes the bytes on unchanged, leaving line ends and encoding to the XML parser.
    std::ifstream in(archivo, std::ios::binary);
    if (!in) throw ErrorConfiguracion(Log::printable(archivo) + ": cannot be read");
    const std::string texto{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw ErrorConfiguracion(Log::printable(archivo) + ": cannot be read");
    return leer(texto, archivo);
}

GeometriaFigura GeometriaFigura::leer(std::string_view xml, const std::string& origen) {
    GeometriaFigura g;
    // Stored before Lector is built, because Lector keeps a reference to this string and not a
    // copy.
    g.archivo_ = origen;
    Lector l(g.archivo_);
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) throw ErrorConfiguracion(Log::printable(origen) + ": cannot be read as XML: " + r.description());
    pugi::xml_node raiz = doc.child("figura");
    if (!raiz) throw ErrorConfiguracion(Log::printable(origen) + ": no <figura> element");

    // One set serves layers and children alike: a child may not take the name of a layer or of
    // another layer's child, which is what lets buscar find an object by its name alone.
    std::unordered_set<std::string> nombres;
    int ordenCapa = 0;
    for (const pugi::xml_node& n : raiz.children()) {
        // Nodes that are not elements, such as loose text, are skipped without an error; an
        // element other than capa is refused.
        if (n.type() != pugi::node_element) continue;
        if (std::string_view(n.name()) != "capa") l.fallo("figura", n.name(), "is not a known element");
        ObjetoFigura c;
        // The name is read ahead of the other keys so that the errors below can say which layer
        // they concern.
        c.nombre = l.texto(n, "capa", "nombre", true);
        const std::string objeto = capaNombrada(c.nombre);
        if (c.nombre.empty()) l.fallo("capa", "nombre", "is empty");
        if (!nombres.insert(c.nombre).second) l.fallo(objeto, "nombre", "names a second object");
        l.soloClaves(n, objeto, {"nombre", "x", "y", "z", "espejo", "marco", "ppu", "imagen", "tarjeta"});
        l.tarjeta(n, objeto, c);
        l.num(n, objeto, "x", true, c.x);
        l.num(n, objeto, "y", true, c.y);
        l.num(n, objeto, "z", false, c.z);
        l.booleano(n, objeto, "espejo", c.espejo);
        l.marco(n, objeto, true, c.marco);
        c.imagen = l.texto(n, objeto, "imagen", false);
        c.orden = ordenCapa++;
        // Copied and not moved, since the children below still read c.nombre and c.marco. Adding
        // it before them puts each child after its layer in the list.
        g.objetos_.push_back(c);

        // Starts again for each layer: two layers with two children each number them 0, 1 and 0,
        // 1.
        int ordenHijo = 0;
        for (const pugi::xml_node& h : n.children()) {
            if (h.type() != pugi::node_element) continue;
            if (std::string_view(h.name()) != "hijo") l.fallo(objeto, h.name(), "is not a known element");
            ObjetoFigura hijo;
            hijo.nombre = l.texto(h, objeto + " hijo", "nombre", true);
            hijo.padre = c.nombre;
            const std::string objetoHijo = "hijo \"" + Log::printable(hijo.nombre) + "\" of " + objeto;
            if (hijo.nombre.empty()) l.fallo(objetoHijo, "nombre", "is empty");
            if (!nombres.insert(hijo.nombre).second) l.fallo(objetoHijo, "nombre", "names a second object");
            l.soloClaves(h, objetoHijo, {"nombre", "x", "y", "z", "detras", "marco", "ppu", "imagen"});
            l.num(h, objetoHijo, "x", false, hijo.x);
            l.num(h, objetoHijo, "y", false, hijo.y);
            l.num(h, objetoHijo, "z", false, hijo.z);
            l.booleano(h, objetoHijo, "detras", hijo.detras);
            // Has to come before the call to marco, which leaves the frame untouched when the
            // child has no marco of its own.
            hijo.marco = c.marco;
            l.marco(h, objetoHijo, false, hijo.marco);
            hijo.imagen = l.texto(h, objetoHijo, "imagen", false);
            hijo.orden = ordenHijo++;
            g.objetos_.push_back(std::move(hijo));
        }
    }
    if (g.objetos_.empty()) throw ErrorConfiguracion(Log::printable(origen) + ": figura: no <capa> element");
    return g;
}

void GeometriaFigura::exigirObjetosDelEditor() const {
    auto falta = [&](const std::string& que) { throw ErrorConfiguracion(Log::printable(archivo_) + ": " + que); };
    // An empty padre stands for the figure itself, so the object must be a layer. falta throws, so
    // o is not null once the comparison of parents is reached.
    auto exige = [&](const std::string& nombre, const std::string& padre) {
        const ObjetoFigura* o = buscar(nombre);
        const std::string donde = padre.empty() ? std::string("figura") : capaNombrada(padre);
        const std::string que = padre.empty() ? "capa" : "hijo";
        if (!o) falta(donde + ": " + que + " \"" + nombre + "\" is missing");
        if (o->padre != padre) falta("\"" + nombre + "\" must be a " + que + " of " + donde);
    };
    std::vector<std::string> capas(ListasCategorias::categorias().begin(), ListasCategorias::categorias().end());
    capas.push_back("base_manoI");
    capas.push_back("base_manoD");
    // For "boca" this asks for the layer "boca" and, unless esCon1 holds for it, for the child
    // "boca_0". The two hand bases go through the same tests as the categories.
    for (const std::string& c : capas) {
        exige(c, "");
        if (!ListasCategorias::esCon1(c)) exige(c + "_0", c);
        if (ListasCategorias::esMano(c)) exige(c + "_1", c);
    }
    exige("cabeza", "cuerpo");
    // The result of buscar can be used unchecked only because the exige above has already thrown
    // if "cabeza" is missing.
    if (buscar("cabeza")->imagen.empty()) falta("hijo \"cabeza\" of capa \"cuerpo\": \"imagen\" is missing");
}

// No sorting is needed: leer numbers the layers in the order it stores them, so list order is
// sibling order.
std::vector<const ObjetoFigura*> GeometriaFigura::capas() const {
    std::vector<const ObjetoFigura*> v;
    for (const ObjetoFigura& o : objetos_) {
        if (o.padre.empty()) v.push_back(&o);
    }
    return v;
}

std::vector<const ObjetoFigura*> GeometriaFigura::hijos(const std::string& padre) const {
    std::vector<const ObjetoFigura*> v;
    // Layers carry an empty padre, so without this line an empty name would return all the layers
    // as children.
    if (padre.empty()) return v;
    for (const ObjetoFigura& o : objetos_) {
        if (o.padre == padre) v.push_back(&o);
    }
    return v;
}

// Names are unique after leer, so the first match is the only one. An unknown name gives null,
// which the caller must test for.
const ObjetoFigura* GeometriaFigura::buscar(const std::string& nombre) const {
    for (const ObjetoFigura& o : objetos_) {
        if (o.nombre == nombre) return &o;
    }
    return nullptr;
}

}  // namespace lirabelle
