// The chest's 24-hour timer on the shop's chest page: when the chest was last opened (the
// store's chest key), whether it is ready, and the countdown label while it waits. One per
// editor scene, reached through Instance(); a later one removes itself. The chest opening
// (ControlTienda) asks and restarts it.
#pragma once

#include <cstdint>

#include "platform/core/Component.hpp"

namespace lirabelle {

class GameObject;
class Label;

class ChestScript : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    GameObject* adButton = nullptr;  // the reward dialog's watch-video button
    Label* chestTimer = nullptr;     // the countdown while the chest waits
    int addchest = 0;                // 1: one extra chest, opened even while waiting

    // ---- State -----------------------------------------------------------------------
    std::uint64_t lastChestOpen = 0;
    int precioReal = 0;     // 0 while ready, 30 while waiting
    bool freechest = false;  // while on, the countdown is not refreshed

    static ChestScript* Instance();  // null when none has started

    void awake() override;
    void start() override;   // reads the last opening from the store
    void update() override;  // readiness and the countdown

    bool isChestReady() const;
    // Records now as the last opening, stores it, and turns freechest off.
    void clickButton();

    bool Freechest() const { return freechest; }
    void Freechest(bool v) { freechest = v; }
};

}  // namespace lirabelle
