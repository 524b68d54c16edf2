// The one clock rule of the chest, the daily gift and the video cool-down: a timer is ready
// once 24 hours have passed since its stored time (clock ticks of 100 ns), a stored time
// later than now counts as ready, and the time left reads like 5H07m03s, also as the
// time-left dialog. Plain functions; ChestScript, ControlFreeItems and AdsController use them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lirabelle {

class GameObject;

class EsperaDiaria {
public:
    static constexpr float msToWait = 86'400'000.0f;

    // (msToWait - elapsed ms) / 1000, with the elapsed milliseconds taken on unsigned
    // ticks: a stored time after now gives a huge difference, so a negative result.
    static float segundosRestantes(std::uint64_t ultimo, std::uint64_t ahora);
    // Ready when no time is left (below 0 seconds).
    static bool lista(std::uint64_t ultimo, std::uint64_t ahora);
    // Hours without leading zeros, "H", minutes in two digits, "m", seconds in two, "s".
    static std::string cuentaAtras(float segundos);
    // A stored tick text read as an unsigned decimal; anything else (empty, signs, letters,
    // too large) is logged as an error naming the key and gives nothing, which the timers
    // take as ready without rewriting the stored text.
    static std::optional<std::uint64_t> leerTicks(const std::string& texto, const std::string& clave);
    // Now on the running services' clock, in ticks (0 without services).
    static std::uint64_t ahora();
    // The time-left dialog of the daily gift and the video limit: the reward dialog hidden,
    // the message dialog shown with "Comeback tomorrow!" and the time left since desde.
    static void mostrarTiempoRestante(GameObject* panelCofre, GameObject* panelConfirmacion, std::uint64_t desde);
};

}  // namespace lirabelle
