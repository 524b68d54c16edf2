#include "pictures/ComponentesImagenes.hpp"

#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

void registerImagenesComponents(ComponentRegistry& r) {
    (void)r;
}

}  // namespace lirabelle
