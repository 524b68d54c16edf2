// Feeds arbitrary text to the figure geometry reader (Data/figura.xml) and its check of
// the objects the editor needs. The only failure it may report is ErrorConfiguracion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "editor/partes/GeometriaFigura.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string_view xml(reinterpret_cast<const char*>(datos), tamano);
    try {
        const lirabelle::GeometriaFigura g = lirabelle::GeometriaFigura::leer(xml, "fuzz.xml");
        // Every child read names a layer that is there.
        for (const lirabelle::ObjetoFigura& o : g.objetos()) {
            if (!o.padre.empty() && !g.buscar(o.padre)) std::abort();
            if (g.buscar(o.nombre) == nullptr) std::abort();
        }
        for (const lirabelle::ObjetoFigura* capa : g.capas()) (void)g.hijos(capa->nombre);
        g.exigirObjetosDelEditor();
    } catch (const lirabelle::ErrorConfiguracion&) {
    }
    return 0;
}
