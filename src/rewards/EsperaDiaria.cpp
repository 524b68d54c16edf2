#include "rewards/EsperaDiaria.hpp"

#include <charconv>
#include <cstdio>

#include "platform/base/Log.hpp"

namespace lirabelle {

float EsperaDiaria::segundosRestantes(std::uint64_t ultimo, std::uint64_t ahora) {
    const std::uint64_t transcurridos = (ahora - ultimo) / 10'000;  // unsigned on purpose
    return (msToWait - static_cast<float>(transcurridos)) / 1000.0f;
}

bool EsperaDiaria::lista(std::uint64_t ultimo, std::uint64_t ahora) { return segundosRestantes(ultimo, ahora) < 0.0f; }

std::string EsperaDiaria::cuentaAtras(float segundos) {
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
    if (texto.empty() || ec != std::errc() || p != fin) {
        Log::error("the stored time \"" + Log::printable(texto) + "\" under \"" + clave +
                   "\" is no clock tick count; the timer counts as ready and the value is left as stored");
        return std::nullopt;
    }
    return v;
}

}  // namespace lirabelle
