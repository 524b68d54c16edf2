/*
 * Gathers the registration of all the subsystems into one call, handing the same registry to each
 * in turn. The platform and services types go in first, then those of the game. It keeps no state
 * of its own.
 */
#include "shell/GameComponents.hpp"

#include "ads/ComponentesAnuncios.hpp"
#include "decoration/ComponentesDecoracion.hpp"
#include "editor/ComponentesCatalogo.hpp"
#include "editor/ComponentesControlJuego.hpp"
#include "editor/ComponentesGaleria.hpp"
#include "editor/ComponentesNavegador.hpp"
#include "languages/LanguageComponents.hpp"
#include "pictures/ComponentesImagenes.hpp"
#include "rewards/ComponentesRecompensas.hpp"
#include "shell/ComponentesDetalles.hpp"
#include "shell/ComponentesInicio.hpp"
#include "shell/ComponentesPrimeraVez.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/services/ServicesComponents.hpp"
#include "platform/ui/PlatformComponents.hpp"
#include "tools/ComponentesCapas.hpp"
#include "tools/ComponentesColor.hpp"
#include "tools/ComponentesPosicion.hpp"

namespace lirabelle {

// A new subsystem's registration function has to be called from here to be included in this
// set-up.
void registerGameComponents(ComponentRegistry& r) {
    registerPlatformComponents(r);
    registerServicesComponents(r);
    registerCatalogoComponents(r);
    registerCapasComponents(r);
    registerControlJuegoComponents(r);
    registerLanguageComponents(r);
    registerNavegadorComponents(r);
    registerPosicionComponents(r);
    registerColorComponents(r);
    registerGaleriaComponents(r);
    registerDecoracionComponents(r);
    registerImagenesComponents(r);
    registerAnunciosComponents(r);
    registerRecompensasComponents(r);
    // This call and the next also declare animation state behaviours, which do not go through r.
    registerInicioComponents(r);
    registerDetallesComponents(r);
    registerPrimeraVezComponents(r);
}

}  // namespace lirabelle
