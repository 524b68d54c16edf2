// The daily gift: once every 24 hours (its last time in the store's daily key) the gift
// button grants the first locked item of a category drawn among the necklaces, the
// pigtails and the horns; before that it shows the time left and hides itself. On the gift
// button's object; the button calls getFreeDailyItem.
#pragma once

#include <cstdint>

#include "platform/core/Component.hpp"

namespace lirabelle {

class ControlTienda;
class GameObject;

class ControlFreeItems : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    GameObject* btnFreeItem = nullptr;
    GameObject* panelCofre = nullptr;
    GameObject* panelConfirmacion = nullptr;
    ControlTienda* tienda = nullptr;  // grants the item (acticarcofreD)

    // ---- State -----------------------------------------------------------------------
    std::uint64_t ultimoItemObtenido = 0;

    void start() override;  // reads the last gift; a ready gift shows its button

    bool isDailyChestReady() const;
    void getFreeDailyItem();
    void showTimeLeft(std::uint64_t desde);
};

}  // namespace lirabelle
