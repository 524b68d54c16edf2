/*
 * Ties the names used in scene and animation data to C++ members and factories for the shell's
 * small components. Fields and operations go into the registry passed in, while the animation
 * behaviour goes through StateBehaviour::define.
 */
#include "shell/ComponentesDetalles.hpp"

#include <memory>

#include "platform/2d/Animator.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"
#include "shell/CambiarImgBtn.hpp"
#include "shell/DestroyAnimation.hpp"
#include "shell/ManejadorURL.hpp"
#include "shell/TapAnimation.hpp"
#include "shell/TextosEnlaces.hpp"

namespace lirabelle {

void registerDetallesComponents(ComponentRegistry& r) {
    r.define<CambiarImgBtn>("CambiarImgBtn")
        .field("spOn", &CambiarImgBtn::spOn)
        .field("spOff", &CambiarImgBtn::spOff)
        .operation("CambiarImagen", &CambiarImgBtn::CambiarImagen);
    r.define<TapAnimation>("TapAnimation").field("animator", &TapAnimation::animator);
    // No field is declared here, so direcciones stays out of the registry and keeps the values of
    // the build.
    r.define<ManejadorURL>("ManejadorURL")
        .operation("openPolicy", &ManejadorURL::openPolicy)
        .operation("openKestrow", &ManejadorURL::openKestrow)
        .operation("openStore", &ManejadorURL::openStore)
        .operation("openGamePlaystore", &ManejadorURL::openGamePlaystore)
        .operation("openfbpage", &ManejadorURL::openfbpage)
        .operation("openIgpage", &ManejadorURL::openIgpage);
    r.define<TextosEnlaces>("TextosEnlaces").field("etiquetas", &TextosEnlaces::etiquetas);
    // The factory makes a new behaviour on each call, and NOMBRE keeps the registered name in one
    // place.
    StateBehaviour::define(DestroyAnimation::NOMBRE, [] { return std::make_unique<DestroyAnimation>(); });
}

}  // namespace lirabelle
