// Test helper: compares two XML documents structurally (declaration, element names,
// attributes as a set, text, order of child elements), ignoring whitespace between
// elements, and reports the first difference with its path.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

namespace lirabelle::prueba {

::testing::AssertionResult mismoArbolXml(std::string_view esperado, std::string_view obtenido);

// The content of a file under tests/records/data.
std::string leerDato(std::string_view nombre);

}  // namespace lirabelle::prueba
