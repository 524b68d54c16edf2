// Saving a full character into the preference store, and reading a long character list,
// each beside bare SQLite doing the same storage work on the same text in the same run.
#include "platform/base/Log.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace lirabelle;

// The process id keeps simultaneous runs apart, while the same nombre within one process gives the
// same path. The benchmark library may call a benchmark function several times while it settles
// the iteration count, so leftovers are wiped and every call starts from an empty folder.
std::filesystem::path carpeta(const std::string& nombre) {
    auto p = std::filesystem::temp_directory_path() /
             ("lirabelle-bench-" + std::to_string(::getpid()) + "-" + nombre);
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

Personaje personajeCompleto() {
    Personaje p("Aurora");
    p.Edad() = "17";
    p.Gustos() = "dibujar, la lluvia";
    p.Disgustos() = "madrugar";
    p.Resumen() = "Una chica tranquila que colecciona piedras brillantes.";
    p.X() = 120.5f;
    p.Y() = -340.25f;
    std::vector<Elemento> elementos;
    for (int i = 0; i < 32; ++i) {
        std::string cat = "categoria" + std::to_string(i);
        // For i = 4 this gives the text "categoria4_12", a first colour with red 0.4, a false flag
        // (4 % 3 is 1) and the position (2, -5, 0). The red repeats every ten elements, which
        // keeps it between 0 and 0.9.
        elementos.emplace_back(TextoOpcional(cat + "_" + std::to_string(i * 3)),
                               std::vector<Color>{Color(0.1f * (i % 10), 0.37f, 0.9f, 1.0f), Color(1.0f, 0.5f, 0.25f, 0.8f)},
                               TextoOpcional(cat), i % 3 == 0, Vector3(0.5f * i, -1.25f * i, 0));
    }
    p.Elementos() = std::move(elementos);
    std::vector<TextoOpcional> orden;
    for (int i = 0; i < 40; ++i) orden.emplace_back("capa" + std::to_string(i));
    p.OrdenPartes() = std::move(orden);
    return p;
}

// A bare SQLite database set up like the store: WAL journal, synchronous FULL.
struct SqliteDesnudo {
    sqlite3* db = nullptr;
    std::filesystem::path dir;
    explicit SqliteDesnudo(const std::string& nombre) : dir(carpeta(nombre)) {
        sqlite3_open((dir / "bare.sqlite").c_str(), &db);
        // With synchronous FULL in WAL mode each commit syncs the log, so the insert baseline pays
        // for a durable write per iteration. WITHOUT ROWID keeps the value in the primary key's
        // own tree, so a lookup by key is a single search.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                         "CREATE TABLE t (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
    }
    ~SqliteDesnudo() {
        // Statements must be finalized before this runs: sqlite3_close refuses with SQLITE_BUSY
        // while one is open. The folder goes last, once the connection has let go of its files.
        sqlite3_close(db);
        std::filesystem::remove_all(dir);
    }
};

void BM_Guardar(benchmark::State& state) {
    auto dir = carpeta("guardar");
    {
        // The inner block ends the lives of md and then store before their folder is removed
        // below.
        PreferenceStore store(dir);
        ManejadorDatos md(store);
        // Built once outside the loop, so the time is that of guardar alone.
        const Personaje p = personajeCompleto();
        for (auto _ : state) {
            md.guardar(p, "Aurora");
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_GuardarBase_InsertSqlite(benchmark::State& state) {
    SqliteDesnudo base("insert");
    // Serialized before the timing starts: the baseline is charged for storing the text, not for
    // producing it.
    const std::string texto = Helper::Serialize<Personaje>(personajeCompleto());
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(base.db, "INSERT OR REPLACE INTO t (key, value) VALUES (?1, ?2)", -1, &st, nullptr);
    for (auto _ : state) {
        // The write lock is taken at once rather than at the first write, and each iteration is
        // one whole transaction. The first inserts the row and later ones replace it, so the table
        // stays at one row.
        sqlite3_exec(base.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text has to stay
        // alive and unchanged while it is bound. The -1 means the length is found from the
        // terminating zero.
        sqlite3_bind_text(st, 1, "personaje:Aurora", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, texto.data(), static_cast<int>(texto.size()), SQLITE_STATIC);
        sqlite3_step(st);
        // Without the reset, the binds of the next iteration would fail with SQLITE_MISUSE.
        sqlite3_reset(st);
        sqlite3_exec(base.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
}

std::vector<TextoOpcional> quinientosNombres() {
    std::vector<TextoOpcional> nombres;
    for (int i = 0; i < 500; ++i) nombres.emplace_back("Personaje número " + std::to_string(i));
    return nombres;
}

void BM_ObtenerPersonajes(benchmark::State& state) {
    auto dir = carpeta("lista");
    {
        PreferenceStore store(dir);
        // The list is stored directly under its key in serialized form, so no characters have to
        // be saved first and the loop times only the reading.
        store.SetText(ManejadorDatos::PERSONAJES, Helper::Serialize<std::vector<TextoOpcional>>(quinientosNombres()));
        ManejadorDatos md(store);
        for (auto _ : state) {
            auto lista = md.ObtenerPersonajes();
            // Keeps the compiler from discarding a result that nothing else uses.
            benchmark::DoNotOptimize(lista.data());
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_ObtenerPersonajesBase_SelectSqlite(benchmark::State& state) {
    SqliteDesnudo base("select");
    const std::string texto = Helper::Serialize<std::vector<TextoOpcional>>(quinientosNombres());
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(base.db, "INSERT INTO t (key, value) VALUES ('personajes', ?1)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, texto.data(), static_cast<int>(texto.size()), SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_finalize(st);
    // The insert ran outside an explicit transaction and so committed by itself. Its statement is
    // already finalized, which frees st to hold the query.
    sqlite3_prepare_v2(base.db, "SELECT value FROM t WHERE key = ?1", -1, &st, nullptr);
    for (auto _ : state) {
        sqlite3_bind_text(st, 1, "personajes", -1, SQLITE_STATIC);
        sqlite3_step(st);
        // SQLite owns the column's memory and may release it at the reset, so the text is copied
        // out first. The baseline therefore ends with a string of its own, but does not parse it
        // into names.
        std::string leido(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        benchmark::DoNotOptimize(leido.data());
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

BENCHMARK(BM_Guardar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardarBase_InsertSqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObtenerPersonajes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObtenerPersonajesBase_SelectSqlite)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of every run so the figures can be set beside their baselines.
class Recogedor : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> tiempos;  // microseconds per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.iterations > 0) {
                // The accumulated time is in seconds over all iterations: 0.5 s over 1000
                // iterations becomes 500 us. The check above avoids dividing by zero for a run
                // that did no iterations.
                tiempos[r.benchmark_name()] = r.real_accumulated_time * 1e6 / static_cast<double>(r.iterations);
            }
        }
    }
};

// Prints nothing when either time is missing, as when a command-line filter leaves one benchmark
// out. A ratio of 2.00 means the store took twice as long as bare SQLite.
void comparar(const Recogedor& r, const char* que, const char* medido, const char* base) {
    auto m = r.tiempos.find(medido);
    auto b = r.tiempos.find(base);
    if (m == r.tiempos.end() || b == r.tiempos.end()) return;
    std::printf("%-48s %10.1f us   baseline %10.1f us   ratio %.2f\n", que, m->second, b->second, m->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    lirabelle::Log::setQuiet(true);
    benchmark::Initialize(&argc, argv);
    Recogedor r;
    // Fills r.tiempos through ReportRuns, so the comparisons have to come after it.
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\n");
    comparar(r, "guardar, 32-part character (one transaction)", "BM_Guardar", "BM_GuardarBase_InsertSqlite");
    comparar(r, "ObtenerPersonajes, 500 names", "BM_ObtenerPersonajes", "BM_ObtenerPersonajesBase_SelectSqlite");
    benchmark::Shutdown();
    return 0;
}
