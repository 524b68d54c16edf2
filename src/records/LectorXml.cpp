#include "records/LectorXml.hpp"

#include <cstring>

#include "records/ErrorDeserializacion.hpp"
#include "records/Escalares.hpp"
#include "records/EscritorXml.hpp"

namespace lirabelle {

namespace {

std::string_view nombreDe(pugi::xml_node nodo) { return nodo.name(); }

// Whether an attribute name is `local` in the XML Schema instance namespace: its prefix
// is declared as that namespace on the element or an ancestor. An undeclared "xsi" prefix
// is taken as that namespace too.
bool esAtributoXsi(pugi::xml_node elemento, std::string_view nombre, std::string_view local) {
    const std::size_t dosPuntos = nombre.find(':');
    if (dosPuntos == std::string_view::npos || nombre.substr(dosPuntos + 1) != local) {
        return false;
    }
    const std::string_view prefijo = nombre.substr(0, dosPuntos);
    if (prefijo == "xmlns") return false;
    std::string declaracion = "xmlns:";
    declaracion.append(prefijo);
    for (pugi::xml_node n = elemento; n && n.type() == pugi::node_element; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(declaracion.c_str())) {
            return std::string_view(a.value()) == EscritorXml::kNamespaceXsi;
        }
    }
    return prefijo == "xsi";
}

pugi::xml_attribute atributoXsi(pugi::xml_node elemento, std::string_view local) {
    for (pugi::xml_attribute a : elemento.attributes()) {
        if (esAtributoXsi(elemento, a.name(), local)) return a;
    }
    return {};
}

std::string_view recortar(std::string_view texto) {
    constexpr std::string_view kEspacio = " \t\n\r";
    const std::size_t inicio = texto.find_first_not_of(kEspacio);
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(kEspacio) - inicio + 1);
}

}  // namespace

LectorXml::LectorXml(std::string_view texto) {
    if (const auto nulo = texto.find('\0'); nulo != std::string_view::npos) {
        throw ErrorDeserializacion("not well-formed XML: NUL character at offset " +
                                   std::to_string(nulo));
    }
    // An element's leading text is kept as its value rather than as a child node: fewer
    // nodes to make, and a scalar is read in one step.
    const unsigned opciones = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
    const pugi::xml_parse_result resultado =
        documento_.load_buffer(texto.data(), texto.size(), opciones, pugi::encoding_utf8);
    if (!resultado) {
        throw ErrorDeserializacion(std::string("not well-formed XML: ") + resultado.description() +
                                   " at offset " + std::to_string(resultado.offset));
    }
    // The parser drops text outside the root silently; a stored value never has any.
    std::string_view resto = recortar(texto);
    if (resto.starts_with("\xEF\xBB\xBF")) resto.remove_prefix(3);
    if (!resto.empty() && (resto.front() != '<' || resto.back() != '>')) {
        throw ErrorDeserializacion("not well-formed XML: text outside the root element");
    }
    int raices = 0;
    for (pugi::xml_node n : documento_.children()) {
        if (n.type() == pugi::node_element) ++raices;
    }
    if (raices != 1) {
        throw ErrorDeserializacion(raices == 0 ? "not well-formed XML: no root element"
                                               : "not well-formed XML: more than one root element");
    }
}

pugi::xml_node LectorXml::raiz(std::string_view nombre) const {
    const pugi::xml_node r = documento_.document_element();
    if (nombreDe(r) != nombre) {
        throw ErrorDeserializacion("expected root element <" + std::string(nombre) + ">, found <" +
                                   std::string(nombreDe(r)) + ">");
    }
    return r;
}

bool LectorXml::nilSegunAtributos(pugi::xml_node elemento) {
    const pugi::xml_attribute nil = atributoXsi(elemento, "nil");
    if (!nil) return false;
    const std::string_view valor = recortar(nil.value());
    return valor == "true" || valor == "1";
}

std::string_view LectorXml::tipoXsi(pugi::xml_node elemento) {
    if (!elemento.first_attribute()) return {};
    return recortar(atributoXsi(elemento, "type").value());
}

std::string LectorXml::texto(pugi::xml_node elemento) {
    std::string salida = elemento.value();  // the leading text, held by the element itself
    for (pugi::xml_node n = elemento.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) salida += n.value();
    }
    return salida;
}

TextoOpcional LectorXml::textoOpcional(pugi::xml_node elemento) {
    if (esNil(elemento)) return std::nullopt;
    return texto(elemento);
}

void LectorXml::fallarPorNil(pugi::xml_node elemento) {
    throw ErrorDeserializacion("element <" + std::string(nombreDe(elemento)) +
                               "> is nil, but its value cannot be absent, at " + ruta(elemento));
}

// Where an element sits, for error messages: "Personaje/Elementos/Elemento/Posicion/x".
std::string LectorXml::ruta(pugi::xml_node elemento) {
    std::string salida;
    for (pugi::xml_node n = elemento; n && n.type() == pugi::node_element; n = n.parent()) {
        salida.insert(0, n.name());
        if (n.parent() && n.parent().type() == pugi::node_element) salida.insert(0, "/");
    }
    return salida;
}

template <typename T, typename Lectura>
T LectorXml::leerEscalar(pugi::xml_node elemento, Lectura lectura) {
    exigirNoNil(elemento);
    const pugi::xml_node primero = elemento.first_child();
    try {
        // The usual case, text and no children, is read in place.
        if (!primero) return lectura(std::string_view(elemento.value()), elemento.name());
        return lectura(texto(elemento), elemento.name());
    } catch (const ErrorDeserializacion& error) {
        throw ErrorDeserializacion(std::string(error.what()) + " at " + ruta(elemento));
    }
}

bool LectorXml::leerBool(pugi::xml_node elemento) {
    return leerEscalar<bool>(elemento, &Escalares::leerBool);
}

int32_t LectorXml::leerInt32(pugi::xml_node elemento) {
    return leerEscalar<int32_t>(elemento, &Escalares::leerInt32);
}

float LectorXml::leerFloat(pugi::xml_node elemento) {
    // Most stored floats: no attributes, no children, a plain decimal as the element's text.
    if (!elemento.first_attribute() && !elemento.first_child()) {
        float valor = 0.0f;
        if (Escalares::leerFloatSencillo(elemento.value(), valor)) return valor;
    }
    return leerEscalar<float>(elemento, &Escalares::leerFloat);
}

double LectorXml::leerDouble(pugi::xml_node elemento) {
    return leerEscalar<double>(elemento, &Escalares::leerDouble);
}

}  // namespace lirabelle
