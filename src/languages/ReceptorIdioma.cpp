/*
 * Defines the virtual destructor of the abstract receiver of language tables.
 */
#include "languages/ReceptorIdioma.hpp"

namespace lirabelle {

ReceptorIdioma::~ReceptorIdioma() = default;

}  // namespace lirabelle
