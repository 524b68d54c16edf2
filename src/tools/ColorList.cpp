/*
 * Holds the colour tables as function-local statics, each built on its first call and then
 * returned by reference for the rest of the run. Callers share the same constant array, so nothing
 * is copied.
 */
#include "tools/ColorList.hpp"

#include "platform/base/ColorUtility.hpp"

namespace lirabelle {

namespace {

Color c(int r, int g, int b) { return ColorUtility::from255(r, g, b); }

}  // namespace

const std::array<Color, 6>& ColorList::coloresPiel() {
    static const std::array<Color, 6> t{c(253, 237, 223), c(244, 174, 138), c(225, 162, 162),
                                        c(156, 121, 89),  c(117, 87, 77),   c(255, 195, 174)};
    return t;
}

const std::array<Color, 14>& ColorList::coloresCompletos() {
    static const std::array<Color, 14> t{c(167, 223, 249), c(167, 249, 218), c(113, 255, 85), c(214, 119, 135),
                                         c(237, 20, 95),   c(254, 70, 249),  c(255, 221, 53), c(255, 172, 53),
                                         c(255, 86, 53),   c(255, 150, 244), c(198, 150, 255), c(150, 169, 255),
                                         c(255, 255, 255), c(244, 252, 221)};
    return t;
}

const std::array<Color, 6>& ColorList::coloresOjos() {
    static const std::array<Color, 6> t = [] {
        std::array<Color, 6> o;
        // Reading through coloresCompletos() builds that table first if needed, whichever is asked
        // for first. Its order matters here: the eye colours run from entry 0 (167, 223, 249) to
        // entry 5 (254, 70, 249), so moving one of those changes them.
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = coloresCompletos()[i];
        return o;
    }();
    return t;
}

}  // namespace lirabelle
