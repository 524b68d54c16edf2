#include "platform/render/ScreenSource.hpp"

#include <utility>

namespace lirabelle {

namespace {
ScreenSource::Source& source() {
    static ScreenSource::Source s;
    return s;
}
}  // namespace

void ScreenSource::set(Source s) { source() = std::move(s); }

const Texture* ScreenSource::current() {
    const Source& s = source();
    return s ? s() : nullptr;
}

}  // namespace lirabelle
