#include "Catalogo.hpp"
namespace lirabelle {
void registrarDecoracion(Catalogo&) {}
}
