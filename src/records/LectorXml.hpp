// Reads one stored XML document for Helper's deserialiser: parses it, checks its single
// root element, and reads nil flags, xsi:type, texts and scalars of elements, throwing
// ErrorDeserializacion that says what was wrong and where.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "records/TextoOpcional.hpp"

namespace lirabelle {

class LectorXml {
public:
    // Throws when the text is not a well-formed document with exactly one root element.
    explicit LectorXml(std::string_view texto);

    // The root element; throws when it is not named `nombre`.
    pugi::xml_node raiz(std::string_view nombre) const;

    // xsi:nil="true" (or "1") on the element.
    static bool esNil(pugi::xml_node elemento);
    // The value of xsi:type on the element, empty when there is none.
    static std::string_view tipoXsi(pugi::xml_node elemento);

    // The element's character data (text and CDATA children joined); "" for an empty one.
    static std::string texto(pugi::xml_node elemento);
    // Absent when the element is nil.
    static TextoOpcional textoOpcional(pugi::xml_node elemento);

    // Scalars; a nil element or text that does not parse as the type throws.
    static bool leerBool(pugi::xml_node elemento);
    static int32_t leerInt32(pugi::xml_node elemento);
    static float leerFloat(pugi::xml_node elemento);
    static double leerDouble(pugi::xml_node elemento);

    // Throws for a nil element where the type has no absent value.
    static void exigirNoNil(pugi::xml_node elemento);

    static std::string ruta(pugi::xml_node elemento);

private:
    template <typename T, typename Lectura>
    static T leerEscalar(pugi::xml_node elemento, Lectura lectura);

    pugi::xml_document documento_;
};

}  // namespace lirabelle
