#include "Catalogo.hpp"
namespace lirabelle {
void registrarRopa(Catalogo&) {}
}
