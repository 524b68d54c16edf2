// Writes one indented XML document into a string: the declaration, nested elements with
// two-space indentation, escaped text, empty elements as "<Name />". Helper's serialiser
// drives it; it knows nothing about records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lirabelle {

class EscritorXml {
public:
    static constexpr std::string_view kNamespaceXsi = "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr std::string_view kNamespaceXsd = "http://www.w3.org/2001/XMLSchema";

    // Starts the document with its declaration.
    EscritorXml();

    // Opens an element; attributes are added until its first child, text or close.
    void abrir(std::string_view nombre);
    // `valor` is written as given: callers pass fixed, already safe values.
    void atributo(std::string_view nombre, std::string_view valor);
    // The xmlns:xsi and xmlns:xsd declarations of a record or list root.
    void declaraciones();
    void cerrar();

    // <nombre>texto</nombre>, escaped; an empty text gives <nombre />.
    void elementoTexto(std::string_view nombre, std::string_view texto);
    // The open element's text; call at most once, before any child.
    void texto(std::string_view texto);

    // The finished document; every element must be closed.
    std::string terminar();

    // Scratch buffer for callers formatting a scalar, reused to avoid allocations.
    std::string& auxiliar() { return auxiliar_; }

private:
    void cerrarEtiquetaAbierta();
    void sangria(std::size_t nivel);
    void escapar(std::string_view texto);

    std::string salida_;
    std::string auxiliar_;
    std::vector<std::string_view> abiertos_;  // names outlive the writer: literals
    bool etiquetaAbierta_ = false;   // "<Name attr" written, ">" not yet
    bool conTexto_ = false;          // the innermost open element holds text: close on its line
};

}  // namespace lirabelle
