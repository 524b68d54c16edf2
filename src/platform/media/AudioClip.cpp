#include "platform/media/AudioClip.hpp"

#include <SDL2/SDL_mixer.h>

namespace lirabelle {

AudioClip::~AudioClip() {
    if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

}  // namespace lirabelle
