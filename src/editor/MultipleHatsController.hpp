// Makes extra copies of the hat object for figures that wear more than one. One shared
// `Instance` kept across scene changes; a later copy hands its scene references to it and
// destroys its own object. Called by the character assembly when it places hats.
#pragma once

#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class MultipleHatsController : public Component {
public:
    GameObject* gorroPrefab = nullptr;  // template of a hat object
    GameObject* gorroParent = nullptr;  // where the copies go
    std::vector<GameObject*> gorros;
    int max = 3;
    int count = 0;

    static MultipleHatsController* Instance();

    void awake() override;

    // A new copy of gorroPrefab, the last child of gorroParent.
    GameObject* poneUnGorro();
};

}  // namespace lirabelle
