#include "Catalogo.hpp"
#include "Hoja.hpp"
namespace lirabelle {
std::vector<Hoja> generarUI() { return {}; }
}
