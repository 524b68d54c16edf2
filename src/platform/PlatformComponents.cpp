#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

// The engine's own component types, declared when the registry is first used.
void registerPlatformComponents(ComponentRegistry& r) {}

}  // namespace lirabelle
