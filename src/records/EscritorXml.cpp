#include "records/EscritorXml.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace lirabelle {

EscritorXml::EscritorXml() : bufer_(new char[8192]), capacidad_(8192) {
    poner("<?xml version=\"1.0\" encoding=\"utf-16\"?>");
}

void EscritorXml::crecer(std::size_t n) {
    const std::size_t nueva = std::max(capacidad_ * 2, longitud_ + n);
    std::unique_ptr<char[]> mayor(new char[nueva]);
    std::memcpy(mayor.get(), bufer_.get(), longitud_);
    bufer_ = std::move(mayor);
    capacidad_ = nueva;
}

void EscritorXml::sangria(std::size_t nivel) {
    char* destino = reservar(1 + nivel * 2);
    *destino = '\n';
    std::memset(destino + 1, ' ', nivel * 2);
}

void EscritorXml::cerrarEtiquetaAbierta() {
    if (etiquetaAbierta_) {
        poner('>');
        etiquetaAbierta_ = false;
    }
}

void EscritorXml::abrir(std::string_view nombre) {
    cerrarEtiquetaAbierta();
    sangria(abiertos_.size());
    poner('<');
    poner(nombre);
    abiertos_.push_back(nombre);
    etiquetaAbierta_ = true;
    conTexto_ = false;
}

void EscritorXml::atributo(std::string_view nombre, std::string_view valor) {
    poner(' ');
    poner(nombre);
    poner("=\"");
    poner(valor);
    poner('"');
}

void EscritorXml::declaraciones() {
    atributo("xmlns:xsi", kNamespaceXsi);
    atributo("xmlns:xsd", kNamespaceXsd);
}

void EscritorXml::cerrar() {
    const std::string_view nombre = abiertos_.back();
    abiertos_.pop_back();
    if (etiquetaAbierta_) {
        poner(" />");
        etiquetaAbierta_ = false;
    } else {
        if (!conTexto_) sangria(abiertos_.size());
        poner("</");
        poner(nombre);
        poner('>');
    }
    // The parent now has content (this child) that is not text.
    conTexto_ = false;
}

void EscritorXml::elementoTexto(std::string_view nombre, std::string_view texto) {
    abrir(nombre);
    this->texto(texto);
    cerrar();
}

void EscritorXml::elementoEscalar(std::string_view nombre, std::string_view texto) {
    cerrarEtiquetaAbierta();
    sangria(abiertos_.size());
    char* d = reservar(2 * nombre.size() + texto.size() + 5);
    *d++ = '<';
    std::memcpy(d, nombre.data(), nombre.size());
    d += nombre.size();
    *d++ = '>';
    std::memcpy(d, texto.data(), texto.size());
    d += texto.size();
    *d++ = '<';
    *d++ = '/';
    std::memcpy(d, nombre.data(), nombre.size());
    d += nombre.size();
    *d = '>';
}

void EscritorXml::texto(std::string_view texto) {
    if (texto.empty()) return;
    cerrarEtiquetaAbierta();
    escapar(texto);
    conTexto_ = true;
}

namespace {

// Characters that text cannot hold as they are: markup, and control characters other than
// tab and line feed (a raw carriage return would be folded into a line feed by any reader;
// the others are not allowed raw in XML).
constexpr auto kEscapar = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = c != '\t' && c != '\n';
    t['&'] = t['<'] = t['>'] = true;
    return t;
}();

}  // namespace

void EscritorXml::escapar(std::string_view texto) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (!kEscapar[c]) continue;
        poner(texto.substr(inicio, i - inicio));
        inicio = i + 1;
        switch (c) {
            case '&': poner("&amp;"); break;
            case '<': poner("&lt;"); break;
            case '>': poner("&gt;"); break;
            default: {
                static constexpr char kHex[] = "0123456789ABCDEF";
                poner("&#x");
                if (c >= 0x10) poner(kHex[c >> 4]);
                poner(kHex[c & 0xf]);
                poner(';');
                break;
            }
        }
    }
    poner(texto.substr(inicio));
}

std::string EscritorXml::terminar() {
    return std::string(bufer_.get(), longitud_);
}

}  // namespace lirabelle
