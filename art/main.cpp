// lirabelle-art: draws the whole resource store.
//   lirabelle-art --out DIR [--data DIR] [--review DIR] [--only SHEET,...] [--threads N] [--stamp FILE]
//                 [--icons DIR --icon-name NAME]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Catalogo.hpp"
#include "Figura.hpp"
#include "Generador.hpp"
#include "platform/base/Log.hpp"

using namespace lirabelle;

// Exit status is 2 for a bad command line, 1 when the figure, the sheets or the icons fail, and 0
// when the whole run succeeds.
int main(int argc, char** argv) {
    Opciones op;
    std::string datos = "data", sello, iconos, nombreIcono;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value of the current option and moves i past it, so the
        // loop does not read it again as an option. The value is taken as it stands, even when it
        // starts with two dashes.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "lirabelle-art: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") op.salida = valor();
        else if (a == "--data") datos = valor();
        else if (a == "--review") op.revision = valor();
        else if (a == "--threads") op.hilos = std::atoi(valor().c_str());
        else if (a == "--stamp") sello = valor();
        else if (a == "--icons") iconos = valor();
        else if (a == "--icon-name") nombreIcono = valor();
        else if (a == "--only") {
            // Empty pieces are dropped, so "ojos,,manos" adds two names. Repeating the option adds
            // to the list instead of replacing it.
            std::stringstream ss(valor());
            for (std::string s; std::getline(ss, s, ',');)
                if (!s.empty()) op.solo.push_back(s);
        } else {
            std::fprintf(stderr, "usage: lirabelle-art --out DIR [--data DIR] [--review DIR] [--only SHEET,...] "
                                 "[--threads N] [--stamp FILE] [--icons DIR --icon-name NAME]\n");
            return 2;
        }
    }
    if (op.salida.empty()) {
        std::fprintf(stderr, "lirabelle-art: --out is required\n");
        return 2;
    }
    // True when exactly one of the two is empty; giving both or neither passes.
    if (iconos.empty() != nombreIcono.empty()) {
        std::fprintf(stderr, "lirabelle-art: --icons and --icon-name go together\n");
        return 2;
    }
    std::string error;
    auto figura = Figura::cargar(datos + "/figura.xml", error);
    if (!figura) {
        Log::error("art: " + error);
        return 1;
    }
    Generador g(*figura, Catalogo::completo(), op);
    if (!g.ejecutar()) return 1;
    if (!iconos.empty()) {
        if (!generarIconos(iconos, nombreIcono, error)) {
            Log::error("art: " + error);
            return 1;
        }
    }
    // Written last, so a failed run returns before it writes the stamp.
    if (!sello.empty()) std::ofstream(sello) << "generated\n";
    return 0;
}
