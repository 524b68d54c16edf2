// The gallery and the scene of characters: opening the list with 200 saved characters
// beside reading their names alone; saving a character end to end (figure read, record
// written with its list entry) beside the store write alone; and starting the editor
// scene to its first drawn frame with a stored scene of 5, 20 and 50 characters beside
// the same start with an empty scene. The thumbnail encode and the stickers are not in
// these figures: the picture capture and the sticker layer are not part of this build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "editor/ControlBotones.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/host/Application.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/GameComponents.hpp"
#include "shell/GameStartup.hpp"
#include "support/ControlSolo.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

namespace {

std::map<std::string, double> g_ms;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

fs::path carpetaNueva(const std::string& nombre) {
    static int n = 0;
    fs::path p = fs::temp_directory_path() / ("lirabelle-bench-galeria-" + std::to_string(::getpid()) + "-" + nombre + "-" +
                                              std::to_string(n++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The example look as a stored record: every part it wears, white tints.
Personaje registroEjemplo(const std::string& nombre) {
    static const std::pair<const char*, const char*> partes[] = {
        {"cuerpo", "cuerpo_0"},          {"ojos", "ojos_16"},         {"boca", "boca_6"},
        {"orejas", "orejas_37"},         {"cabelloFrente", "cabelloFrente_6"},
        {"cabelloAtras", "cabelloAtras_22"}, {"colitas", "colitas_11"}, {"collar", "collar_18"},
        {"gorro", "gorro_33"},           {"camiseta", "camiseta_0"},  {"mangaD", "manga_1"},
        {"mangaI", "manga_1"},           {"sellos", "sellos_32"},     {"corset", "corset_9"},
        {"faldaLarga", "faldaLarga_18"}, {"zapatos", "zapatos_0"},
    };
    Personaje p{TextoOpcional(nombre)};
    p.Elementos() = std::vector<Elemento>{};
    for (const auto& [c, item] : partes) {
        p.Elementos()->emplace_back(std::string(item), std::vector<Color>{Color::white(), Color::white()}, std::string(c),
                                    false, Vector3{});
    }
    return p;
}

// The editor controller on its own (ControlSolo) with the list panel, question dialog and
// scene container, made in code on the real figure geometry and store.
struct Galeria {
    fs::path dir = carpetaNueva("galeria");
    std::unique_ptr<PreferenceStore> store;
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    ControlJuego* control = nullptr;
    TextField* nombre = nullptr;
    GameObject* dialogo = nullptr;

    Galeria() {
        Log::setQuiet(true);
        store = std::make_unique<PreferenceStore>(dir);
        ManejadorDatos::configurar(*store, nullptr);
        GameObject* campo = GameObject::create("campoPersonaje");
        control = testing::ControlSolo::construir(engine.resources(), campo).control;
        GameObject* escena = GameObject::create("EscenaPersonajes");
        escena->setActive(false);
        GameObject* plantillas = GameObject::create("Plantillas");
        GameObject* entrada = GameObject::create("EntradaPersonaje", plantillas);
        GameObject::create("txtNombre", entrada)->addComponent<Label>();
        GameObject::create("btnCargar", entrada)->addComponent<Button>();
        GameObject::create("btnBorrar", entrada)->addComponent<Button>();
        GameObject* icono = GameObject::create("icon", GameObject::create("otro", entrada));
        icono->addComponent<Picture>();
        icono->addComponent<Button>();
        plantillas->setActive(false);
        GameObject* lista = GameObject::create("panelPersonajeCargar");
        GameObject* contenedor = GameObject::create("PANELpersonaje", lista);
        GameObject::create("NuevoPersonaje", contenedor);
        GameObject::create("EjemploPersonaje", contenedor);
        dialogo = GameObject::create("panelConfirmar");
        GameObject* panel = GameObject::create("Panel", dialogo);
        GameObject::create("texto1", panel)->addComponent<Label>();
        GameObject::create("texto2", panel)->addComponent<Label>();
        GameObject::create("btnConfirmar", dialogo)->addComponent<Button>();
        nombre = GameObject::create("inputNombre", dialogo)->addComponent<TextField>();

        GameObject* objBotones = GameObject::create("ControlBotones");
        objBotones->setActive(false);
        ControlBotones* botones = objBotones->addComponent<ControlBotones>();
        botones->personaje = campo;
        botones->personajes = escena;
        botones->controlJuego = control;
        objBotones->setActive(true);
        control->prefabPersonajePanel = entrada;
        control->panelPersonajeCargar = lista;
        control->panelConfirmar = dialogo;
        control->inputNombre = nombre;
        engine.step(1.0f / 60.0f);
        control->colocarZudor();
    }
    ~Galeria() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_AbrirListaDe200(benchmark::State& state) {
    Galeria g;
    ManejadorDatos& m = ManejadorDatos::Instance();
    for (int i = 0; i < 200; ++i) m.guardar(registroEjemplo("Personaje " + std::to_string(i)), "Personaje " + std::to_string(i));
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g.control->cargarPersonajes();
        const double ms = msSince(t0);
        g.engine.step(1.0f / 60.0f);  // the replaced cards are destroyed at the end of the frame
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["lista"] = total / std::max(1L, n);
}

void BM_LeerLos200Nombres(benchmark::State& state) {
    Galeria g;
    ManejadorDatos& m = ManejadorDatos::Instance();
    for (int i = 0; i < 200; ++i) m.guardar(registroEjemplo("Personaje " + std::to_string(i)), "Personaje " + std::to_string(i));
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(m.ObtenerPersonajes());
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["nombres"] = total / std::max(1L, n);
}

void BM_GuardarPersonaje(benchmark::State& state) {
    Galeria g;
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        g.dialogo->setActive(true);
        g.nombre->setText("Guardado " + std::to_string(n));
        const auto t0 = std::chrono::steady_clock::now();
        g.control->guardarPersonaje(false);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["guardar"] = total / std::max(1L, n);
}

void BM_EscribirRegistroSolo(benchmark::State& state) {
    Galeria g;
    g.control->construirPersonaje();
    const Personaje p = g.control->personaje();
    ManejadorDatos& m = ManejadorDatos::Instance();
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const std::string nombre = "Escrito " + std::to_string(n);
        const auto t0 = std::chrono::steady_clock::now();
        m.guardar(p, nombre);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["escribir"] = total / std::max(1L, n);
}

// The game's start-up on the editor scene, headless, to its first drawn frame, with n
// characters standing on the stored scene.
void BM_InicioEditor(benchmark::State& state) {
    static const bool registrado = [] {
        registerGameComponents(ComponentRegistry::global());
        return true;
    }();
    (void)registrado;
    const int cuantos = static_cast<int>(state.range(0));
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = carpetaNueva("inicio");
        AppOptions options;
        options.headless = true;
        options.script = (work / "guion.txt").string();
        std::ofstream(options.script) << "frames 1\n";
        options.scene = "Editor";
        options.assetsDir = LIRABELLE_ASSETS_DIR;
        options.dataDir = (work / "data").string();
        options.galleryDir = (work / "gallery").string();
        fs::create_directories(options.dataDir);
        {
            PreferenceStore s(options.dataDir);
            ManejadorDatos m(s, nullptr);
            Personajes escena;
            escena.PersonajesLista().emplace();
            escena.Fondo() = "";
            for (int i = 0; i < cuantos; ++i) {
                const std::string nombre = "Figura" + std::to_string(i);
                m.guardar(registroEjemplo(nombre), nombre);
                escena.PersonajesLista()->set(nombre, {float(i % 10) * 90.0f - 400.0f, float(i / 10) * 40.0f, 0.0f});
            }
            if (cuantos > 0) m.guardarPersonajes(escena);
        }
        state.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        {
            GameStartup startup(options, servicesFor(options));
            Application app(options);
            startup.attach(app);
            SceneRenderer renderer;
            app.setRenderer(&renderer);
            if (!app.start()) {
                state.SkipWithError("the editor scene did not load");
                break;
            }
            app.frame();
            benchmark::DoNotOptimize(app.drawFrame());
            const double ms = msSince(t0);
            state.SetIterationTime(ms / 1000.0);
            total += ms;
            ++n;
        }
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    g_ms["inicio" + std::to_string(cuantos)] = total / std::max(1L, n);
}

}  // namespace

BENCHMARK(BM_AbrirListaDe200)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_LeerLos200Nombres)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_GuardarPersonaje)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_EscribirRegistroSolo)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_InicioEditor)->Arg(0)->Arg(5)->Arg(20)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-58s %8.2f ms  baseline (the 200 names read) %8.2f ms\n", "open the gallery list, 200 saved characters",
                g_ms["lista"], g_ms["nombres"]);
    std::printf("%-58s %8.2f ms  baseline (the record written alone) %8.2f ms\n",
                "save a character (no thumbnail encode in this build)", g_ms["guardar"], g_ms["escribir"]);
    for (int c : {5, 20, 50}) {
        std::printf("%-58s %8.2f ms  baseline (empty scene) %8.2f ms%s\n",
                    ("start the editor to its first frame, " + std::to_string(c) + " characters").c_str(),
                    g_ms["inicio" + std::to_string(c)], g_ms["inicio0"], c == 20 ? "  (aim under 400 ms; no stickers)" : "");
    }
    benchmark::Shutdown();
    return 0;
}
