#include "tools/ComponentesColor.hpp"

#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

void registerColorComponents(ComponentRegistry& r) {
    (void)r;
}

}  // namespace lirabelle
