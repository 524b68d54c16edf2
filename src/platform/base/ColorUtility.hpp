// Colour arithmetic shared by the colour tools: RGB to HSV and back (hexcone model, with
// an unclamped inverse so that offsets beyond 0..1 survive until the end), 8-bit
// quantising, web colours as hexadecimal text, and the straight-alpha colour of a
// premultiplied pixel. Stateless; called by the colour picker, the palette, the random
// character and Sprite::readPixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.hpp"

namespace lirabelle {

struct Hsv {
    float h = 0.0f;  // 0..1 around the whole circle
    float s = 0.0f;
    float v = 0.0f;
    friend bool operator==(const Hsv&, const Hsv&) = default;
};

class ColorUtility {
public:
    static Hsv rgbToHsv(const Color& c);
    // No clamping: a saturation below 0 or above 1 gives channels outside 0..1. The
    // hue wraps around; alpha is 1.
    static Color hsvToRgb(float h, float s, float v);

    // Each channel clamped to 0..1 and rounded to a multiple of 1/255; NaN reads as 0.
    static Color to8Bit(const Color& c);
    static int channel255(float v);  // the 0..255 value to8Bit keeps
    static Color from255(int r, int g, int b, int a = 255);

    // Eight upper-case digits, red, green, blue, alpha, without "#" (FF8800FF).
    static std::string toHexRGBA(const Color& c);
    // "#" followed by 3, 4, 6 or 8 hexadecimal digits in either case: RGB, RGBA, RRGGBB
    // or RRGGBBAA, a one-digit channel doubled and a missing alpha FF. Anything else,
    // the "#" missing included, gives nothing.
    static std::optional<Color> parseHtmlColor(std::string_view text);

    // The straight-alpha colour of a premultiplied ARGB32 pixel (a texture's); clear when
    // its alpha is 0.
    static Color fromPremultiplied(uint32_t argb);
};

}  // namespace lirabelle
