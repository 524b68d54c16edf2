// Feeds arbitrary text to the hexadecimal colour parser of the colour picker's field. A
// colour it reads is written back as RRGGBBAA (the field shows it after a "#") and must read back as the same colour.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/base/ColorUtility.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const auto c = lirabelle::ColorUtility::parseHtmlColor(texto);
    if (!c) return 0;
    for (float v : {c->r, c->g, c->b, c->a}) {
        if (!(v >= 0.0f && v <= 1.0f)) std::abort();
    }
    const std::string escrito = lirabelle::ColorUtility::toHexRGBA(*c);
    const auto otra = lirabelle::ColorUtility::parseHtmlColor("#" + escrito);
    if (!otra || lirabelle::ColorUtility::toHexRGBA(*otra) != escrito) std::abort();
    return 0;
}
