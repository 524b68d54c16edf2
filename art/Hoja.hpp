// The sheet writer: packs pictures into one texture in store order and writes the
// sprite asset P.png (8-bit straight-alpha RGBA) and its manifest P.xml as
// docs/resource-store.md describes. Made by the generator for every asset it writes.
#pragma once

#include <string>
#include <vector>

#include "Lamina.hpp"

namespace lirabelle {

class Hoja {
public:
    explicit Hoja(std::string ruta) : ruta_(std::move(ruta)) {}
    void agregar(Lamina l) { laminas_.push_back(std::move(l)); }
    void setLegible(bool v) { legible_ = v; }
    const std::string& ruta() const { return ruta_; }
    const std::vector<Lamina>& laminas() const { return laminas_; }

    // Writes raiz/ruta.png and raiz/ruta.xml, making folders. False and `error` when a
    // file cannot be written.
    bool escribir(const std::string& raiz, std::string& error) const;

    // zlib level of every PNG: 4 keeps the whole store small while writing it fast.
    static constexpr int COMPRESION = 4;
    static bool escribirPng(const std::string& archivo, int w, int h, const std::vector<uint32_t>& premultiplicado,
                            std::string& error);

private:
    std::string ruta_;
    std::vector<Lamina> laminas_;
    bool legible_ = false;
};

}  // namespace lirabelle
