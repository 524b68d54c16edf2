/*
 * Stores the scale and angle of figures and stickers as small XML texts in the preference store
 * and checks them when they are read back. A figure has its own key, made from its name, while the
 * stickers share one key that holds a list. A text that cannot be fetched, parsed or accepted is
 * logged and counts as no transform. Sticker entries also carry a place, a fingerprint and a
 * position, which pegatina compares with the sticker it is asked about before it hands out the
 * transform.
 */
#include "records/TransformacionesEscena.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "platform/base/Log.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ObjetoDragableLetra.hpp"

namespace lirabelle {

namespace {

// More entries than any scene holds is no list the game wrote.
constexpr std::size_t kIndiceMaximo = 100000;

// Without a precision, to_chars writes the shortest text that reads back as the same float, so x
// and y survive storage exactly and pegatina can compare them for equality. It adds no terminating
// null, hence the string built from the range.
std::string numero(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The whole value must be one number: "1.5" reads, while "1.5x", " 1.5" and an empty value do not.
// "inf" and "nan" do read, so callers that need a finite value test for it themselves.
std::optional<float> leerNumero(const pugi::xml_attribute& a) {
    if (!a) return std::nullopt;
    const std::string_view s = a.value();
    float v = 0.0f;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The bounds hold for what the game writes; anything else is no transform.
std::optional<Transformacion> leerTransformacion(const pugi::xml_node& n, std::string& error) {
    const std::optional<float> e = leerNumero(n.attribute("escala"));
    const std::optional<float> g = leerNumero(n.attribute("angulo"));
    if (!e || !g) {
        error = "a scale and an angle are missing or are not numbers";
        return std::nullopt;
    }
    // Both bounds are accepted. NaN would pass the two comparisons, so the finiteness test has to
    // be there.
    if (!std::isfinite(*e) || *e < TransformacionesEscena::kEscalaMinima || *e > TransformacionesEscena::kEscalaMaxima) {
        error = "the scale " + numero(*e) + " is outside 0.3 to 3";
        return std::nullopt;
    }
    // The range is open at -180 and closed at 180, so half a turn has a single valid value.
    if (!std::isfinite(*g) || *g <= -180.0f || *g > 180.0f) {
        error = "the angle " + numero(*g) + " is outside -180 to 180 degrees";
        return std::nullopt;
    }
    return Transformacion{*e, *g};
}

// Six figures are more than a finger or a wheel can tell apart, and keep the stored text
// free of a float's last-digit noise (2 rather than 2.0000005).
std::string corto(float v) {
    // 1.2345678 becomes 1.23457, so this suits scale and angle but not x and y, which must match
    // exactly later.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

void ponerTransformacion(pugi::xml_node n, Transformacion t) {
    n.append_attribute("escala") = corto(t.escala).c_str();
    n.append_attribute("angulo") = corto(t.angulo).c_str();
}

std::string texto(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// A missing key and a failed read both give nullopt, but only the failure is logged. Exceptions
// from GetText end here, so a damaged value cannot stop the scene from loading.
std::optional<std::string> leerTexto(const PreferenceStore& store, const std::string& clave) {
    if (!store.HasKey(clave)) return std::nullopt;
    try {
        return store.GetText(clave);
    } catch (const std::exception& e) {
        Log::error("TransformacionesEscena: \"" + Log::printable(clave) + "\" does not read (" + e.what() +
                   "); no transform");
        return std::nullopt;
    }
}

// NaN is unequal even to itself; without the second test an entry written for a sticker at a NaN
// position would never match that sticker.
bool mismoNumero(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

// A text box is recognised by its frame picture, since its Name is that of its scene object; a
// plain sticker by its picture name.
TextoOpcional TransformacionesEscena::huella(const ObjetoDragable& guardada) {
    if (const auto* letra = dynamic_cast<const ObjetoDragableLetra*>(&guardada)) return letra->TipoCuadro();
    return guardada.Name();
}

std::string TransformacionesEscena::escribirFigura(Transformacion t) {
    pugi::xml_document doc;
    ponerTransformacion(doc.append_child("gesto"), t);
    return texto(doc);
}

// The error text is set only when the result is empty.
std::optional<Transformacion> TransformacionesEscena::leerFigura(const std::string& t, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(t.data(), t.size());
    if (!r) {
        error = std::string("not a document: ") + r.description();
        return std::nullopt;
    }
    const pugi::xml_node n = doc.document_element();
    if (std::string_view(n.name()) != "gesto") {
        error = "no element <gesto>";
        return std::nullopt;
    }
    return leerTransformacion(n, error);
}

std::string TransformacionesEscena::escribirPegatinas(const std::vector<GestoPegatina>& lista) {
    pugi::xml_document doc;
    pugi::xml_node raiz = doc.append_child("gestos");
    for (const GestoPegatina& g : lista) {
        pugi::xml_node n = raiz.append_child("pegatina");
        n.append_attribute("indice") = static_cast<unsigned long long>(g.indice);
        // An absent fingerprint writes no attribute and leerPegatinas reads a missing one as
        // absent, so absent and empty stay distinct in the comparison.
        if (g.huella) n.append_attribute("huella") = g.huella->c_str();
        n.append_attribute("x") = numero(g.x).c_str();
        n.append_attribute("y") = numero(g.y).c_str();
        ponerTransformacion(n, g.t);
    }
    return texto(doc);
}

// A text that does not parse or has another root gives an empty list; after that, a bad entry
// costs only itself. Messages are collected for the caller to log.
std::vector<GestoPegatina> TransformacionesEscena::leerPegatinas(const std::string& t, std::vector<std::string>& errores) {
    std::vector<GestoPegatina> lista;
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(t.data(), t.size());
    if (!r) {
        errores.push_back(std::string("not a document: ") + r.description());
        return lista;
    }
    const pugi::xml_node raiz = doc.document_element();
    if (std::string_view(raiz.name()) != "gestos") {
        errores.push_back("no element <gestos>");
        return lista;
    }
    std::size_t n = 0;
    for (const pugi::xml_node e : raiz.children("pegatina")) {
        // Counts bad entries too, so the number in a message is the element's position in the
        // stored text, starting at 1, and not its sticker place.
        ++n;
        const std::string cual = "entry " + std::to_string(n) + ": ";
        const std::string_view ind = e.attribute("indice").value();
        std::size_t indice = 0;
        const auto ri = std::from_chars(ind.data(), ind.data() + ind.size(), indice);
        // "-1" fails because the target is unsigned, "3a" because text is left over, and 100000
        // because the limit is exclusive; 99999 is the last place accepted.
        if (ind.empty() || ri.ec != std::errc{} || ri.ptr != ind.data() + ind.size() || indice >= kIndiceMaximo) {
            errores.push_back(cual + "the place \"" + Log::printable(std::string(ind)) + "\" is no place in the list");
            continue;
        }
        const std::optional<float> x = leerNumero(e.attribute("x"));
        const std::optional<float> y = leerNumero(e.attribute("y"));
        if (!x || !y) {
            errores.push_back(cual + "x or y is missing or not a number");
            continue;
        }
        std::string error;
        const std::optional<Transformacion> tr = leerTransformacion(e, error);
        if (!tr) {
            errores.push_back(cual + error);
            continue;
        }
        bool repetido = false;
        // The first valid entry for a place wins. One rejected by the checks above does not claim
        // its place, so a later good entry can still fill it.
        for (const GestoPegatina& g : lista) repetido = repetido || g.indice == indice;
        if (repetido) {
            errores.push_back(cual + "a second entry for place " + std::to_string(indice));
            continue;
        }
        GestoPegatina g;
        g.indice = indice;
        if (const pugi::xml_attribute a = e.attribute("huella")) g.huella = std::string(a.value());
        g.x = *x;
        g.y = *y;
        g.t = *tr;
        lista.push_back(std::move(g));
    }
    return lista;
}

std::optional<Transformacion> TransformacionesEscena::figura(const PreferenceStore& store, const std::string& nombre) {
    const std::string clave = claveFigura(nombre);
    const std::optional<std::string> t = leerTexto(store, clave);
    if (!t) return std::nullopt;
    std::string error;
    std::optional<Transformacion> tr = leerFigura(*t, error);
    // The unreadable text is left in the store; only the log tells it apart from a figure that has
    // no transform.
    if (!tr) Log::error("TransformacionesEscena: \"" + Log::printable(clave) + "\" does not read (" + error + "); no transform");
    return tr;
}

void TransformacionesEscena::guardarFigura(PreferenceStore& store, const std::string& nombre, Transformacion t) {
    // A transform that ninguna() reports as none is kept as a missing key; deleting also removes
    // an older transform that would otherwise come back.
    if (t.ninguna()) {
        store.DeleteKey(claveFigura(nombre));
        return;
    }
    store.SetText(claveFigura(nombre), escribirFigura(t));
}

void TransformacionesEscena::borrarFigura(PreferenceStore& store, const std::string& nombre) {
    // ManejadorDatos::borrar calls this inside its transaction, so the transform goes together
    // with the character's record.
    store.DeleteKey(claveFigura(nombre));
}

std::vector<GestoPegatina> TransformacionesEscena::pegatinas(const PreferenceStore& store) {
    const std::optional<std::string> t = leerTexto(store, kClavePegatinas);
    if (!t) return {};
    std::vector<std::string> errores;
    std::vector<GestoPegatina> lista = leerPegatinas(*t, errores);
    for (const std::string& e : errores) {
        Log::error(std::string("TransformacionesEscena: \"") + kClavePegatinas + "\" " + e + "; no transform");
    }
    return lista;
}

std::optional<Transformacion> TransformacionesEscena::pegatina(const PreferenceStore& store, std::size_t indice,
                                                               const ObjetoDragable& guardada) {
    // Each call reads and parses the whole list again and repeats its log messages. Stopping at
    // the first match is enough, as leerPegatinas keeps one entry per place.
    for (const GestoPegatina& g : pegatinas(store)) {
        if (g.indice != indice) continue;
        // An entry written for another sticker (the list changed since) is not this one's.
        if (g.huella != huella(guardada) || !mismoNumero(g.x, guardada.X()) || !mismoNumero(g.y, guardada.Y())) {
            Log::warning("TransformacionesEscena: the transform stored for sticker " + std::to_string(indice) +
                         " was written for another entry; none is used");
            return std::nullopt;
        }
        return g.t;
    }
    return std::nullopt;
}

// Replaces the whole stored list, so a sticker missing from the argument loses its transform.
// Entries carry their own place, so leaving some out shifts nothing: if only the sticker at place
// 2 is transformed, one entry with indice 2 is written.
void TransformacionesEscena::guardarPegatinas(PreferenceStore& store, const std::vector<GestoPegatina>& lista) {
    std::vector<GestoPegatina> con;
    for (const GestoPegatina& g : lista) {
        if (!g.t.ninguna()) con.push_back(g);
    }
    if (con.empty()) {
        store.DeleteKey(kClavePegatinas);
        return;
    }
    store.SetText(kClavePegatinas, escribirPegatinas(con));
}

// ManejadorDatos::guardarDrags runs this in the transaction that stores a list without stickers.
void TransformacionesEscena::borrarPegatinas(PreferenceStore& store) { store.DeleteKey(kClavePegatinas); }

}  // namespace lirabelle
