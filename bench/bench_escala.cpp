// The scene of characters at scale, on the real editor scene and resource store: stores of
// N = 1, 10, 50 and 200 saved characters standing on the scene with M = 0, 100 and 1,000
// stickers, written by the game's own saving, each started headless as the program entry
// starts it. For every row: the start to the first drawn frame, an idle frame (update and
// draw, nothing changing), a drag frame (a sticker under the finger), one part of one
// figure recoloured, a full repaint (the backdrop behind everything retinted), and saving
// one more character, closing the saved message onto the list and placing it. The
// baseline row, in the same run, is the empty scene (no store, the scene mode opened).
// Every figure is printed per row with the growth against the row before it: the time
// ratio divided by the ratio of objects on the scene, about 1 or less when the cost is
// linear in them, about the objects' ratio itself when it is quadratic.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/ControlBotones.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "shell/GameStartup.hpp"
#include "support/AlmacenEscala.hpp"
#include "support/JuegoSinVentana.hpp"
#include "support/Mediana.hpp"

using namespace lirabelle;

namespace {

constexpr int kPersonajes[] = {1, 10, 50, 200};
constexpr int kPegatinas[] = {0, 100, 1000};
// The start with 20 characters and 100 stickers is an aim of its own; it is timed beside
// the rows but stands outside their growth.
constexpr std::pair<int, int> kArranqueSuelto{20, 100};

using Fila = std::pair<int, int>;  // characters, stickers

// The figures, in the order each row runs them, with the words the table prints.
struct Figura {
    const char* nombre;
    const char* titulo;
};
const Figura kFiguras[] = {
    {"Arranque", "start-up to the first drawn frame"},
    {"Reposo", "idle frame, update and draw"},
    {"Arrastre", "drag frame, one sticker under the finger"},
    {"CambioParte", "one part of one figure recoloured"},
    {"Repintado", "full repaint (the backdrop retinted)"},
    {"GuardarColocar", "saved message closed onto the list, and placed"},
    {"GuardarColocar.cerrar", "  of which the saved message closed"},
    {"GuardarColocar.colocar", "  of which the character placed"},
};

// Every timing of every figure and row, in milliseconds (all repetitions together).
std::map<std::string, std::map<Fila, std::vector<double>>> g_veces;

// The started game of the row that runs now; the next row's start lets it go first.
struct Partida {
    Fila fila{-1, -1};
    std::unique_ptr<bench::AlmacenEscala> almacen;
    std::unique_ptr<bench::JuegoSinVentana> juego;
    int guardados = 0;

    void soltar() {
        juego.reset();
        almacen.reset();
        fila = {-1, -1};
        guardados = 0;
    }
};
Partida g_partida;

double msDesde(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

Scene& escena() { return g_partida.juego->app().engine().scenes().active(); }

// One frame of the game loop and its drawing, as the window's loop runs them.
double cuadro() {
    Application& app = g_partida.juego->app();
    const auto t0 = std::chrono::steady_clock::now();
    app.frame();
    benchmark::DoNotOptimize(app.drawFrame());
    return msDesde(t0);
}

void cuadros(int n) {
    for (int i = 0; i < n; ++i) cuadro();
}

// The empty row has no stored scene to open in: the scene mode is opened as the player's
// way out of the editor opens it. A row with characters must show every one of them.
bool prepararEscena(const Fila& fila, std::string& error) {
    if (fila.first == 0) {
        if (ControlBotones* botones = ControlBotones::instance()) botones->verEditorMulti("multi");
        cuadros(2);
    }
    GameObject* figuras = escena().findPath("Canvas/Escenario/EscenaPersonajes");
    if (!figuras || !figuras->activeInHierarchy()) {
        error = "the scene of characters is not shown";
        return false;
    }
    if (figuras->childCount() != fila.first) {
        error = "the stored scene shows " + std::to_string(figuras->childCount()) + " of " + std::to_string(fila.first) +
                " characters";
        return false;
    }
    GameObject* pegatinas = escena().findPath("Canvas/Escenario/ObjetosDrag");
    const int hay = pegatinas ? pegatinas->childCount() : 0;
    if (hay != fila.second) {
        error = "the scene shows " + std::to_string(hay) + " of " + std::to_string(fila.second) + " stickers";
        return false;
    }
    cuadros(3);
    return true;
}

// A new run of the game onto a fresh store of the row: the milliseconds to its first drawn
// frame, the run kept for the row's other figures.
double arrancarFila(const Fila& fila, std::string& error) {
    g_partida.soltar();
    g_partida.almacen = std::make_unique<bench::AlmacenEscala>("escala");
    g_partida.almacen->llenar(fila.first, fila.second, /*sinAvisos=*/true);
    g_partida.juego = std::make_unique<bench::JuegoSinVentana>(g_partida.almacen->carpeta(), false);
    g_partida.juego->anuncios("nofill");
    const double ms = g_partida.juego->arrancar(error);
    if (ms < 0) {
        g_partida.soltar();
        return ms;
    }
    g_partida.fila = fila;
    if (!prepararEscena(fila, error)) {
        g_partida.soltar();
        return -1.0;
    }
    return ms;
}

// The row's started game, started now when another row's is kept; false with the
// benchmark's error set when it cannot be.
bool partidaDe(benchmark::State& state, const Fila& fila) {
    if (g_partida.juego && g_partida.fila == fila) return true;
    std::string error;
    if (arrancarFila(fila, error) >= 0) return true;
    state.SkipWithError(error.c_str());
    return false;
}

int objetos(const Fila& f) { return f.first + f.second; }

// The growth of a figure against the row with fewer characters before it (0 when there is
// none yet): the time ratio over the ratio of objects on the scene.
double crecimiento(const std::string& figura, const Fila& fila) {
    Fila antes{-1, -1};
    for (int n : kPersonajes) {
        if (n == fila.first) break;
        antes = {n, fila.second};
    }
    if (antes.first < 0) return 0.0;
    const auto& veces = g_veces[figura];
    auto a = veces.find(antes), b = veces.find(fila);
    if (a == veces.end() || b == veces.end()) return 0.0;
    const double ta = bench::mediana(a->second), tb = bench::mediana(b->second);
    if (ta <= 0.0) return 0.0;
    return (tb / ta) / (static_cast<double>(objetos(fila)) / static_cast<double>(objetos(antes)));
}

// Times each iteration with medir (milliseconds, negative for a failure with error set),
// keeps the timings and sets the row's counters.
template <typename Medir>
void medirFigura(benchmark::State& state, const std::string& figura, const Fila& fila, Medir medir) {
    std::string error;
    for (auto _ : state) {
        const double ms = medir(error);
        if (ms < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        g_veces[figura][fila].push_back(ms);
    }
    state.counters["objects"] = objetos(fila);
    if (const double g = crecimiento(figura, fila); g > 0.0) state.counters["growth"] = g;
}

Fila filaDe(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void BM_Escala_Arranque(benchmark::State& state) {
    bench::JuegoSinVentana::registrar();
    const Fila fila = filaDe(state);
    if (fila == Fila{0, 0} && g_veces["Arranque"].empty()) {
        // The first start of the process reads the store's files from disk; the rows
        // compare starts that all find them in memory.
        std::string error;
        arrancarFila(fila, error);
    }
    medirFigura(state, "Arranque", fila, [&](std::string& error) { return arrancarFila(fila, error); });
}

void BM_Escala_Reposo(benchmark::State& state) {
    const Fila fila = filaDe(state);
    if (!partidaDe(state, fila)) return;
    medirFigura(state, "Reposo", fila, [&](std::string&) { return cuadro(); });
}

// Where the finger is for a point of the scene: window pixels from the top left.
Vector2 pixeles(Vector2 enEscena) {
    const CanvasScaler& s = g_partida.juego->app().scaler();
    return s.screenToTopLeftPixels(s.canvasToScreen(Application::sceneToCanvas(enEscena)));
}

void BM_Escala_Arrastre(benchmark::State& state) {
    const Fila fila = filaDe(state);
    if (!partidaDe(state, fila)) return;
    // A sticker of the middle of the layer, whose centre no sticker after it covers.
    GameObject* capa = escena().findPath("Canvas/Escenario/ObjetosDrag");
    GameObject* pegatina = capa->childAt(std::min(55, capa->childCount() - 1));
    if (!pegatina->hasRect()) {
        state.SkipWithError("the sticker has no rectangle to touch");
        return;
    }
    const Vector2 centro = pegatina->sceneRect().center();
    const Vector3 antes = pegatina->position();
    Input& input = g_partida.juego->app().input();
    constexpr int kDedo = 0;
    input.pointerDown(kDedo, pixeles(centro));
    cuadro();
    int paso = 0;
    bool movida = false;
    medirFigura(state, "Arrastre", fila, [&](std::string&) {
        // Back and forth by up to 80 units, away from the trash can.
        const float dx = static_cast<float>((paso++ % 20) + 1) * 4.0f;
        input.pointerMove(kDedo, pixeles(centro + Vector2{dx, 0.0f}));
        const double ms = cuadro();
        movida = movida || pegatina->position().x != antes.x;
        return ms;
    });
    // Back where it was before the finger lifts, so that every run of the figure finds it
    // under the same point.
    input.pointerMove(kDedo, pixeles(centro));
    cuadro();
    input.pointerUp(kDedo, pixeles(centro));
    cuadros(2);
    if (!movida && !state.error_occurred()) state.SkipWithError("the sticker did not follow the finger");
}

// A part of the figure drawn in front, as the colour tool tints it.
Picture* parteDelFrente() {
    GameObject* figuras = escena().findPath("Canvas/Escenario/EscenaPersonajes");
    if (!figuras || figuras->childCount() == 0) return nullptr;
    GameObject* parte = figuras->childAt(figuras->childCount() - 1)->findPath("camiseta");
    return parte ? parte->getComponent<Picture>() : nullptr;
}

// Each iteration tints the picture with otro and back, in turns, and times the frame
// drawn after it; the picture keeps its own tint afterwards.
void medirRetintes(benchmark::State& state, const std::string& figura, const Fila& fila, Picture& imagen, Color otro) {
    const Color antes = imagen.color;
    int vez = 0;
    medirFigura(state, figura, fila, [&](std::string&) {
        imagen.color = (vez++ % 2) ? antes : otro;
        return cuadro();
    });
    imagen.color = antes;
    cuadros(2);
}

void BM_Escala_CambioParte(benchmark::State& state) {
    const Fila fila = filaDe(state);
    if (!partidaDe(state, fila)) return;
    Picture* parte = parteDelFrente();
    if (!parte) {
        state.SkipWithError("the figure in front wears no \"camiseta\" picture");
        return;
    }
    medirRetintes(state, "CambioParte", fila, *parte, Color{0.95f, 0.55f, 0.7f, 1.0f});
}

void BM_Escala_Repintado(benchmark::State& state) {
    const Fila fila = filaDe(state);
    if (!partidaDe(state, fila)) return;
    GameObject* base = escena().findPath("Canvas/Escenario/fondoBase");
    Picture* fondo = base ? base->getComponent<Picture>() : nullptr;
    if (!fondo) {
        state.SkipWithError("the scene has no backdrop picture \"Canvas/Escenario/fondoBase\"");
        return;
    }
    medirRetintes(state, "Repintado", fila, *fondo, Color{0.97f, 0.94f, 0.99f, 1.0f});
}

// A press of the button at path, as a tap on it ends: it is the selected object while its
// action runs.
bool pulsar(const std::string& ruta, std::string& error) {
    GameObject* o = escena().findPath(ruta);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b || !o->activeInHierarchy()) {
        error = "no shown button \"" + ruta + "\"";
        return false;
    }
    g_partida.juego->app().events().setSelected(b);
    b->press();
    return true;
}

constexpr const char* kLista = "Canvas/Interfaz/PanelPartesMulti/panelPersonajeCargar/Vista/PANELpersonaje/";

// One more character saved as the player saves it: a new character from the list, the
// save button, a name, the confirmation, and the frames until the saved message shows.
// Then timed: the message closed onto the list (its frame drawn), and the new card's
// picture pressed to place it on the scene (its frame drawn).
double guardarCerrarColocar(std::string& error) {
    const std::string nombre = "Nueva" + std::to_string(g_partida.guardados++);
    if (!pulsar(std::string(kLista) + "NuevoPersonaje/icon", error)) return -1.0;
    cuadros(5);
    if (!pulsar("Canvas/Interfaz/Herramientas/objBotones/btnGuardar", error)) return -1.0;
    cuadros(5);
    GameObject* campo = escena().findPath("Canvas/panelConfirmar/Panel/inputNombre");
    TextField* texto = campo ? campo->getComponent<TextField>() : nullptr;
    if (!texto) {
        error = "the name question has no text field";
        return -1.0;
    }
    texto->setText(nombre);
    if (!pulsar("Canvas/panelConfirmar/Panel/btnConfirmar", error)) return -1.0;
    GameObject* mensaje = escena().findPath("Canvas/panelConfirmacion");
    for (int i = 0; i < 120 && !(mensaje && mensaje->activeInHierarchy()); ++i) cuadro();
    if (!mensaje || !mensaje->activeInHierarchy()) {
        error = "the saved message did not show for \"" + nombre + "\"";
        return -1.0;
    }
    cuadro();

    const auto t0 = std::chrono::steady_clock::now();
    if (!pulsar("Canvas/panelConfirmacion/Panel/btnCerrar", error)) return -1.0;
    cuadro();
    const double cerrar = msDesde(t0);
    const auto t1 = std::chrono::steady_clock::now();
    const std::string tarjeta = std::string(kLista) + nombre + "Panel/otro/icon";
    if (!pulsar(tarjeta, error)) return -1.0;
    cuadro();
    const double colocar = msDesde(t1);
    const double ms = msDesde(t0);
    g_veces["GuardarColocar.cerrar"][g_partida.fila].push_back(cerrar);
    g_veces["GuardarColocar.colocar"][g_partida.fila].push_back(colocar);

    GameObject* figuras = escena().findPath("Canvas/Escenario/EscenaPersonajes");
    if (!figuras || !figuras->child(nombre)) {
        error = "\"" + nombre + "\" was not placed on the scene";
        return -1.0;
    }
    return ms;
}

void BM_Escala_GuardarColocar(benchmark::State& state) {
    const Fila fila = filaDe(state);
    if (!partidaDe(state, fila)) return;
    medirFigura(state, "GuardarColocar", fila, guardarCerrarColocar);
    // The two halves, as medians over every run of the row so far.
    state.counters["close_ms"] = bench::mediana(g_veces["GuardarColocar.cerrar"][fila]);
    state.counters["place_ms"] = bench::mediana(g_veces["GuardarColocar.colocar"][fila]);
    // The row's scene is not the stored one any more.
    g_partida.soltar();
}

void registrarFila(const Fila& fila) {
    const bool grande = fila.first >= 200 || fila.second >= 1000;
    auto* arranque = benchmark::RegisterBenchmark("BM_Escala_Arranque", BM_Escala_Arranque);
    arranque->Args({fila.first, fila.second})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(grande ? 1 : 3);
    if (fila == kArranqueSuelto) return;
    const double minimo = grande ? 0.5 : 0.3;
    benchmark::RegisterBenchmark("BM_Escala_Reposo", BM_Escala_Reposo)
        ->Args({fila.first, fila.second})->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(minimo);
    if (fila.second > 0) {
        benchmark::RegisterBenchmark("BM_Escala_Arrastre", BM_Escala_Arrastre)
            ->Args({fila.first, fila.second})->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(minimo);
    }
    if (fila.first > 0) {
        benchmark::RegisterBenchmark("BM_Escala_CambioParte", BM_Escala_CambioParte)
            ->Args({fila.first, fila.second})->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(minimo);
    }
    benchmark::RegisterBenchmark("BM_Escala_Repintado", BM_Escala_Repintado)
        ->Args({fila.first, fila.second})->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(minimo);
    if (fila.first > 0) {
        benchmark::RegisterBenchmark("BM_Escala_GuardarColocar", BM_Escala_GuardarColocar)
            ->Args({fila.first, fila.second})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    }
}

void imprimir() {
    for (const Figura& f : kFiguras) {
        const auto& filas = g_veces[f.nombre];
        if (filas.empty()) continue;
        std::printf("\n%-46s %11s %13s %10s\n", f.titulo, "median", "above empty", "growth");
        const auto base = filas.find({0, 0});
        const double tBase = base != filas.end() ? bench::mediana(base->second) : 0.0;
        if (base != filas.end()) std::printf("%-46s %8.3f ms\n", "empty scene (baseline)", tBase);
        for (int m : kPegatinas) {
            std::vector<int> ns(std::begin(kPersonajes), std::end(kPersonajes));
            if (m == kArranqueSuelto.second) ns.insert(ns.begin() + 2, kArranqueSuelto.first);
            for (int n : ns) {
                auto it = filas.find({n, m});
                if (it == filas.end()) continue;
                const double t = bench::mediana(it->second);
                char fila[64];
                std::snprintf(fila, sizeof fila, "%d characters, %d stickers", n, m);
                std::printf("%-46s %8.3f ms %10.3f ms", fila, t, t - tBase);
                if (const double g = n == kArranqueSuelto.first ? 0.0 : crecimiento(f.nombre, {n, m}); g > 0.0) {
                    std::printf(" %9.2fx", g);
                }
                std::printf("\n");
            }
        }
    }
    std::printf("\n(growth: the time against the row with fewer characters before it, divided by the ratio of\n"
                " objects on the scene; about 1 or less is linear, about the objects' ratio is quadratic)\n");
}

}  // namespace

int main(int argc, char** argv) {
    registrarFila({0, 0});
    for (int m : kPegatinas) {
        for (int n : kPersonajes) {
            registrarFila({n, m});
            if (Fila{n, m} == Fila{10, kArranqueSuelto.second}) registrarFila(kArranqueSuelto);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_partida.soltar();
    imprimir();
    benchmark::Shutdown();
    return 0;
}
