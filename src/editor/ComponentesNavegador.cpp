#include "editor/ComponentesNavegador.hpp"

#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

void registerNavegadorComponents(ComponentRegistry& r) {
    (void)r;
}

}  // namespace lirabelle
