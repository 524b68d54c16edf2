// Unicode checks and normalisation of typed text: UTF-8 validity, canonical composition
// (NFC), trimming of surrounding white space, and the characters that must never stand in
// a name (controls and the bidirectional embeddings, overrides and isolates).
// Stateless; the name check of saved characters calls it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lirabelle {

class UnicodeText {
public:
    static bool validUtf8(std::string_view text);

    // The text in normalisation form C; nullopt when it is not valid UTF-8.
    static std::optional<std::string> nfc(std::string_view text);

    // Without the white space (Unicode's, so also no-break and ideographic spaces) at
    // either end; the inside is kept as it is. Invalid UTF-8 is returned unchanged.
    static std::string trimSpace(std::string_view text);

    // True when the text holds a C0 or C1 control character (U+0000 included), DEL, a
    // bidirectional embedding, override or isolate (U+202A-U+202E, U+2066-U+2069), or a
    // byte sequence that is not UTF-8.
    static bool hasControlOrBidiControl(std::string_view text);
};

}  // namespace lirabelle
