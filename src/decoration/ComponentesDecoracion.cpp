#include "decoration/ComponentesDecoracion.hpp"

#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

void registerDecoracionComponents(ComponentRegistry& r) {
    (void)r;
}

}  // namespace lirabelle
