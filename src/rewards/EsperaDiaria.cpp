/*
 * Turns a stored tick time into seconds left, a ready flag or a countdown text. leerTicks parses
 * the stored text, ahora supplies the present, and segundosRestantes does the subtraction that
 * lista and the dialog both rest on. Nothing is kept between calls, so the caller holds the stored
 * time and passes it in.
 */
#include "rewards/EsperaDiaria.hpp"

#include <charconv>
#include <cstdio>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/LocalClock.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

float EsperaDiaria::segundosRestantes(std::uint64_t ultimo, std::uint64_t ahora) {
    // 10,000 ticks of 100 ns make one millisecond. After 19 hours transcurridos is 68,400,000,
    // which leaves 18,000 seconds.
    const std::uint64_t transcurridos = (ahora - ultimo) / 10'000;  // unsigned on purpose
    return (msToWait - static_cast<float>(transcurridos)) / 1000.0f;
}

// Strictly below zero: at exactly 24 hours the result is 0 and the timer still waits.
bool EsperaDiaria::lista(std::uint64_t ultimo, std::uint64_t ahora) { return segundosRestantes(ultimo, ahora) < 0.0f; }

std::string EsperaDiaria::cuentaAtras(float segundos) {
    // Fractions are cut and negatives become 0. 18423.9 gives 5 hours with 423 seconds over, so
    // 5H07m03s.
    const long long s = segundos > 0.0f ? static_cast<long long>(segundos) : 0;
    const long long horas = s / 3600;
    const long long resto = s - horas * 3600;
    char texto[48];
    std::snprintf(texto, sizeof texto, "%lldH%02lldm%02llds", horas, resto / 60, resto % 60);
    return texto;
}

std::optional<std::uint64_t> EsperaDiaria::leerTicks(const std::string& texto, const std::string& clave) {
    std::uint64_t v = 0;
    const char* fin = texto.data() + texto.size();
    auto [p, ec] = std::from_chars(texto.data(), fin, v);
    // from_chars stops at the first non-digit without failing, so p != fin is what rejects a text
    // like "123abc".
    if (texto.empty() || ec != std::errc() || p != fin) {
        Log::error("the stored time \"" + Log::printable(texto) + "\" under \"" + clave +
                   "\" is no clock tick count; the timer counts as ready and the value is left as stored");
        return std::nullopt;
    }
    return v;
}

std::uint64_t EsperaDiaria::ahora() {
    GameServices* s = GameServices::currentOrNull();
    return s ? static_cast<std::uint64_t>(s->clock().nowTicks()) : 0;
}

void EsperaDiaria::mostrarTiempoRestante(GameObject* panelCofre, GameObject* panelConfirmacion, std::uint64_t desde) {
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    if (panelCofre) panelCofre->setActive(false);
    if (!panelConfirmacion) return;
    panelConfirmacion->setActive(true);
    GameObject* panel = panelConfirmacion->child("Panel");
    auto poner = [&](const char* nombre, const std::string& texto) {
        GameObject* o = panel ? panel->child(nombre) : nullptr;
        if (Label* l = o ? o->getComponent<Label>() : nullptr) l->setText(texto);
    };
    // The time left is worked out once per call, so the text stays fixed until the next one.
    poner("texto1", textos[14]);
    poner("texto2", textos[15] + cuentaAtras(segundosRestantes(desde, ahora())));
}

}  // namespace lirabelle
