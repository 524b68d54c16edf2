/*
 * Parses two XML documents, checks the declaration, then walks both element trees in step and
 * stops at the first difference. The walk builds the path as it goes down and passes one message
 * string through every level, which ends up in the failed assertion along with the whole obtained
 * text. A separate reader loads the sample files that tests compare against.
 */
#include "ArbolXml.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace lirabelle::prueba {

namespace {

// An empty string counts as whitespace too.
bool soloEspacio(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Joins the element's own text and CDATA pieces, so "a" followed by a CDATA "b" equals plain "ab".
// Text inside child elements is left out.
std::string textoDe(pugi::xml_node n) {
    std::string t;
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) t += c.value();
    }
    return t;
}

std::vector<pugi::xml_node> hijos(pugi::xml_node n) {
    std::vector<pugi::xml_node> v;
    for (pugi::xml_node c : n.children()) {
        if (c.type() == pugi::node_element) v.push_back(c);
    }
    return v;
}

// The map sorts by name, so two elements with the same attributes in another order compare equal.
std::map<std::string, std::string> atributos(pugi::xml_node n) {
    std::map<std::string, std::string> m;
    for (pugi::xml_attribute a : n.attributes()) m[a.name()] = a.value();
    return m;
}

std::string mostrar(const std::map<std::string, std::string>& m) {
    std::string s;
    for (const auto& [k, v] : m) s += " " + k + "=\"" + v + "\"";
    return s.empty() ? "(none)" : s;
}

// Here e is the expected element and o the obtained one. On false, diferencia holds the message of
// the first difference; on true it is left as it was.
bool comparar(pugi::xml_node e, pugi::xml_node o, const std::string& ruta, std::string& diferencia) {
    const std::string aqui = ruta + "/" + e.name();
    if (std::string_view(e.name()) != o.name()) {
        diferencia = aqui + ": expected element <" + e.name() + ">, got <" + o.name() + ">";
        return false;
    }
    if (atributos(e) != atributos(o)) {
        diferencia = aqui + ": expected attributes" + mostrar(atributos(e)) + ", got" + mostrar(atributos(o));
        return false;
    }
    const auto he = hijos(e), ho = hijos(o);
    const std::string te = textoDe(e), to = textoDe(o);
    // Text matters only in elements without children (between elements it is layout).
    if (he.empty() && ho.empty() && te != to) {
        diferencia = aqui + ": expected text \"" + te + "\", got \"" + to + "\"";
        return false;
    }
    // Mixed content is not supported: it fails even when both sides are identical. It also catches
    // text on one side against children on the other, such as <a>x</a> against <a><b/></a>.
    if ((!he.empty() && !soloEspacio(to)) || (!ho.empty() && !soloEspacio(te))) {
        diferencia = aqui + ": text mixed with child elements";
        return false;
    }
    // The shared positions go first, so the message points at the place where the trees part. With
    // b, c, d expected and b, d obtained, it reports c against d rather than a count of 3 against
    // 2.
    for (std::size_t i = 0; i < std::min(he.size(), ho.size()); ++i) {
        if (!comparar(he[i], ho[i], aqui, diferencia)) return false;
    }
    if (he.size() != ho.size()) {
        diferencia = aqui + ": expected " + std::to_string(he.size()) + " child elements, got " +
                     std::to_string(ho.size());
        // The shorter list's size is the index of the first element without a partner.
        if (ho.size() > he.size()) diferencia += std::string(" (first extra <") + ho[he.size()].name() + ">)";
        else diferencia += std::string(" (first missing <") + he[ho.size()].name() + ">)";
        return false;
    }
    return true;
}

}  // namespace

::testing::AssertionResult mismoArbolXml(std::string_view esperado, std::string_view obtenido) {
    // The declaration is dropped by default, so it is asked for here. Whitespace-only text is kept
    // where it is an element's sole child, so <a> </a> differs from <a></a>.
    const unsigned opciones = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    pugi::xml_document de, dobt;
    if (auto r = de.load_buffer(esperado.data(), esperado.size(), opciones, pugi::encoding_utf8); !r) {
        return ::testing::AssertionFailure() << "expected document does not parse: " << r.description();
    }
    if (auto r = dobt.load_buffer(obtenido.data(), obtenido.size(), opciones, pugi::encoding_utf8); !r) {
        return ::testing::AssertionFailure() << "document does not parse: " << r.description() << "\n"
                                             << obtenido;
    }
    const pugi::xml_node declE = de.first_child(), declO = dobt.first_child();
    // Checked only when the expected document has a declaration; one that only the obtained
    // document has is accepted.
    if (declE.type() == pugi::node_declaration) {
        if (declO.type() != pugi::node_declaration || atributos(declE) != atributos(declO)) {
            return ::testing::AssertionFailure()
                   << "expected the declaration" << mostrar(atributos(declE)) << " first\n" << obtenido;
        }
    }
    std::string diferencia;
    if (!comparar(de.document_element(), dobt.document_element(), "", diferencia)) {
        return ::testing::AssertionFailure() << diferencia << "\n" << obtenido;
    }
    return ::testing::AssertionSuccess();
}

std::string leerDato(std::string_view nombre) {
    const std::string ruta = std::string(LIRABELLE_TEST_DATA_DIR) + "/" + std::string(nombre);
    // Binary mode keeps line ends as stored, so lengths and offsets taken from the content hold on
    // every platform.
    std::ifstream f(ruta, std::ios::binary);
    // Throwing fails the test at once, instead of letting it go on with an empty document.
    if (!f) throw std::runtime_error("missing test data file " + ruta);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace lirabelle::prueba
