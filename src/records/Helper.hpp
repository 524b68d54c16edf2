// The value serialiser: turns one record, list or plain value into the XML document the
// preference store keeps, and reads such a document back. Stateless; the store operations
// (ManejadorDatos) call it for every XML value. Deserialize throws ErrorDeserializacion.
//
// Supported T: bool, int32_t, std::string, TextoOpcional, std::vector<TextoOpcional>,
// std::vector<Vector3>, std::vector<Color>, std::vector<ItemIndividual>,
// std::vector<Paquete>, ListaDragables, Personaje, and std::optional of each record and
// list type. An absent optional is written as a nil root and a nil root reads back as
// absent (as it does for TextoOpcional); asking for the plain type of a nil root throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Vector3.hpp"
#include "records/ErrorDeserializacion.hpp"
#include "records/ItemIndividual.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Paquete.hpp"
#include "records/Personaje.hpp"
#include "records/TextoOpcional.hpp"

namespace lirabelle {

class Helper {
public:
    template <typename T>
    static std::string Serialize(const T& value) {
        static_assert(!std::is_same_v<T, T>, "Helper has no stored form for this type");
        return {};
    }

    template <typename T>
    static T Deserialize(std::string_view texto) {
        static_assert(!std::is_same_v<T, T>, "Helper has no stored form for this type");
        return T{};
    }
};

#define LIRABELLE_HELPER_TIPO(...)                                                   \
    template <>                                                                      \
    std::string Helper::Serialize<__VA_ARGS__>(const __VA_ARGS__& value);            \
    template <>                                                                      \
    __VA_ARGS__ Helper::Deserialize<__VA_ARGS__>(std::string_view texto);

LIRABELLE_HELPER_TIPO(bool)
LIRABELLE_HELPER_TIPO(int32_t)
LIRABELLE_HELPER_TIPO(std::string)
LIRABELLE_HELPER_TIPO(TextoOpcional)
LIRABELLE_HELPER_TIPO(std::vector<TextoOpcional>)
LIRABELLE_HELPER_TIPO(std::vector<Vector3>)
LIRABELLE_HELPER_TIPO(std::vector<Color>)
LIRABELLE_HELPER_TIPO(std::vector<ItemIndividual>)
LIRABELLE_HELPER_TIPO(std::vector<Paquete>)
LIRABELLE_HELPER_TIPO(ListaDragables)
LIRABELLE_HELPER_TIPO(Personaje)
LIRABELLE_HELPER_TIPO(std::optional<std::vector<TextoOpcional>>)
LIRABELLE_HELPER_TIPO(std::optional<std::vector<Vector3>>)
LIRABELLE_HELPER_TIPO(std::optional<std::vector<Color>>)
LIRABELLE_HELPER_TIPO(std::optional<std::vector<ItemIndividual>>)
LIRABELLE_HELPER_TIPO(std::optional<std::vector<Paquete>>)
LIRABELLE_HELPER_TIPO(std::optional<ListaDragables>)
LIRABELLE_HELPER_TIPO(std::optional<Personaje>)

#undef LIRABELLE_HELPER_TIPO

}  // namespace lirabelle
