// The gallery and the scene of characters, on the editor controller alone and on the real
// editor scene run headless:
// - opening the list with 200 saved characters beside reading their names alone; saving a
//   character end to end beside the store write alone; starting the editor to its first
//   drawn frame with 5, 20 and 50 characters on the stored scene beside an empty scene;
// - closing the "saved" message (back to the scene, the list brought up to date) after one
//   character was saved again, at 50, 100 and 200 saved characters with their thumbnails,
//   beside the same close with every card made afresh and its thumbnail decoded;
// - placing a saved character beside the others already standing (its first frame
//   included), at 1, 50, 100 and 200 characters, beside an idle frame at the same count;
// - resident memory: right after start and after 20 round trips editor, scene and list
//   with two characters; and the peak of a start with 50 characters, 100 stickers and a
//   photo background beside an empty store's (each start in a process of its own).
// The growth between rows is printed: a linear figure grows as the count, a quadratic one
// as its square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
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
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Personajes.hpp"
#include "pictures/PNGUploader.hpp"
#include "shell/GameComponents.hpp"
#include "shell/GameStartup.hpp"
#include "support/Mediana.hpp"
#include "support/ControlSolo.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

namespace {

std::map<std::string, double> g_ms;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

using bench::mediana;

// A headless run of the editor scene in the work folder: one frame of script, its own data
// and gallery folders (the data folder made, empty).
AppOptions opcionesSinVentana(const fs::path& work) {
    AppOptions options;
    options.headless = true;
    options.script = (work / "guion.txt").string();
    std::ofstream(options.script) << "frames 1\n";
    options.scene = "Editor";
    options.assetsDir = LIRABELLE_ASSETS_DIR;
    options.dataDir = (work / "data").string();
    options.galleryDir = (work / "gallery").string();
    fs::create_directories(options.dataDir);
    return options;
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
        const AppOptions options = opcionesSinVentana(work);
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

// ---- On the real editor scene ---------------------------------------------------------

// A picture as the game writes it, size by size (the thumbnails are 270 x 270, a gallery
// photo at most the screen): stripes, so that the encoder has something to keep.
std::vector<uint8_t> jpeg(int ancho, int alto, int semilla) {
    RgbImage img(ancho, alto);
    for (int y = 0; y < alto; ++y) {
        for (int x = 0; x < ancho; ++x) {
            uint8_t* px = img.row(y) + x * 3;
            px[0] = static_cast<uint8_t>((x + semilla * 7) & 0xFF);
            px[1] = static_cast<uint8_t>((y + semilla * 13) & 0xFF);
            px[2] = static_cast<uint8_t>(((x ^ y) + semilla) & 0xFF);
        }
    }
    return ImageEncoder::encodeJpeg(img, 75);
}

void escribirArchivo(const fs::path& ruta, const std::vector<uint8_t>& bytes) {
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// What an earlier run left: guardados saved characters with their thumbnails (the first
// enEscena of them standing on the scene), pegatinas stickers, and the gallery photo as
// background when foto.
struct Almacen {
    int guardados = 0;
    int enEscena = 0;
    int pegatinas = 0;
    bool foto = false;
};

std::string nombreFigura(int i) { return "Figura" + std::to_string(i); }

void llenarAlmacen(const std::string& dataDir, const Almacen& a) {
    PreferenceStore s(dataDir);
    ManejadorDatos m(s, nullptr);
    Personajes escena;
    escena.PersonajesLista().emplace();
    escena.Fondo() = a.foto ? PNGUploader::NOMBRE_FONDO : "";
    const std::vector<uint8_t> miniatura = jpeg(270, 270, 1);
    for (int i = 0; i < a.guardados; ++i) {
        const std::string nombre = nombreFigura(i);
        m.guardar(registroEjemplo(nombre), nombre);
        escribirArchivo(fs::path(dataDir) / PNGUploader::archivoMiniatura(nombre), miniatura);
        if (i < a.enEscena) escena.PersonajesLista()->set(nombre, {float(i % 10) * 90.0f - 400.0f, float(i / 10) * 40.0f, 0.0f});
    }
    m.guardarPersonajes(escena);
    if (a.foto) escribirArchivo(fs::path(dataDir) / PNGUploader::ARCHIVO_FONDO, jpeg(1080, 1920, 2));
    ListaDragables lista;
    const char* hojas[] = {"sticker", "comida", "animal", "muebles"};
    for (int i = 0; i < a.pegatinas; ++i)
        lista.push_back(std::make_shared<ObjetoDragable>(float(i % 10) * 100.0f - 450.0f, float(i / 10) * 150.0f - 700.0f,
                                                         std::string(hojas[i % 4]) + "_0_" + std::to_string(i % 8)));
    if (a.pegatinas > 0) m.guardarDrags(lista);
}

void registrarJuego() {
    static const bool registrado = [] {
        registerGameComponents(ComponentRegistry::global());
        return true;
    }();
    (void)registrado;
    Log::setQuiet(true);
}

// The game run headless on the editor scene over such a store, drawing its frames.
struct Juego {
    fs::path work = carpetaNueva("juego");
    AppOptions options;
    std::unique_ptr<GameStartup> startup;
    std::unique_ptr<Application> app;
    SceneRenderer renderer;
    ControlJuego* control = nullptr;
    std::string error;

    explicit Juego(const Almacen& a) {
        registrarJuego();
        options = opcionesSinVentana(work);
        llenarAlmacen(options.dataDir, a);
        startup = std::make_unique<GameStartup>(options, servicesFor(options));
        app = std::make_unique<Application>(options);
        startup->attach(*app);
        app->setRenderer(&renderer);
        if (!app->start()) {
            error = "the editor scene did not load";
            return;
        }
        cuadro();
        GameObject* o = app->engine().scenes().active().findPath("Canvas/ControlJuego");
        control = o ? o->getComponent<ControlJuego>() : nullptr;
        if (!control) error = "no ControlJuego on the editor scene";
    }
    ~Juego() {
        app.reset();
        startup.reset();
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    void cuadro(bool dibujar = true) {
        app->frame();
        if (dibujar) benchmark::DoNotOptimize(app->drawFrame());
    }
    GameObject* en(const std::string& ruta) { return app->engine().scenes().active().findPath(ruta); }
    // The saved character's record and thumbnail written again, as a save leaves them.
    void guardarDeNuevo(const std::string& nombre, int vez) {
        Personaje p = registroEjemplo(nombre);
        (*p.Elementos())[1].Nombre() = vez % 2 ? "ojos_3" : "ojos_16";
        ManejadorDatos::Instance().guardar(p, nombre);
        escribirArchivo(fs::path(options.dataDir) / PNGUploader::archivoMiniatura(nombre), jpeg(270, 270, vez));
    }
};

// Closing the saved message: back to the scene, the list brought up to date after one
// character was saved again. afresh: every card made anew first, as the list did before.
void BM_CerrarGuardado(benchmark::State& state) {
    const int guardados = static_cast<int>(state.range(0));
    const bool deNuevo = state.range(1) != 0;
    Juego j(Almacen{guardados, 0, 0, false});
    if (!j.error.empty()) {
        state.SkipWithError(j.error.c_str());
        return;
    }
    j.control->cambioMenu("exit1");  // the list as the scene first shows it
    j.cuadro();
    std::vector<double> veces;
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        j.guardarDeNuevo(nombreFigura(static_cast<int>(n) % guardados), static_cast<int>(n));
        if (deNuevo) {
            GameObject* lista = j.en("Canvas/Interfaz/PanelPartesMulti/panelPersonajeCargar/Vista/PANELpersonaje");
            for (int i = lista->childCount() - 1; i >= 2; --i) j.app->engine().destroy(*lista->childAt(i));
            j.cuadro(false);
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        j.control->cambioMenu("exit1");
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        veces.push_back(ms);
        ++n;
        state.PauseTiming();
        j.cuadro();
        state.ResumeTiming();
    }
    g_ms["cerrar" + std::string(deNuevo ? "Nuevo" : "") + std::to_string(guardados)] = mediana(veces);
}

// Placing the last saved character beside the others standing, its first frame included;
// beside an idle frame at the same count. The figure is taken away again between rounds.
void BM_Colocar(benchmark::State& state) {
    const int guardados = static_cast<int>(state.range(0));
    Juego j(Almacen{guardados, guardados - 1, 0, false});
    if (!j.error.empty()) {
        state.SkipWithError(j.error.c_str());
        return;
    }
    const std::string nombre = nombreFigura(guardados - 1);
    GameObject* escena = j.en("Canvas/Escenario/EscenaPersonajes");
    std::vector<double> total, reposo, llamada, escritura;
    long n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        j.cuadro(false);
        reposo.push_back(msSince(t0));
        t0 = std::chrono::steady_clock::now();
        j.control->CargarPersonajeMulti(nombre);
        llamada.push_back(msSince(t0));
        j.cuadro(false);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total.push_back(ms);
        ++n;
        state.PauseTiming();
        // What of the call is the stored scene's synced write alone.
        if (std::optional<Personajes> guardada = ManejadorDatos::Instance().CargarPersonajes()) {
            const auto t1 = std::chrono::steady_clock::now();
            ManejadorDatos::Instance().guardarPersonajes(*guardada);
            escritura.push_back(msSince(t1));
        }
        if (GameObject* f = escena->child(nombre)) j.app->engine().destroy(*f);
        j.control->ActualizarEscenaPersonajes(nombre, "borrar");
        j.cuadro();
        state.ResumeTiming();
    }
    g_ms["colocar" + std::to_string(guardados)] = mediana(total);
    g_ms["reposo" + std::to_string(guardados)] = mediana(reposo);
    g_ms["llamada" + std::to_string(guardados)] = mediana(llamada);
    g_ms["escritura" + std::to_string(guardados)] = mediana(escritura);
}

// Resident and peak memory of this process, in MB (Linux /proc/self/status).
double memoriaMB(const char* campo) {
    std::ifstream f("/proc/self/status");
    std::string linea;
    const std::string clave = std::string(campo) + ":";
    while (std::getline(f, linea)) {
        if (linea.rfind(clave, 0) == 0) return std::atof(linea.c_str() + clave.size()) / 1024.0;
    }
    return -1.0;
}

// What one start in a process of its own measured, in MB: the peak, and the resident
// memory after start, after the first round trip and after the last.
struct Memoria {
    double pico = -1, inicio = -1, tras1 = -1, fin = -1;
};

// Runs in the process started for it: the start, ten frames, then the round trips with
// the first two characters (open one for editing, change a part, save it again, back to
// the scene with the list, place the example and take it away).
Memoria medirEnEsteProceso(const Almacen& a, int vueltas) {
    Memoria m;
    Juego j(a);
    if (!j.error.empty()) return m;
    for (int k = 0; k < 10; ++k) j.cuadro();
    m.inicio = m.tras1 = memoriaMB("VmRSS");
    for (int v = 0; v < vueltas; ++v) {
        const std::string nombre = nombreFigura(v % 2);
        j.control->cargarPersonaje(nombre);
        j.cuadro();
        j.control->ponerItem("ojos", v % 2 ? "ojos_3" : "ojos_16", false);
        j.cuadro();
        j.guardarDeNuevo(nombre, v);
        j.control->cambioMenu("exit1");
        j.cuadro();
        j.control->cargarPersonajeEjemploEscena();
        j.cuadro();
        if (GameObject* f = j.en("Canvas/Escenario/EscenaPersonajes/personaje_ejemplo")) j.app->engine().destroy(*f);
        j.control->ActualizarEscenaPersonajes("personaje_ejemplo", "borrar");
        j.cuadro();
        if (v == 0) m.tras1 = memoriaMB("VmRSS");
    }
    m.fin = memoriaMB("VmRSS");
    m.pico = memoriaMB("VmHWM");
    return m;
}

constexpr const char* kSoloMemoria = "--solo-memoria";

// The same binary started afresh (nothing measured before counts) with the store and
// the trips on its command line; its one line of figures read back.
Memoria medirEnOtroProceso(const Almacen& a, int vueltas) {
    const std::string orden = "/proc/" + std::to_string(::getpid()) + "/exe " + kSoloMemoria + " " +
                              std::to_string(a.guardados) + " " + std::to_string(a.enEscena) + " " +
                              std::to_string(a.pegatinas) + " " + (a.foto ? "1" : "0") + " " + std::to_string(vueltas) +
                              " 2>/dev/null";
    Memoria m;
    if (FILE* f = ::popen(orden.c_str(), "r")) {
        if (std::fscanf(f, "%lf %lf %lf %lf", &m.pico, &m.inicio, &m.tras1, &m.fin) != 4) m = Memoria{};
        ::pclose(f);
    }
    return m;
}

// Round trips with two characters on a small scene (two standing, ten stickers): the
// resident memory after start beside after the first and the last trip.
void BM_MemoriaIdaYVuelta(benchmark::State& state) {
    const int vueltas = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Memoria m = medirEnOtroProceso(Almacen{2, 2, 10, false}, vueltas);
        if (m.fin < 0) {
            state.SkipWithError("the run in its own process failed");
            return;
        }
        state.counters["rss_inicio_MB"] = m.inicio;
        state.counters["rss_tras_1_MB"] = m.tras1;
        state.counters["rss_fin_MB"] = m.fin;
        state.counters["pico_MB"] = m.pico;
        state.counters["MB_por_vuelta_tras_la_1"] = vueltas > 1 ? (m.fin - m.tras1) / (vueltas - 1) : 0.0;
        g_ms["memInicio"] = m.inicio;
        g_ms["memTras1"] = m.tras1;
        g_ms["memFin"] = m.fin;
    }
}

// The peak of a start to the first drawn frame and ten frames more: 50 characters on the
// scene, 100 stickers and a photo background beside an empty store.
void BM_MemoriaPico(benchmark::State& state) {
    const bool lleno = state.range(0) != 0;
    for (auto _ : state) {
        const Memoria m = medirEnOtroProceso(lleno ? Almacen{50, 50, 100, true} : Almacen{}, 0);
        if (m.pico < 0) {
            state.SkipWithError("the start in its own process failed");
            return;
        }
        state.counters["pico_MB"] = m.pico;
        g_ms[lleno ? "picoLleno" : "picoVacio"] = m.pico;
    }
}

}  // namespace

BENCHMARK(BM_AbrirListaDe200)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_LeerLos200Nombres)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_GuardarPersonaje)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_EscribirRegistroSolo)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_InicioEditor)->Arg(0)->Arg(5)->Arg(20)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CerrarGuardado)
    ->ArgsProduct({{50, 100, 200}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK(BM_Colocar)->Arg(1)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_MemoriaIdaYVuelta)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoriaPico)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (argc == 7 && std::string(argv[1]) == kSoloMemoria) {
        const Almacen a{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::string(argv[5]) == "1"};
        const Memoria m = medirEnEsteProceso(a, std::atoi(argv[6]));
        std::printf("%.2f %.2f %.2f %.2f\n", m.pico, m.inicio, m.tras1, m.fin);
        return m.pico < 0 ? 1 : 0;
    }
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
    std::printf("\n%-58s %9s %9s %12s %8s\n", "close the saved message, N saved characters", "ours ms", "growth",
                "every card", "growth");
    for (int c : {50, 100, 200}) {
        const std::string k = std::to_string(c), a = std::to_string(c / 2);
        std::printf("%-58s %9.2f %9s %12.2f %8s%s\n", ("  N = " + k).c_str(), g_ms["cerrar" + k],
                    c == 50 ? "" : ("x" + std::to_string(g_ms["cerrar" + k] / std::max(1e-9, g_ms["cerrar" + a]))).substr(0, 5).c_str(),
                    g_ms["cerrarNuevo" + k],
                    c == 50 ? "" : ("x" + std::to_string(g_ms["cerrarNuevo" + k] / std::max(1e-9, g_ms["cerrarNuevo" + a]))).substr(0, 5).c_str(),
                    c == 200 ? "  (aim under 5 ms)" : "");
    }
    std::printf("\n%-58s %9s %9s %12s %12s %12s\n", "place a character beside N - 1 standing (its first frame)", "ours ms",
                "growth", "the call", "scene write", "idle frame");
    for (int c : {1, 50, 100, 200}) {
        const std::string k = std::to_string(c), a = std::to_string(c == 50 ? 1 : c / 2);
        std::printf("%-58s %9.2f %9s %12.2f %12.2f %12.2f%s\n", ("  N = " + k).c_str(), g_ms["colocar" + k],
                    c == 1 ? "" : ("x" + std::to_string(g_ms["colocar" + k] / std::max(1e-9, g_ms["colocar" + a]))).substr(0, 5).c_str(),
                    g_ms["llamada" + k], g_ms["escritura" + k], g_ms["reposo" + k], c == 200 ? "  (aim under 5 ms)" : "");
    }
    std::printf("\n%-58s %8.1f MB  after start %8.1f MB, after the first trip %8.1f MB\n",
                "resident memory after 20 round trips, 2 characters", g_ms["memFin"], g_ms["memInicio"], g_ms["memTras1"]);
    std::printf("%-58s %8.1f MB  baseline (empty store) %8.1f MB  (aim under 250 MB)\n",
                "peak memory, 50 characters, 100 stickers, photo background", g_ms["picoLleno"], g_ms["picoVacio"]);
    benchmark::Shutdown();
    return 0;
}
