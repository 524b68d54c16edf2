#include "records/Helper.hpp"

namespace lirabelle {

#define LIRABELLE_HELPER_PENDIENTE(...)                                              \
    template <>                                                                      \
    std::string Helper::Serialize<__VA_ARGS__>(const __VA_ARGS__&) {                 \
        return {};                                                                   \
    }                                                                                \
    template <>                                                                      \
    __VA_ARGS__ Helper::Deserialize<__VA_ARGS__>(std::string_view) {                 \
        throw ErrorDeserializacion("not implemented yet");                           \
    }

LIRABELLE_HELPER_PENDIENTE(bool)
LIRABELLE_HELPER_PENDIENTE(int32_t)
LIRABELLE_HELPER_PENDIENTE(std::string)
LIRABELLE_HELPER_PENDIENTE(TextoOpcional)
LIRABELLE_HELPER_PENDIENTE(std::vector<TextoOpcional>)
LIRABELLE_HELPER_PENDIENTE(std::vector<Vector3>)
LIRABELLE_HELPER_PENDIENTE(std::vector<Color>)
LIRABELLE_HELPER_PENDIENTE(std::vector<ItemIndividual>)
LIRABELLE_HELPER_PENDIENTE(std::vector<Paquete>)
LIRABELLE_HELPER_PENDIENTE(ListaDragables)
LIRABELLE_HELPER_PENDIENTE(Personaje)
LIRABELLE_HELPER_PENDIENTE(std::optional<std::vector<TextoOpcional>>)
LIRABELLE_HELPER_PENDIENTE(std::optional<std::vector<Vector3>>)
LIRABELLE_HELPER_PENDIENTE(std::optional<std::vector<Color>>)
LIRABELLE_HELPER_PENDIENTE(std::optional<std::vector<ItemIndividual>>)
LIRABELLE_HELPER_PENDIENTE(std::optional<std::vector<Paquete>>)
LIRABELLE_HELPER_PENDIENTE(std::optional<ListaDragables>)
LIRABELLE_HELPER_PENDIENTE(std::optional<Personaje>)

}  // namespace lirabelle
