// The pool of item buttons of the item panel: makes its copies of the item-button template
// once, when the scene starts, and hands out hidden ones, growing by one when all are in
// use. One per editor scene, the shared `current`; the item browser on ControlJuego calls it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class ObjetPooler : public Component {
public:
    GameObject* pooledObject = nullptr;  // template of one item button holder
    int pooledAmount = 50;
    bool willGrow = true;
    GameObject* parent = nullptr;  // the container "PANEL" + category
    SpritePtr basicImg;            // the plain card a holder shows when handed out
    std::vector<GameObject*> pooledObjects;

    static ObjetPooler* current();  // null when the scene has none

    void awake() override;
    void start() override;

    // The first hidden holder, shown, with its own picture back to basicImg; when every
    // holder is in use, a new copy at the end of the list (only while willGrow; else null).
    GameObject* getPooledObject(const std::string& newTheme);
    // Names the container "PANEL" + newTheme, scrolls its view to the top-left and hides
    // every holder.
    void setParentName(const std::string& newTheme);

private:
    GameObject* nuevaCopia();
};

}  // namespace lirabelle
