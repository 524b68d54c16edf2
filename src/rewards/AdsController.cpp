/*
 * Lets a press on the watch button through to a rewarded video, or answers it with the time left,
 * judging by a stored count of completed videos and a stored cool-down start. verVideo asks
 * ShowRewardedAd first and then hands the video a callback; VideoADFinihsed, run from that
 * callback, grants the reward through ControlTienda and raises the count. The count is read from
 * ManejadorDatos at each press, while the cool-down start is held in ultimoAnuncioVisto from
 * start() on and written back when it changes.
 */
#include "rewards/AdsController.hpp"

#include "editor/ControlJuego.hpp"
#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {

AdsController* AdsController::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<AdsController>() : nullptr;
}

void AdsController::awake() { Engine::current().instances().claimOrDestroySelf(this); }

void AdsController::start() {
    // A stored time that does not read becomes 0.
    ultimoAnuncioVisto = EsperaDiaria::leerTicks(ManejadorDatos::Instance().obtenerTiempoEspera(), ManejadorDatos::TIEMPO_ESPERA)
                             .value_or(0);
    if (!video.get() && !video.buscarEn(gameObject())) Log::warning("AdsController: the scene has no rewarded video (VideoRecompensa); videos cannot be watched");
}

bool AdsController::isRewardedAdReady() const { return EsperaDiaria::lista(ultimoAnuncioVisto, EsperaDiaria::ahora()); }

bool AdsController::ShowRewardedAd(bool chest) {
    if (sonido) sonido->play();
    ManejadorDatos& datos = ManejadorDatos::Instance();
    const int vistos = datos.obtenerAnuncios();
    if (chest) return true;
    if (isRewardedAdReady()) {
        // With limite at 5, stored counts 0 to 4 pass and 5 does not.
        if (vistos < limite) return true;
        // Field and store are set together, so that the cool-down goes on after a restart.
        ultimoAnuncioVisto = EsperaDiaria::ahora();
        datos.actualizarTiempoEspera(std::to_string(ultimoAnuncioVisto));
        Log::info(std::to_string(EsperaDiaria::msToWait) + " you have reached your limit today!");
        showTimeLeft(ultimoAnuncioVisto);
        return false;
    }
    datos.resetearAnuncios();
    showTimeLeft(ultimoAnuncioVisto);
    return false;
}

void AdsController::showTimeLeft(std::uint64_t desde) { EsperaDiaria::mostrarTiempoRestante(panelCofre, panelConfirmacion, desde); }

void AdsController::VideoADFinihsed(bool AdShowed) {
    if (!AdShowed) {
        Log::info("El ad se detuvo antes de terminar por completo.");
        if (panelCofre) panelCofre->setActive(false);
        return;
    }
    Log::info("El ad se mostró por completo.");
    // The item the reward dialog offers is what the video was watched for.
    const std::string premio = tienda && !tienda->itemOfrecido.empty() ? tienda->itemOfrecido : idItemCompra;
    // A premio of "none" opens a chest one second later; another name is unlocked at once if it is
    // still locked.
    if (tienda) tienda->activarCofre(premio);
    ManejadorDatos::Instance().actualizarAnuncios();
    if (panelCofre) {
        panelCofre->setActive(false);
        panelCofre->setActive(true);
    }
}

void AdsController::verVideo() {
    if (!ShowRewardedAd(false)) return;
    VideoRecompensa* v = video.get();
    if (!v || !v->videoListo()) {
        // The player is told, over the reward dialog, which stays open to try again.
        Log::warning("AdsController: no rewarded video is ready");
        if (tienda && tienda->cj) {
            const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
            tienda->cj->PonerTextoPanel("panelConfirmacion", textos[18], textos[19], "btnCerrar", {}, false);
        }
        return;
    }
    // The callback holds this, so the component must still exist when the video ends.
    v->mostrarVideo([this](bool completo) { VideoADFinihsed(completo); });
}

}  // namespace lirabelle
