// Marks an object whose subtree is one figure (a character and its layer pictures): the
// SceneRenderer composes the whole subtree once into a cached picture and redraws it only
// when one of its layers changes. Put on the character object by scene files or game code;
// an object tagged "Personaje" is treated the same.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class GameObject;

class FigureGroup : public Component {
public:
    static constexpr const char* kTag = "Personaje";
    // Whether the renderer composes obj's subtree as one figure.
    static bool marks(const GameObject& obj);
};

}  // namespace lirabelle
