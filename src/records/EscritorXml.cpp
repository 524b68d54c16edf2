/*
 * Builds an XML document by appending to one string, with a stack of open element names and two
 * flags deciding the punctuation. A start tag is left without its ">" so attributes can still join
 * it; the first child or non-empty text finishes it, and closing an element that got neither ends
 * it as " />". Each abrir needs a matching cerrar, and terminar comes last because it gives the
 * buffer away.
 */
#include "records/EscritorXml.hpp"

namespace lirabelle {

EscritorXml::EscritorXml() {
    salida_.reserve(1024);
    salida_ += "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
}

void EscritorXml::sangria(std::size_t nivel) {
    salida_ += '\n';
    salida_.append(nivel * 2, ' ');
}

void EscritorXml::cerrarEtiquetaAbierta() {
    if (etiquetaAbierta_) {
        salida_ += '>';
        etiquetaAbierta_ = false;
    }
}

void EscritorXml::abrir(std::string_view nombre) {
    cerrarEtiquetaAbierta();
    // Measured before the push, so the root is indented by 0 spaces, its child by 2 and a
    // grandchild by 4.
    sangria(abiertos_.size());
    salida_ += '<';
    salida_.append(nombre);
    abiertos_.push_back(nombre);
    etiquetaAbierta_ = true;
    conTexto_ = false;
}

void EscritorXml::atributo(std::string_view nombre, std::string_view valor) {
    salida_ += ' ';
    salida_.append(nombre);
    salida_ += "=\"";
    salida_.append(valor);
    salida_ += '"';
}

void EscritorXml::declaraciones() {
    atributo("xmlns:xsi", kNamespaceXsi);
    atributo("xmlns:xsd", kNamespaceXsd);
}

void EscritorXml::cerrar() {
    const std::string_view nombre = abiertos_.back();
    abiertos_.pop_back();
    if (etiquetaAbierta_) {
        salida_ += " />";
        etiquetaAbierta_ = false;
    } else {
        // The name is already popped, so the depth is this element's own and the end tag lines up
        // with its start tag. After text no line break is added, since it would become part of the
        // value.
        if (!conTexto_) sangria(abiertos_.size());
        salida_ += "</";
        salida_.append(nombre);
        salida_ += '>';
    }
    // The parent now has content (this child) that is not text.
    conTexto_ = false;
}

void EscritorXml::elementoTexto(std::string_view nombre, std::string_view texto) {
    abrir(nombre);
    this->texto(texto);
    cerrar();
}

void EscritorXml::texto(std::string_view texto) {
    // Returning with the start tag still pending lets cerrar write the element as empty.
    if (texto.empty()) return;
    cerrarEtiquetaAbierta();
    escapar(texto);
    conTexto_ = true;
}

void EscritorXml::escapar(std::string_view texto) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const char* reemplazo = nullptr;
        char numerico[8];
        switch (c) {
            case '&': reemplazo = "&amp;"; break;
            case '<': reemplazo = "&lt;"; break;
            case '>': reemplazo = "&gt;"; break;
            default:
                // A raw carriage return would be folded into a line feed by any reader;
                // other control characters are not allowed raw in XML text.
                if (c < 0x20 && c != '\t' && c != '\n') {
                    static constexpr char kHex[] = "0123456789ABCDEF";
                    int k = 0;
                    numerico[k++] = '&';
                    numerico[k++] = '#';
                    numerico[k++] = 'x';
                    // 0x0D becomes "&#xD;" and 0x1F becomes "&#x1F;"; the longest form takes 7
                    // bytes with its terminator, within the 8 of numerico.
                    if (c >= 0x10) numerico[k++] = kHex[c >> 4];
                    numerico[k++] = kHex[c & 0xf];
                    numerico[k++] = ';';
                    numerico[k] = '\0';
                    reemplazo = numerico;
                }
                break;
        }
        if (reemplazo) {
            // Unchanged text is copied in runs: for "a<b" this appends "a" at i = 1, then "&lt;",
            // and the append after the loop adds "b".
            salida_.append(texto.data() + inicio, i - inicio);
            salida_ += reemplazo;
            inicio = i + 1;
        }
    }
    salida_.append(texto.data() + inicio, texto.size() - inicio);
}

std::string EscritorXml::terminar() {
    return std::move(salida_);
}

}  // namespace lirabelle
