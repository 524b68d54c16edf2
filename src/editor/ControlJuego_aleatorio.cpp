// ControlJuego: the random character. RESET and RANDOM ask first; RANDOM resets the
// figure and dresses it with drawn items and palette colours through ponerItem, so a
// generated character is saved like a hand-dressed one.
#include <string_view>

#include "editor/ControlJuego.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/RandomSource.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "tools/ColorList.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

// Dresses the editor figure at random or resets it, once the player has confirmed.
// RestRandomPersonaje asks and restrandom acts on the answer. Both generators walk categorias,
// skip the names found in an exclusion string, put on one item per category and then paint it; the
// skin colour is painted last. generadorRandomDos starts from a reset figure and paints through
// the layer table, while generadorRandom dresses the figure as it stands and finds its pictures by
// scene name. A missing table, object or picture throws, and what was put on before that stays on.
bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// A whole number from a to b, both included.
int sorteo(RandomSource& azar, int a, int b) { return azar.range(a, b + 1); }

// A palette draw never takes the last colour of the list.
template <class Lista> const Color& dePaleta(RandomSource& azar, const Lista& lista) {
    // The last index drawn is size - 2: ten colours give 0 to 8, so index 9 is never reached. The
    // list needs at least two colours.
    return lista[static_cast<std::size_t>(sorteo(azar, 0, static_cast<int>(lista.size()) - 2))];
}

// Categories that share one hair colour, drawn once per character before the loop.
bool esCabello(std::string_view c) {
    return c == "cabelloFrente" || c == "cabelloAtras" || c == "colitas" || c == "cejas" || c == "cola";
}

Color colorLibre(RandomSource& azar) {
    // Each channel is one of 0 to 254 over 255, so it ends just under full: 254 gives about 0.996.
    const int r = sorteo(azar, 0, 254);
    const int g = sorteo(azar, 0, 254);
    const int b = sorteo(azar, 0, 254);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

moverCapa& tablaCapas() {
    moverCapa* m = moverCapa::Instance();
    if (!m) throw ErrorConfiguracion("ControlJuego: the editor scene has no layer table (moverCapa)");
    return *m;
}

Picture* imagenDe(GameObject* o, std::string_view nombre) {
    if (!o) throw ErrorConfiguracion("ControlJuego: the figure has no object \"" + Log::printable(nombre) + "\"");
    Picture* p = o->getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("ControlJuego: figure object \"" + o->name() + "\" has no picture");
    return p;
}

// The layer object of a category (or "cabeza", "cuerpo_0", a "_0" child) on the editor figure.
void pintarCapa(std::string_view nombre, const Color& c) { imagenDe(tablaCapas().obtenerItem(nombre), nombre)->color = c; }

// The scene object of that name, as the older generator finds its pictures.
void pintarObjeto(const std::string& nombre, const Color& c) { imagenDe(GameObject::find(nombre), nombre)->color = c; }

// cuerpo, manoI and manoD get no drawn item from generadorRandomDos, yet its last step still gives
// them the skin colour.
constexpr std::string_view kExclusionesFijas =
    "bolsa_manos_animal_letras_extra_fondo_base_comida_texto_fondo_manoI_manoD_nariz_lentes_cuernos_alas_manos_cuerpo";

// A source seeded by the seam when it gives a seed, else from the millisecond tick count.
RandomSource fuente(PasosEditor& pasos) {
    const std::optional<unsigned> semilla = pasos.semillaAleatoria();
    return semilla ? RandomSource(*semilla) : RandomSource();
}

}  // namespace

void ControlJuego::RestRandomPersonaje(std::string tipo) {
    const IDIOMA& idioma = IdiomaController::Instance().idiomaActual;
    // The answer may come after the editor has ended, so the handle is tested before anything
    // touches this. tipo is copied because the call has returned by then.
    auto confirmar = [this, tipo, h = handle()] {
        if (h.expired() || !*h.lock()) return;
        restrandom(tipo);
    };
    PonerTextoPanel("panelConfirmar", idioma.CONFIRMATION_PANEL[0], idioma.CONFIRMATION_PANEL[1], "btnConfirmar",
                    std::move(confirmar), false);
    if (btnRename) btnRename->setActive(false);
}

void ControlJuego::restrandom(std::string tipo) {
    if (panelConfirmar) panelConfirmar->setActive(false);
    // Any word other than "rest" runs the generator.
    if (tipo == "rest") {
        reestablecerPersonaje();
    } else {
        generadorRandomDos();
    }
}

void ControlJuego::generadorRandomDos() {
    reestablecerPersonaje();
    sonidoClick();
    RandomSource azar = fuente(*pasos);

    const std::string conjunto = "camiseta";
    std::string excluidas;
    for (const char* pieza : {"_gorro", "_colitas", "_sueter", "_mangaI_mangaD", "_collar", "_bufanda"}) {
        // 51 to 99 leaves the piece off, 49 cases in 99. mangaI and mangaD share one draw, so they
        // are worn or left off together.
        if (sorteo(azar, 1, 99) > 50) excluidas += pieza;
    }
    excluidas += kExclusionesFijas;
    excluidas += "faldilla_vestido";
    // Either pantalon or faldaLarga stays available, and faldaCorta is out both ways.
    excluidas += sorteo(azar, 1, 2) == 1 ? "_faldaLarga_faldaCorta" : "_pantalon_faldaCorta";

    const Color cabello = dePaleta(azar, ColorList::coloresCompletos());
    for (const std::string& c : categorias) {
        // The test is a plain substring search, so a category whose name is part of a longer
        // excluded name is skipped too.
        if (contiene(excluidas, c)) continue;
        // A fresh source per category: wherever two of them start from the same seed, their
        // categories get the same index, as in a matching set.
        RandomSource porCategoria = fuente(*pasos);
        const int indice = sorteo(porCategoria, 0, 17);
        const std::string hoja = ListasCategorias::hojaDe(c);
        ponerItem(c, hoja + "_" + std::to_string(indice), false);

        if (esCabello(c)) {
            pintarCapa(c, cabello);
        } else if (ListasCategorias::esCon1(c)) {
            pintarCapa(c, dePaleta(azar, ColorList::coloresCompletos()));
        } else {
            // Drawn for ojos as well, though not painted there; moving the draw inside the test
            // would shift every later colour of a seeded run.
            const Color propio = dePaleta(azar, ColorList::coloresCompletos());
            if (c != "ojos") pintarCapa(c, propio);
            pintarCapa(c + "_0", dePaleta(azar, ColorList::coloresCompletos()));
        }
    }

    const Color piel = dePaleta(azar, ColorList::coloresPiel());
    for (const char* o : {"cuerpo", "cabeza", "base_manoI", "base_manoD", "manoI", "manoD", "cuerpo_0"}) pintarCapa(o, piel);
}

void ControlJuego::generadorRandom() {
    sonidoClick();
    RandomSource azar = fuente(*pasos);
    // It still moves the source on by one, so removing it changes all later draws for a given
    // seed.
    sorteo(azar, 1, 99);  // drawn and never used
    static const char* opcionales[] = {"gorro", "colitas", "lentes", "cuernos", "alas", "sueter", "cabelloAtras"};
    std::map<std::string, bool> puesto;
    for (const char* p : opcionales) puesto[p] = sorteo(azar, 1, 99) <= 50;
    const Color cabello = colorLibre(azar);

    static constexpr std::string_view excluidas = "bolsa_manos_animal_letras_extra_fondo_base_comida_texto_fondo_manoI_manoD_nariz";
    for (const std::string& c : categorias) {
        if (contiene(excluidas, c)) continue;
        auto opcional = puesto.find(c);
        // A category missing from puesto is not optional and is always worn.
        const bool lleva = opcional == puesto.end() || opcional->second;
        RandomSource porCategoria = fuente(*pasos);
        // cuerpo draws from four items, 0 to 3, the others from eighteen.
        const int indice = c == "cuerpo" ? sorteo(porCategoria, 0, 3) : sorteo(porCategoria, 0, 17);
        const std::string hoja = ListasCategorias::hojaDe(c);
        ponerItem(c, lleva ? hoja + "_" + std::to_string(indice) : std::string("mascara"), false);

        if (esCabello(c)) {
            pintarObjeto(c, cabello);
        } else if (ListasCategorias::esCon1(c)) {
            pintarObjeto(c, colorLibre(azar));
        } else {
            pintarObjeto(c, colorLibre(azar));
            pintarObjeto(c + "_0", colorLibre(azar));
        }
    }

    // After the loop, because the loop gives cuerpo a free colour that the skin must replace.
    const Color piel = dePaleta(azar, ColorList::coloresPiel());
    for (const char* o : {"cuerpo", "cuerpo_0", "cabeza", "base_manoI", "base_manoD", "manoI", "manoD"}) pintarObjeto(o, piel);
}

}  // namespace lirabelle
