/*
 * Asks the house ads on every frame whether their banner is visible and switches the card to
 * match, so the slot needs no notification.
 */
#include "ads/VistaBanner.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/HouseAds.hpp"

namespace lirabelle {

void VistaBanner::start() {
    if (!anuncio) Log::error("VistaBanner: no banner card (field anuncio) on " + gameObject().name() + "; the banner is not drawn");
    refrescar();
}

void VistaBanner::update() { refrescar(); }

void VistaBanner::refrescar() {
    if (!anuncio) return;
    GameServices* servicios = GameServices::currentOrNull();
    const bool visible = servicios && servicios->houseAds().bannerVisible();
    // Without running services the card goes off; an unchanged state makes no call.
    if (anuncio->activeSelf() != visible) anuncio->setActive(visible);
}

}  // namespace lirabelle
