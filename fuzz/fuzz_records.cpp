// Feeds arbitrary text to the value serialiser's readers, one for each stored type. The only failure they may
// report is ErrorDeserializacion; anything else (a crash, a sanitizer report, another
// exception) is a finding. A document that reads is written again and must read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/Helper.hpp"

namespace {

template <typename T>
void probar(std::string_view texto) {
    std::string escrito;
    try {
        escrito = lirabelle::Helper::Serialize(lirabelle::Helper::Deserialize<T>(texto));
    } catch (const lirabelle::ErrorDeserializacion&) {
        return;
    }
    // What we wrote ourselves must read back, and write the same text again.
    try {
        if (lirabelle::Helper::Serialize(lirabelle::Helper::Deserialize<T>(escrito)) != escrito) {
            std::fprintf(stderr, "second write differs from the first:\n%s\n", escrito.c_str());
            std::abort();
        }
    } catch (const lirabelle::ErrorDeserializacion& e) {
        std::fprintf(stderr, "our own document does not read back: %s\n%s\n", e.what(), escrito.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    using namespace lirabelle;
    // Every type the store keeps, plain and optional where it has both forms.
    probar<bool>(texto);
    probar<int32_t>(texto);
    probar<std::string>(texto);
    probar<TextoOpcional>(texto);
    probar<std::vector<TextoOpcional>>(texto);
    probar<std::vector<Vector3>>(texto);
    probar<std::vector<Color>>(texto);
    probar<std::vector<ItemIndividual>>(texto);
    probar<std::vector<Paquete>>(texto);
    probar<ListaDragables>(texto);
    probar<Personaje>(texto);
    probar<std::optional<std::vector<TextoOpcional>>>(texto);
    probar<std::optional<std::vector<Vector3>>>(texto);
    probar<std::optional<std::vector<Color>>>(texto);
    probar<std::optional<std::vector<ItemIndividual>>>(texto);
    probar<std::optional<std::vector<Paquete>>>(texto);
    probar<std::optional<ListaDragables>>(texto);
    probar<std::optional<Personaje>>(texto);
    return 0;
}
