/*
 * Describes the intro, start menu and loading components to the registry by name. Each define()
 * call opens one type, and the chained calls add the members that can be reached by name. Members
 * left out, such as the load that Loading keeps in carga_, are runtime state. The strings repeat
 * the C++ spelling, lower-case type names included, so a rename has to be made on both sides.
 */
#include "shell/ComponentesInicio.hpp"

#include <memory>

#include "platform/2d/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "shell/FinAnimacionLogo.hpp"
#include "shell/Loading.hpp"
#include "shell/LoadingAnim2.hpp"
#include "shell/StartScript.hpp"
#include "shell/TextoInicio.hpp"
#include "shell/introScript.hpp"
#include "shell/loadingAnim.hpp"
#include "shell/oGamesManager.hpp"

namespace lirabelle {

void registerInicioComponents(ComponentRegistry& r) {
    r.define<introScript>("introScript")
        .field("ad", &introScript::ad)
        .field("fjoin", &introScript::fjoin)
        .field("esperaInicio", &introScript::esperaInicio)
        .operation("endAnimation", &introScript::endAnimation)
        .operation("closeApp", &introScript::closeApp);
    r.define<StartScript>("StartScript")
        .field("panelMenu", &StartScript::panelMenu)
        .field("isPlaying", &StartScript::isPlaying)
        .field("imagenMusica", &StartScript::imagenMusica)
        .field("spOn", &StartScript::spOn)
        .field("spOff", &StartScript::spOff)
        .field("escenaJugar", &StartScript::escenaJugar)
        .operation("jugar", &StartScript::jugar)
        .operation("showMenu", &StartScript::showMenu)
        .operation("exitApp", &StartScript::exitApp)
        .operation("musicControl", &StartScript::musicControl);
    // sceneToLoad is required, since Loading::start() reports a failure when it is empty. The
    // other three are checked for null before use.
    r.define<Loading>("Loading")
        .field("sceneToLoad", &Loading::sceneToLoad)
        .field("percentText", &Loading::percentText)
        .field("progressImage", &Loading::progressImage)
        .field("mensaje", &Loading::mensaje);
    // A value set for activar lasts only until LoadingAnim2::start(), which clears it.
    r.define<LoadingAnim2>("LoadingAnim2").field("activar", &LoadingAnim2::activar);
    r.define<loadingAnim>("loadingAnim")
        .field("activar", &loadingAnim::activar)
        .field("animImg", &loadingAnim::animImg)
        .field("texto", &loadingAnim::texto);
    r.define<oGamesManager>("oGamesManager")
        .field("pnlOGames", &oGamesManager::pnlOGames)
        .operation("abrirPnlOGames", &oGamesManager::abrirPnlOGames)
        .operation("CerrarPnlOGames", &oGamesManager::CerrarPnlOGames)
        .operation("abrirJuego", &oGamesManager::abrirJuego);
    r.define<TextoInicio>("TextoInicio").field("ranura", &TextoInicio::ranura);
    // This name is a literal, so it must stay equal to the one used in the animation data.
    StateBehaviour::define("FinAnimacionLogo", [] { return std::make_unique<FinAnimacionLogo>(); });
}

}  // namespace lirabelle
