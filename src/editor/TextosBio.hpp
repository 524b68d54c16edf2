// The texts of the biography form: its title and the labels of its five fields, written
// from the current language table each time the form is shown. On the form's object in
// the scene; nothing calls it.
#pragma once

#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;

class TextosBio : public Component {
public:
    Label* titulo = nullptr;
    std::vector<Label*> etiquetas;  // name, age, likes, dislikes, summary

    void onEnable() override;
};

}  // namespace lirabelle
