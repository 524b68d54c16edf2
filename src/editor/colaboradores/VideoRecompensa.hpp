// The rewarded video as the rewards see it: whether one is ready, and showing it with a
// call told once whether the player watched it to the end. Implemented by the advertising
// controller of the editor scene; the rewarded-video handler (AdsController) finds the first
// component of its scene implementing it.
#pragma once

#include <functional>

namespace lirabelle {

class VideoRecompensa {
public:
    virtual ~VideoRecompensa() = default;
    virtual bool videoListo() const = 0;
    virtual void mostrarVideo(std::function<void(bool completo)> alTerminar) = 0;
};

}  // namespace lirabelle
