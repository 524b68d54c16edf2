// The rewarded videos: at most five completed ones per 24-hour cool-down (its start kept in
// the store), the time-left dialog once the limit is met, and the reward of a completed
// video (the offered item, or a chest). One per editor scene, reached through Instance(); a
// later one removes itself. The reward dialog's watch button calls verVideo; the video is
// shown by the first component of the scene implementing VideoRecompensa.
#pragma once

#include <cstdint>
#include <string>

#include "editor/colaboradores/Colaborador.hpp"
#include "editor/colaboradores/VideoRecompensa.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class AudioSource;
class ControlTienda;
class GameObject;

class AdsController : public Component {
public:
    static constexpr int limite = 5;  // completed videos allowed before a cool-down

    // ---- Set in the scene ------------------------------------------------------------
    std::string idItemCompra = "none";  // granted when no item is offered; "none" is a chest
    GameObject* panelCofre = nullptr;
    GameObject* panelConfirmacion = nullptr;
    ControlTienda* tienda = nullptr;
    AudioSource* sonido = nullptr;

    // ---- State -----------------------------------------------------------------------
    std::uint64_t ultimoAnuncioVisto = 0;
    Colaborador<VideoRecompensa> video;  // found at start unless a test set it

    static AdsController* Instance();  // null when none has started

    void awake() override;
    void start() override;

    // The daily limit check of a press: true when a video may be shown now. With the limit
    // met and the cool-down over a new cool-down starts; during the cool-down the count
    // goes back to 0; both show the time left.
    bool ShowRewardedAd(bool chest);
    bool isRewardedAdReady() const;
    void showTimeLeft(std::uint64_t desde);
    // The end of a rewarded video: watched to the end it grants the reward and counts.
    void VideoADFinihsed(bool AdShowed);
    // The watch button: the limit check, then the video; with no video ready the message
    // dialog says so.
    void verVideo();
};

}  // namespace lirabelle
