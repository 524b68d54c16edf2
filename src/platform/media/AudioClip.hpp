// A loaded sound ("Sounds/click"), shared by the audio sources that play it. Made by
// Audio::loadClip; holds no samples when there is no audio device (playing it is silent).
#pragma once

#include <memory>
#include <string>

namespace lirabelle {

struct AudioClip {
    std::string path;      // resource path without extension
    void* chunk = nullptr; // the mixer's sample chunk, or null when silent
    float lengthSeconds = 0.0f;
    ~AudioClip();
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace lirabelle
