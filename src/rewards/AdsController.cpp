#include "rewards/AdsController.hpp"

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {

namespace {

void poner(GameObject* dialogo, const char* nombre, const std::string& texto) {
    GameObject* panel = dialogo ? dialogo->child("Panel") : nullptr;
    GameObject* o = panel ? panel->child(nombre) : nullptr;
    if (Label* l = o ? o->getComponent<Label>() : nullptr) l->setText(texto);
}

}  // namespace

AdsController* AdsController::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<AdsController>() : nullptr;
}

void AdsController::awake() { Engine::current().instances().claimOrDestroySelf(this); }

std::uint64_t AdsController::ahora() {
    GameServices* s = GameServices::currentOrNull();
    return s ? static_cast<std::uint64_t>(s->clock().nowTicks()) : 0;
}

void AdsController::start() {
    ultimoAnuncioVisto = EsperaDiaria::leerTicks(ManejadorDatos::Instance().obtenerTiempoEspera(), ManejadorDatos::TIEMPO_ESPERA)
                             .value_or(0);
    if (!video.get() && !video.buscarEn(gameObject())) Log::warning("AdsController: the scene has no rewarded video (VideoRecompensa); videos cannot be watched");
}

bool AdsController::isRewardedAdReady() const { return EsperaDiaria::lista(ultimoAnuncioVisto, ahora()); }

bool AdsController::ShowRewardedAd(bool chest) {
    if (sonido) sonido->play();
    ManejadorDatos& datos = ManejadorDatos::Instance();
    const int vistos = datos.obtenerAnuncios();
    if (chest) return true;
    if (isRewardedAdReady()) {
        if (vistos < limite) return true;
        ultimoAnuncioVisto = ahora();
        datos.actualizarTiempoEspera(std::to_string(ultimoAnuncioVisto));
        Log::info(std::to_string(EsperaDiaria::msToWait) + " you have reached your limit today!");
        showTimeLeft(ultimoAnuncioVisto);
        return false;
    }
    datos.resetearAnuncios();
    showTimeLeft(ultimoAnuncioVisto);
    return false;
}

void AdsController::showTimeLeft(std::uint64_t desde) {
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    if (panelCofre) panelCofre->setActive(false);
    if (panelConfirmacion) panelConfirmacion->setActive(true);
    poner(panelConfirmacion, "texto1", textos[14]);
    poner(panelConfirmacion, "texto2", textos[15] + EsperaDiaria::cuentaAtras(EsperaDiaria::segundosRestantes(desde, ahora())));
}

void AdsController::VideoADFinihsed(bool AdShowed) {
    if (!AdShowed) {
        Log::info("El ad se detuvo antes de terminar por completo.");
        if (panelCofre) panelCofre->setActive(false);
        return;
    }
    Log::info("El ad se mostró por completo.");
    // The item the reward dialog offers is what the video was watched for.
    const std::string premio = tienda && !tienda->itemOfrecido.empty() ? tienda->itemOfrecido : idItemCompra;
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
        Log::warning("AdsController: no rewarded video is ready");
        return;
    }
    v->mostrarVideo([this](bool completo) { VideoADFinihsed(completo); });
}

}  // namespace lirabelle
