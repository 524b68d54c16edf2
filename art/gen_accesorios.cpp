#include "Catalogo.hpp"
namespace lirabelle {
void registrarAccesorios(Catalogo&) {}
}
