// lirabelle-comprobar DATA_DIR [--log FILE] [--pictures DIR]... [--set-aside-ok]
// Checks a data folder after a run (see ComprobadorAlmacen): prints each fault and exits 1
// when there is any, 0 when the store, the exported character files and the pictures are
// whole. --log reads what the run reported saved or imported from its log; --pictures checks the pictures under DIR as well as the
// data folder's own.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/ComprobadorAlmacen.hpp"

int main(int argc, char** argv) {
    using lirabelle::ComprobadorAlmacen;
    std::string carpeta;
    std::vector<std::string> registros, imagenes;
    bool apartados = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--log" || a == "--pictures") && i + 1 < argc) {
            (a == "--log" ? registros : imagenes).push_back(argv[++i]);
        } else if (a == "--set-aside-ok") {
            apartados = true;
        } else if (carpeta.empty() && a.rfind("--", 0) != 0) {
            carpeta = a;
        } else {
            std::fprintf(stderr, "usage: lirabelle-comprobar DATA_DIR [--log FILE] [--pictures DIR]... [--set-aside-ok]\n");
            return 2;
        }
    }
    if (carpeta.empty()) {
        std::fprintf(stderr, "usage: lirabelle-comprobar DATA_DIR [--log FILE] [--pictures DIR]... [--set-aside-ok]\n");
        return 2;
    }
    ComprobadorAlmacen::Esperado esperado;
    for (const std::string& r : registros) {
        std::ifstream in(r, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read the log %s\n", r.c_str());
            return 2;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        esperado.leerRegistro(ss.str());
    }
    std::vector<std::string> faltas = ComprobadorAlmacen::comprobar(carpeta, esperado, apartados);
    for (std::string& f : ComprobadorAlmacen::comprobarArchivosPersonaje(carpeta)) faltas.push_back(carpeta + ": " + f);
    imagenes.insert(imagenes.begin(), carpeta);
    for (const std::string& d : imagenes) {
        for (std::string& f : ComprobadorAlmacen::comprobarImagenes(d)) faltas.push_back(d + ": " + f);
    }
    for (const std::string& f : faltas) std::printf("store fault: %s\n", f.c_str());
    int guardados = 0;
    for (const auto& [n, e] : esperado.personajes) guardados += e == ComprobadorAlmacen::Esperado::Estado::Guardado;
    if (faltas.empty()) std::printf("the store is whole (%d characters reported saved are in it)\n", guardados);
    return faltas.empty() ? 0 : 1;
}
