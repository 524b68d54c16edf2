// One sticker placed on the scene: position and picture name (for a text box, the name of
// its scene object). Held by shared pointer in the editor's sticker list, which may also
// hold ObjetoDragableLetra text boxes; stored as one XML list by Helper.
#pragma once

#include <memory>
#include <vector>

#include "records/TextoOpcional.hpp"

namespace lirabelle {

class ObjetoDragable {
public:
    ObjetoDragable() = default;
    ObjetoDragable(float x, float y, TextoOpcional name);
    virtual ~ObjetoDragable() = default;

    ObjetoDragable(const ObjetoDragable&) = default;
    ObjetoDragable& operator=(const ObjetoDragable&) = default;
    ObjetoDragable(ObjetoDragable&&) = default;
    ObjetoDragable& operator=(ObjetoDragable&&) = default;

    const float& X() const { return x_; }
    float& X() { return x_; }
    const float& Y() const { return y_; }
    float& Y() { return y_; }
    const TextoOpcional& Name() const { return name_; }
    TextoOpcional& Name() { return name_; }

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    TextoOpcional name_;
};

// Entries may be ObjetoDragableLetra; a null entry is stored as a nil element.
using ListaDragables = std::vector<std::shared_ptr<ObjetoDragable>>;

}  // namespace lirabelle
