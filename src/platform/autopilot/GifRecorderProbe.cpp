/*
 * Plays through a save job one step per update. Save sets paso_ to 0; the first update announces
 * the end of the preparation, the next twenty report 0.05 to 1.0, and the 22nd gives the result.
 */
#include "platform/autopilot/GifRecorderProbe.hpp"

#include "platform/base/Log.hpp"

namespace lirabelle {

void GifRecorderProbe::Record() { estado_ = State::Recording; }

void GifRecorderProbe::Pause() {
    if (estado_ == State::Recording) estado_ = State::Paused;
}

std::string GifRecorderProbe::GenerateFileName() const { return "probe_" + std::to_string(trabajos_ + 1) + ".gif"; }

int GifRecorderProbe::Save(const std::string& fileName) {
    archivo_ = fileName.empty() ? GenerateFileName() : fileName;
    estado_ = State::PreProcessing;
    paso_ = 0;
    Log::info("GifRecorderProbe: saving " + Log::printable(archivo_));
    // Raised only after the name was made from trabajos_ + 1, so job 1 gets probe_1.gif.
    return ++trabajos_;
}

void GifRecorderProbe::update() {
    if (paso_ < 0) return;
    if (paso_ == 0) {
        estado_ = State::Idle;
        if (avisos_.preProcessingDone) avisos_.preProcessingDone();
    } else if (paso_ <= 20) {
        if (avisos_.fileSaveProgress) avisos_.fileSaveProgress(trabajos_, paso_ / 20.0f);
    } else {
        // Reset before the callback, so that a Save made inside it starts a new job; the return
        // below then leaves that job at step 0.
        paso_ = -1;
        if (fallar) {
            if (avisos_.fileSaveFailed) avisos_.fileSaveFailed(trabajos_, "the probe fails as asked");
        } else if (avisos_.fileSaved) {
            avisos_.fileSaved(trabajos_, "probe/" + archivo_);
        }
        return;
    }
    ++paso_;
}

}  // namespace lirabelle
