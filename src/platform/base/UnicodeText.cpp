/*
 * Checks and cleans typed text with glib's UTF-8 functions. Composition and trimming validate the
 * whole text first, because the glib calls after that expect well-formed input; the
 * control-character scan validates as it goes. The functions share no state and can be called in
 * any order.
 */
#include "platform/base/UnicodeText.hpp"

#include <glib.h>

#include <memory>

namespace lirabelle {

bool UnicodeText::validUtf8(std::string_view text) {
    // This glib check also refuses a NUL byte within the length.
    return g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::optional<std::string> UnicodeText::nfc(std::string_view text) {
    if (!validUtf8(text)) return std::nullopt;
    // glib stops at a NUL byte when given a length; a text with NULs is normalised piece
    // by piece so nothing after one is lost.
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t nul = text.find('\0', start);
        const std::size_t end = nul == std::string_view::npos ? text.size() : nul;
        if (end > start) {
            // Composes, for example, e followed by U+0301 into U+00E9. glib allocates the result,
            // so g_free must release it.
            std::unique_ptr<gchar, decltype(&g_free)> piece(
                g_utf8_normalize(text.data() + start, static_cast<gssize>(end - start), G_NORMALIZE_NFC), &g_free);
            if (!piece) return std::nullopt;
            out += piece.get();
        }
        if (nul == std::string_view::npos) break;
        out += '\0';
        start = nul + 1;
    }
    return out;
}

std::string UnicodeText::trimSpace(std::string_view text) {
    if (!validUtf8(text)) return std::string(text);
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && g_unichar_isspace(g_utf8_get_char(begin))) begin = g_utf8_next_char(begin);
    while (end > begin) {
        // Steps back a whole character, since the last byte alone may be the tail of a multi-byte
        // space such as U+3000.
        const char* last = g_utf8_find_prev_char(begin, end);
        if (!last || !g_unichar_isspace(g_utf8_get_char(last))) break;
        end = last;
    }
    return std::string(begin, end);
}

bool UnicodeText::hasControlOrBidiControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Bytes below 0x80 are whole characters in UTF-8, so they are judged without decoding.
        if (b < 0x20 || b == 0x7F) return true;
        if (b < 0x80) {
            ++i;
            continue;
        }
        const gunichar c = g_utf8_get_char_validated(text.data() + i, static_cast<gssize>(text.size() - i));
        // glib returns -1 for a malformed sequence and -2 for one cut short. Both must be caught
        // before the step at the end of the loop, which trusts the lead byte for the length.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) return true;  // not UTF-8: refuse
        if ((c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return true;
        i = static_cast<std::size_t>(g_utf8_next_char(text.data() + i) - text.data());
    }
    return false;
}

}  // namespace lirabelle
