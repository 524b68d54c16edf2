// A store in a fresh folder, a sprite counter holding the smallest locked sheets the pack
// table needs, and the ManejadorDatos on both, in a running engine (which keeps the shared
// object and the values set aside); shared by the ManejadorDatos suites.
#pragma once

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ContadorSprites.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace lirabelle::testing {

class ContadorFijo : public ContadorSprites {
public:
    std::map<std::string, int> cuentas;
    int contar(const std::string& ruta) const override {
        auto it = cuentas.find(ruta);
        return it == cuentas.end() ? 0 : it->second;
    }
    void poner(const std::string& categoria, int n) {
        cuentas["Sprites/" + categoria + "/" + categoria + "Compra"] = n;
    }
};

// The minimum counts the pack table relies on; "animal" has no sheet here.
inline ContadorFijo hojasMinimas() {
    ContadorFijo c;
    const std::pair<const char*, int> minimos[] = {
        {"ojos", 20},   {"boca", 23},  {"mechones", 10}, {"mascara", 15}, {"cuernos", 24}, {"bufanda", 15},
        {"camiseta", 45}, {"manos", 24}, {"gorro", 40},  {"collar", 20},  {"alas", 19},    {"sueter", 20},
        {"pupila", 11}, {"colitas", 10}, {"orejas", 30}, {"aretes", 5},
    };
    for (const auto& [cat, n] : minimos) c.poner(cat, n);
    return c;
}

// Everything stored, for checking that a failed operation changed nothing.
inline std::vector<std::tuple<std::string, PreferenceStore::Kind, PreferenceStore::Value>> instantanea(
    const PreferenceStore& store) {
    std::vector<std::tuple<std::string, PreferenceStore::Kind, PreferenceStore::Value>> out;
    for (auto& e : store.Entries()) out.emplace_back(e.key, e.kind, e.value);
    return out;
}

inline Personaje personajeDePrueba(const std::string& nombre, int variante = 0) {
    Personaje p(nombre);
    p.Edad() = std::to_string(16 + variante);
    p.Gustos() = "té & <galletas>";
    p.Resumen() = "";
    p.X() = 1.5f * static_cast<float>(variante);
    p.Y() = -2.25f;
    std::vector<Elemento> elementos;
    for (int i = 0; i < 3 + variante % 4; ++i) {
        elementos.emplace_back(TextoOpcional("ojos_" + std::to_string(i)),
                               std::vector<Color>{Color(0.1f * static_cast<float>(i), 0.5f, 1.0f, 1.0f)},
                               TextoOpcional("ojos"), i % 2 == 1, Vector3(0, static_cast<float>(i), 0));
    }
    p.Elementos() = std::move(elementos);
    p.OrdenPartes() = std::vector<TextoOpcional>{"cuerpo", "ojos", "boca"};
    return p;
}

class ManejadorDatosTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        store = std::make_unique<PreferenceStore>(dir.path());
        md = std::make_unique<ManejadorDatos>(*store, &hojas);
    }
    void TearDown() override { Log::setQuiet(false); }

    Engine engine;
    TempDir dir;
    ContadorFijo hojas = hojasMinimas();
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<ManejadorDatos> md;
};

}  // namespace lirabelle::testing
