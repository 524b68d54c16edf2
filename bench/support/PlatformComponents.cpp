// Declares the engine's own component types to the process's registry before any benchmark
// runs, as the program entry does before the game loads a scene: a benchmark that copies a
// template or loads a scene measures the same work as the game. Linked into every benchmark.
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/PlatformComponents.hpp"

namespace lirabelle {
namespace {

[[maybe_unused]] const bool declarados = [] {
    registerPlatformComponents(ComponentRegistry::global());
    return true;
}();

}  // namespace
}  // namespace lirabelle
