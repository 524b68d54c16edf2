// Feeds arbitrary text to the animation state machine reader (Data/animations/NAME.xml).
// A broken file must be refused with an error; a crash or a sanitizer report is a finding,
// and so is a controller that reads but names a state or parameter it does not have.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/2d/AnimatorController.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string xml(reinterpret_cast<const char*>(datos), tamano);
    std::string error;
    auto c = lirabelle::AnimatorController::parse(xml, "fuzz.xml", error);
    if (!c) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without saying why\n");
            std::abort();
        }
        return 0;
    }
    const int estados = static_cast<int>(c->states().size());
    if (estados == 0 || c->defaultState() < 0 || c->defaultState() >= estados) std::abort();
    for (const auto& t : c->transitions()) {
        if (t.from < -1 || t.from >= estados || t.to < 0 || t.to >= estados) std::abort();
        if (t.when != lirabelle::AnimatorController::Transition::When::End && !c->parameter(t.parameter)) std::abort();
    }
    for (const auto& s : c->states()) {
        for (const auto& curva : s.clip.curves()) {
            for (std::size_t i = 1; i < curva.keys.size(); ++i) {
                if (curva.keys[i].time < curva.keys[i - 1].time) std::abort();  // keys are sorted by time
            }
            // Sampling anywhere, outside the keys too, is defined.
            (void)lirabelle::AnimationClip::sample(curva, -1.0f);
            (void)lirabelle::AnimationClip::sample(curva, s.length * 0.5f);
            (void)lirabelle::AnimationClip::sample(curva, s.length + 1.0f);
        }
    }
    return 0;
}
