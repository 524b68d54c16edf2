/*
 * Converts colours between floats, HSV, bytes, hexadecimal text and premultiplied pixels. Floats
 * become bytes only in channel255, which to8Bit and toHexRGBA share, and bytes become floats only
 * in from255, so the directions agree on the 1/255 steps.
 */
#include "platform/base/ColorUtility.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

namespace {

int digito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Hsv ColorUtility::rgbToHsv(const Color& c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    Hsv out;
    out.v = mx;
    out.s = mx > 0.0f ? d / mx : 0.0f;
    // A grey has no hue; it keeps h at 0 and avoids dividing by zero below.
    if (d <= 0.0f) return out;
    float h;
    if (mx == c.r) {
        h = (c.g - c.b) / d;
        // With red largest and blue above green the sector is negative: (1, 0, 0.5) gives -0.5,
        // raised to 5.5, so h is about 0.917.
        if (h < 0.0f) h += 6.0f;
    } else if (mx == c.g) {
        h = (c.b - c.r) / d + 2.0f;
    } else {
        h = (c.r - c.g) / d + 4.0f;
    }
    out.h = h / 6.0f;
    return out;
}

Color ColorUtility::hsvToRgb(float h, float s, float v) {
    float hh = h - std::floor(h);
    // A NaN or infinite hue becomes 0, since converting NaN to int is undefined.
    if (!std::isfinite(hh)) hh = 0.0f;
    const float x = hh * 6.0f;
    int i = static_cast<int>(std::floor(x));
    if (i < 0 || i > 5) i = 0;
    // The position within the sector: hue 0.25 gives x 1.5, sector 1 and f 0.5, so full saturation
    // and value return (0.5, 1, 0).
    const float f = x - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

int ColorUtility::channel255(float v) {
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v >= 1.0f) return 255;
    return static_cast<int>(std::lround(v * 255.0f));
}

Color ColorUtility::from255(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color ColorUtility::to8Bit(const Color& c) {
    return from255(channel255(c.r), channel255(c.g), channel255(c.b), channel255(c.a));
}

std::string ColorUtility::toHexRGBA(const Color& c) {
    static const char* cifras = "0123456789ABCDEF";
    std::string s;
    for (float v : {c.r, c.g, c.b, c.a}) {
        const int n = channel255(v);
        s += cifras[n >> 4];
        s += cifras[n & 15];
    }
    return s;
}

std::optional<Color> ColorUtility::parseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view d = text.substr(1);
    // All digits are checked here, so the loops below never meet digito's -1.
    for (char c : d) {
        if (digito(c) < 0) return std::nullopt;
    }
    int v[4] = {255, 255, 255, 255};
    if (d.size() == 3 || d.size() == 4) {
        // Times 17 doubles the digit: 8 becomes 136, which is 88 in hexadecimal.
        for (std::size_t i = 0; i < d.size(); ++i) v[i] = digito(d[i]) * 17;
    } else if (d.size() == 6 || d.size() == 8) {
        for (std::size_t i = 0; i < d.size() / 2; ++i) v[i] = digito(d[2 * i]) * 16 + digito(d[2 * i + 1]);
    } else {
        return std::nullopt;
    }
    return from255(v[0], v[1], v[2], v[3]);
}

Color ColorUtility::fromPremultiplied(uint32_t p) {
    const int a = static_cast<int>(p >> 24);
    if (a == 0) return Color::clear();
    // Divides by alpha with rounding: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap covers a channel larger than its alpha.
    auto recto = [a](uint32_t premul) { return std::min(255, static_cast<int>((premul * 255 + a / 2) / a)); };
    return from255(recto((p >> 16) & 255), recto((p >> 8) & 255), recto(p & 255), a);
}

}  // namespace lirabelle
