// Feeds arbitrary text to the value serialiser's readers. The only failure they may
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
    probar<lirabelle::Personaje>(texto);
    probar<lirabelle::ListaDragables>(texto);
    probar<std::vector<lirabelle::ItemIndividual>>(texto);
    probar<std::optional<lirabelle::Personaje>>(texto);
    return 0;
}
