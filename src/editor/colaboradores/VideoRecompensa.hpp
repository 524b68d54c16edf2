// The rewarded video as the rewards see it, implemented by the ad placement: whether a video
// is ready, and showing one with the answer whether it was watched to the end. The rewarded
// -video handler (AdsController) finds the first component of its scene implementing it.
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
