#include "editor/ComponentesGaleria.hpp"

#include "platform/ComponentRegistry.hpp"

namespace lirabelle {

void registerGaleriaComponents(ComponentRegistry& r) {
    (void)r;
}

}  // namespace lirabelle
