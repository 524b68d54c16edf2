// A one-line (or multi-line) text input: focused by a press, it takes typed UTF-8 text
// from the input method (accents, CJK compositions), moves a caret and a selection with
// the keys, copies, cuts and pastes through the clipboard (Ctrl+C, Ctrl+X, Ctrl+V,
// Shift+Insert), and reports changes, the end of an edit and a confirm (Return). The shown
// text goes to its Label; the placeholder shows while the text is empty. Scenes bind the
// events; the EventSystem focuses it; the renderer draws caret() and selection().
#pragma once

#include <string>

#include "platform/core/PressAction.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

class Input;
class Label;

class TextField : public Selectable {
public:
    std::string text;
    int characterLimit = 0;       // in characters (code points); 0 for no limit
    bool multiLine = false;
    Label* textComponent = nullptr;
    GameObject* placeholder = nullptr;
    PressAction onValueChanged;
    PressAction onEndEdit;
    PressAction onSubmit;         // Return on a one-line field

    // Replaces the text (cut to the limit); the change actions run when it changes.
    void setText(const std::string& t);
    void setTextWithoutNotify(const std::string& t);

    bool isFocused() const { return focused_; }
    // Starts editing: the caret goes to the end and the whole text is selected.
    void activate();
    // Ends editing; the end-edit actions run.
    void deactivate();

    // Editing while focused. Positions are byte offsets into text at character boundaries.
    void insert(const std::string& utf8);
    void backspace();
    void deleteForward();
    void moveCaret(int characters, bool extendSelection);
    void moveCaretToStart(bool extendSelection);
    void moveCaretToEnd(bool extendSelection);
    void selectAll();
    // Return: confirm (one line) or a line break (multi-line).
    void submit();
    // Escape: back to the text the edit started with, then the edit ends.
    void cancel();
    // Ctrl+V: the clipboard's text in place of the selection, as if typed: the limit and
    // the line rule hold; tabs become spaces and other control characters are dropped.
    void paste();
    // Ctrl+C, Ctrl+X: the selected text onto the clipboard (cut also takes it out).
    void copy();
    void cut();
    // Takes this frame's typed text and keys.
    void processInput(const Input& input);

    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    const std::string& composition() const { return composition_; }
    // The caret blinks while focused: on for half a second, off for half a second.
    bool caretVisible(double time) const;

    void onSelect() override { activate(); }
    // A press on a field still selected after its edit ended starts a new edit.
    void onPointerDown(const PointerEventData& e) override {
        Selectable::onPointerDown(e);
        activate();
    }
    void onDeselect() override { deactivate(); }
    void awake() override;
    void start() override { awake(); }
    void onDisable() override;

    static std::size_t codePoints(const std::string& s);

private:
    void set(const std::string& t, bool notify);
    void replaceSelection(const std::string& utf8);
    void refreshLabel();
    std::size_t nextBoundary(std::size_t at) const;
    std::size_t previousBoundary(std::size_t at) const;

    bool focused_ = false;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::string original_;
    std::string composition_;
    double focusTime_ = 0.0;
};

}  // namespace lirabelle
