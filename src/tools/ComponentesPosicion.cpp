#include "tools/ComponentesPosicion.hpp"

#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

void registerPosicionComponents(ComponentRegistry& r) {
    (void)r;
}

}  // namespace lirabelle
