#include "Catalogo.hpp"
namespace lirabelle {
void registrarCabello(Catalogo&) {}
}
