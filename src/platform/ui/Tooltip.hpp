// The words a button with no words on it shows when the mouse rests on it: a slot of a
// text table, looked up when the tip is shown (so it follows the language on show), or
// the words themselves. Declared in the scene files on the button's object; the
// TooltipPanel of the scene finds it under the pointer and shows it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Tooltip : public Component {
public:
    std::string table;  // the text table's array ("" for the words below)
    int slot = 0;
    std::string text;   // the words, when there is no table or it has none to give
};

}  // namespace lirabelle
