#include "Catalogo.hpp"
namespace lirabelle {
bool generarSonidos(const std::string&, std::string&) { return true; }
}
