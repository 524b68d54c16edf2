/*
 * Keeps the text of an input field as UTF-8, with a caret and an anchor as byte offsets into it;
 * the span between the two is the selection. Typed text, pastes and deletions go through
 * replaceSelection, which works out the new text and caret and hands the text to set, where it is
 * cleaned, cut to the limit, stored and shown on the label. processInput feeds in the frame's text
 * and keys and does nothing until activate has given the field the focus. The edit ends through
 * deactivate, which raises onEndEdit, or through onDisable, which does not.
 */
#include "platform/ui/TextField.hpp"

#include <SDL_keycode.h>

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the bytes that
// fail this test counts characters.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Cuts s to at most limit code points (limit 0: no cut) and drops broken UTF-8 bytes.
std::string cleanUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length: 0xC3 starts two bytes, 0xE2 three, 0xF0
        // four. A stray continuation byte gives 0 and is dropped.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) ok = continuation(static_cast<unsigned char>(s[i + k]));
        if (ok) {
            out.append(s, i, len);
            i += len;
        } else {
            // One byte is skipped at a time, so a good character right after a broken one is still
            // found.
            ++i;
        }
    }
    return out;
}

// The byte at which a character (counted from 0) starts: in "éa", character 1 starts at byte 2.
// Past the last character the result is the size, so cutting there removes nothing.
std::size_t byteOffsetOf(const std::string& s, std::size_t codePoint) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!continuation(static_cast<unsigned char>(s[i]))) {
            if (count == codePoint) return i;
            ++count;
        }
    }
    return s.size();
}

}  // namespace

std::size_t TextField::codePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(static_cast<unsigned char>(c)); }));
}

// t may be the field's own text, as in awake: the cleaned copy is complete before text is
// overwritten.
void TextField::set(const std::string& t, bool notify) {
    std::string v = cleanUtf8(t);
    if (!multiLine) std::erase_if(v, [](char c) { return c == '\n' || c == '\r'; });
    if (characterLimit > 0 && codePoints(v) > static_cast<std::size_t>(characterLimit)) {
        v.resize(byteOffsetOf(v, static_cast<std::size_t>(characterLimit)));
    }
    // Compared here because the next line moves v's contents away.
    const bool changed = v != text;
    text = std::move(v);
    caret_ = std::min(caret_, text.size());
    anchor_ = std::min(anchor_, text.size());
    // The label is brought up to date before the change handlers run, and also when the text
    // stayed the same.
    refreshLabel();
    if (changed && notify) onValueChanged.invoke(&gameObject());
}

void TextField::setText(const std::string& t) { set(t, true); }
void TextField::setTextWithoutNotify(const std::string& t) { set(t, false); }

void TextField::activate() {
    // Selecting and pressing both lead here; a second call must not overwrite original_ with
    // half-edited text, which cancel would then restore.
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    original_ = text;
    anchor_ = 0;
    caret_ = text.size();
    composition_.clear();
    if (Engine* e = Engine::currentOrNull()) focusTime_ = e->clock().time();
}

void TextField::deactivate() {
    if (!focused_) return;
    // Cleared before the handlers run, so a handler that calls deactivate again returns at once.
    focused_ = false;
    composition_.clear();
    anchor_ = caret_;
    onEndEdit.invoke(&gameObject());
}

void TextField::replaceSelection(const std::string& utf8) {
    const std::size_t a = selectionStart(), b = selectionEnd();
    std::string add = cleanUtf8(utf8);
    if (!multiLine) std::erase_if(add, [](char c) { return c == '\n' || c == '\r'; });
    if (characterLimit > 0) {
        // With a limit of 5 and "bc" selected in "abcd", 2 characters are kept and 3 more fit:
        // "wxyz" is cut to "wxy", giving "awxyd" with the caret at 4. Testing kept against the
        // limit first stops the unsigned subtraction from wrapping.
        const std::size_t kept = codePoints(text) - codePoints(text.substr(a, b - a));
        const std::size_t room = kept >= static_cast<std::size_t>(characterLimit) ? 0 : characterLimit - kept;
        if (codePoints(add) > room) add.resize(byteOffsetOf(add, room));
    }
    if (a == b && add.empty()) return;
    std::string next = text.substr(0, a) + add + text.substr(b);
    // Set ahead of the text, so that change handlers already see the new caret.
    caret_ = anchor_ = a + add.size();
    set(next, true);
}

void TextField::insert(const std::string& utf8) {
    if (!focused_) return;
    replaceSelection(utf8);
}

void TextField::backspace() {
    if (!focused_) return;
    if (!hasSelection()) {
        if (caret_ == 0) return;
        // Selects the character before the caret, so that deleting it is the same work as deleting
        // a selection.
        anchor_ = previousBoundary(caret_);
    }
    replaceSelection("");
}

void TextField::deleteForward() {
    if (!focused_) return;
    if (!hasSelection()) {
        if (caret_ >= text.size()) return;
        anchor_ = nextBoundary(caret_);
    }
    replaceSelection("");
}

std::size_t TextField::nextBoundary(std::size_t at) const {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && continuation(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

std::size_t TextField::previousBoundary(std::size_t at) const {
    if (at == 0) return 0;
    // From the end of "aé" (byte 3) this steps to 2, inside the é, and the loop goes on to 1, its
    // start.
    --at;
    while (at > 0 && continuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

void TextField::moveCaret(int characters, bool extend) {
    if (!focused_) return;
    if (!extend && hasSelection() && characters != 0) {
        // Collapses the selection to its side first, as text editors do.
        caret_ = anchor_ = characters < 0 ? selectionStart() : selectionEnd();
        return;
    }
    for (; characters > 0; --characters) caret_ = nextBoundary(caret_);
    for (; characters < 0; ++characters) caret_ = previousBoundary(caret_);
    if (!extend) anchor_ = caret_;
}

void TextField::moveCaretToStart(bool extend) {
    caret_ = 0;
    if (!extend) anchor_ = caret_;
}

void TextField::moveCaretToEnd(bool extend) {
    caret_ = text.size();
    if (!extend) anchor_ = caret_;
}

void TextField::selectAll() {
    anchor_ = 0;
    caret_ = text.size();
}

void TextField::submit() {
    if (!focused_) return;
    if (multiLine) {
        insert("\n");
        return;
    }
    // Confirm handlers run while the field is still focused, ahead of the end-edit ones.
    onSubmit.invoke(&gameObject());
    deactivate();
}

void TextField::cancel() {
    if (!focused_) return;
    set(original_, true);
    deactivate();
}

void TextField::paste() {
    if (!focused_) return;
    const std::string raw = Clipboard::text();
    std::string clean;
    clean.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r') {
            // A line ends in \r\n or \r on some systems: one line break either way.
            if (i + 1 < raw.size() && raw[i + 1] == '\n') continue;
            clean += '\n';
        } else if (c == '\t') {
            clean += ' ';
        } else if (c == '\n' || static_cast<unsigned char>(c) >= 0x20) {
            // The unsigned test lets through the bytes of multi-byte characters, 0x80 and up; 0x7f
            // is the delete control character.
            if (c != 0x7f) clean += c;
        }
    }
    // replaceSelection deletes line breaks in a one-line field, which would join the words: "a"
    // and "b" on two lines become "a b" here, not "ab".
    if (!multiLine) {
        // The lines of a pasted block run on in a one-line field, one space apart.
        for (char& c : clean) if (c == '\n') c = ' ';
    }
    if (!clean.empty()) insert(clean);
}

void TextField::copy() {
    if (!focused_ || !hasSelection()) return;
    Clipboard::setText(text.substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextField::cut() {
    if (!focused_ || !hasSelection()) return;
    // Copied first, since the removal collapses the selection.
    copy();
    replaceSelection("");
}

void TextField::processInput(const Input& input) {
    if (!focused_) return;
    composition_ = input.composition();
    if (!input.typedText().empty()) insert(input.typedText());
    for (const KeyPress& k : input.keys()) {
        // A Return or Escape earlier in the list may have ended the edit; the keys after it are
        // then ignored.
        if (!focused_) break;
        const bool shift = (k.modifiers & KMOD_SHIFT) != 0;
        const bool ctrl = (k.modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
        switch (k.key) {
            case SDLK_BACKSPACE: backspace(); break;
            case SDLK_DELETE: deleteForward(); break;
            case SDLK_LEFT: moveCaret(-1, shift); break;
            case SDLK_RIGHT: moveCaret(1, shift); break;
            case SDLK_HOME: moveCaretToStart(shift); break;
            case SDLK_END: moveCaretToEnd(shift); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: submit(); break;
            case SDLK_ESCAPE: cancel(); break;
            case SDLK_a:
                if (ctrl) selectAll();
                break;
            case SDLK_v:
                if (ctrl) paste();
                break;
            case SDLK_c:
                if (ctrl) copy();
                break;
            case SDLK_x:
                if (ctrl) cut();
                break;
            case SDLK_INSERT:
                if (shift) paste();
                else if (ctrl) copy();
                break;
            default: break;
        }
    }
}

bool TextField::caretVisible(double time) const {
    if (!focused_) return false;
    // Half-second steps counted from the focus: 0.3 s gives 0 (shown), 0.7 s gives 1 (hidden), 1.2
    // s gives 2 (shown).
    const double t = time - focusTime_;
    return t < 0 || static_cast<long long>(t * 2.0) % 2 == 0;
}

void TextField::awake() {
    Selectable::awake();
    set(text, false);
}

void TextField::onDisable() {
    Selectable::onDisable();
    // Hidden or torn down mid-edit: the edit stops without events (nothing was confirmed).
    focused_ = false;
    composition_.clear();
    anchor_ = caret_;
}

void TextField::refreshLabel() {
    if (textComponent) textComponent->text = text;
    if (placeholder) {
        const bool show = text.empty();
        if (placeholder->activeSelf() != show) placeholder->setActive(show);
    }
}

}  // namespace lirabelle
