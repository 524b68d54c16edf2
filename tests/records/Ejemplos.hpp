// Test helper: the records that the hand-written documents in tests/records/data hold, and
// member-by-member comparisons for the records whose operator== is not member-wise.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "records/ItemIndividual.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Paquete.hpp"
#include "records/Personaje.hpp"

namespace lirabelle::prueba {

Personaje personajeCompleto();          // personaje_completo.xml
Personaje personajeSinPartes();         // personaje_sin_partes.xml
std::vector<ItemIndividual> items();    // items.xml
std::vector<Paquete> paquetes();        // paquetes.xml
ListaDragables dragables();             // dragables.xml

::testing::AssertionResult mismosItems(const std::vector<ItemIndividual>& a,
                                       const std::vector<ItemIndividual>& b);
::testing::AssertionResult mismosDragables(const ListaDragables& a, const ListaDragables& b);

}  // namespace lirabelle::prueba
