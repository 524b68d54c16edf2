/*
 * Describes GifRecorder to the component registry through one chain of calls that pairs text names
 * with member pointers.
 */
#include "platform/services/ServicesComponents.hpp"

#include "platform/core/ComponentRegistry.hpp"
#include "platform/services/GifRecorder.hpp"

namespace lirabelle {

void registerServicesComponents(ComponentRegistry& r) {
    // The strings are independent of the C++ names: renaming a member needs only its pointer
    // changed here, while changing a string changes the name scene files must use.
    r.define<GifRecorder>("GifRecorder")
        .field("width", &GifRecorder::width)
        .field("height", &GifRecorder::height)
        .field("framesPerSecond", &GifRecorder::framesPerSecond)
        .field("repeat", &GifRecorder::repeat)
        .field("colorQuality", &GifRecorder::colorQuality)
        .field("dithering", &GifRecorder::dithering)
        .field("secondsKept", &GifRecorder::secondsKept)
        .field("album", &GifRecorder::album)
        .field("folder", &GifRecorder::folder)
        .operation("Record", &GifRecorder::Record)
        .operation("Pause", &GifRecorder::Pause);
}

}  // namespace lirabelle
