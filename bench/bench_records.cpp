// Serialising and reading back a full character (32 parts, two colours each, a layer
// order of 40 names) beside a baseline in the same run: pugixml alone parsing and printing
// that same document, without our mapping. BM_RoundTripPaired times both in every
// iteration, in alternating order, so that the machine's drift falls on both alike; its
// "ratio" counter and the line printed at the end are ours over the baseline (aim: at most 1.5).
#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "records/Helper.hpp"

namespace {

using namespace lirabelle;

Personaje personajeCompleto() {
    Personaje p("Aiko Tanaka");
    p.Edad() = "17";
    p.Gustos() = "dibujar, gatos, té de jazmín";
    p.Disgustos() = "los lunes";
    p.Resumen() = "Una chica tranquila que pasa las tardes en la biblioteca.";
    p.X() = -312.25f;
    p.Y() = 128.5f;
    p.Elementos().emplace();
    for (int i = 0; i < 32; ++i) {
        const std::string categoria = "categoria" + std::to_string(i);
        p.Elementos()->push_back(Elemento(categoria + "Compra_" + std::to_string(i * 3),
                                          std::vector<Color>{{0.85098f, 0.2f + i * 0.01f, 0.6f, 1.0f},
                                                             {0.1f, 0.33333334f, 0.75f, 0.5f}},
                                          categoria, i % 3 == 0, {i * 1.5f, 806.0f - i, 0.0f}));
    }
    p.OrdenPartes().emplace();
    for (int i = 0; i < 40; ++i) p.OrdenPartes()->push_back("categoria" + std::to_string(i));
    return p;
}

const Personaje& ejemplo() {
    static const Personaje p = personajeCompleto();
    return p;
}

struct EscritorCadena : pugi::xml_writer {
    std::string salida;
    void write(const void* datos, size_t tamano) override {
        salida.append(static_cast<const char*>(datos), tamano);
    }
};

void BM_SerializeDeserialize(benchmark::State& state) {
    for (auto _ : state) {
        std::string texto = Helper::Serialize(ejemplo());
        Personaje leido = Helper::Deserialize<Personaje>(texto);
        benchmark::DoNotOptimize(leido);
    }
}
BENCHMARK(BM_SerializeDeserialize);

// The two halves on their own, to see where the time goes.
void BM_SerializeOnly(benchmark::State& state) {
    for (auto _ : state) {
        std::string texto = Helper::Serialize(ejemplo());
        benchmark::DoNotOptimize(texto);
    }
}
BENCHMARK(BM_SerializeOnly);

void BM_DeserializeOnly(benchmark::State& state) {
    const std::string texto = Helper::Serialize(ejemplo());
    for (auto _ : state) {
        Personaje leido = Helper::Deserialize<Personaje>(texto);
        benchmark::DoNotOptimize(leido);
    }
}
BENCHMARK(BM_DeserializeOnly);

void BM_BaselinePugixmlParseOnly(benchmark::State& state) {
    const std::string texto = Helper::Serialize(ejemplo());
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_BaselinePugixmlParseOnly);

void BM_BaselinePugixmlParsePrint(benchmark::State& state) {
    const std::string texto = Helper::Serialize(ejemplo());
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
        EscritorCadena escritor;
        doc.save(escritor, "  ", pugi::format_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(escritor.salida);
    }
}
BENCHMARK(BM_BaselinePugixmlParsePrint);

// Ours and the baseline in every iteration, the order swapped each time; the iteration's
// time is both together, the counters each on its own: the median over the iterations, so
// that a pause of the machine in a few of them moves neither.
double mediana(std::vector<double>& v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_RoundTripPaired(benchmark::State& state) {
    using Reloj = std::chrono::steady_clock;
    const std::string texto = Helper::Serialize(ejemplo());
    std::vector<double> nuestro, base;
    nuestro.reserve(1 << 16);
    base.reserve(1 << 16);
    auto micros = [](Reloj::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    auto medirNuestro = [&] {
        const auto t0 = Reloj::now();
        std::string escrito = Helper::Serialize(ejemplo());
        Personaje leido = Helper::Deserialize<Personaje>(escrito);
        benchmark::DoNotOptimize(leido);
        nuestro.push_back(micros(Reloj::now() - t0));
    };
    auto medirBase = [&] {
        const auto t0 = Reloj::now();
        pugi::xml_document doc;
        doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
        EscritorCadena escritor;
        doc.save(escritor, "  ", pugi::format_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(escritor.salida);
        base.push_back(micros(Reloj::now() - t0));
    };
    bool primeroNuestro = true;
    for (auto _ : state) {
        if (primeroNuestro) {
            medirNuestro();
            medirBase();
        } else {
            medirBase();
            medirNuestro();
        }
        primeroNuestro = !primeroNuestro;
    }
    const double n = mediana(nuestro), b = mediana(base);
    state.counters["ours_us"] = n;
    state.counters["pugixml_us"] = b;
    state.counters["ratio"] = b > 0 ? n / b : 0.0;
}
BENCHMARK(BM_RoundTripPaired);

// Keeps the time per iteration of every run to print the ratio after the table.
class Registro : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> tiempos;
    double razonPareada = -1.0;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_name.function_name == "BM_RoundTripPaired" &&
                (r.run_type == Run::RT_Iteration ? razonPareada < 0 : r.aggregate_name == "median")) {
                if (auto c = r.counters.find("ratio"); c != r.counters.end()) razonPareada = c->second;
            }
            // With repetitions, the median stands for the run.
            if (r.run_type == Run::RT_Iteration && !tiempos.contains(r.run_name.function_name)) {
                tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    if (registro.razonPareada >= 0) {
        std::printf("round trip / pugixml parse+print, paired and alternated: %.2f (target at most 1.5)\n",
                    registro.razonPareada);
    }
    const auto nuestro = registro.tiempos.find("BM_SerializeDeserialize");
    const auto base = registro.tiempos.find("BM_BaselinePugixmlParsePrint");
    if (nuestro != registro.tiempos.end() && base != registro.tiempos.end() && base->second > 0) {
        std::printf("unpaired, for comparison: serialise+deserialise / pugixml parse+print: %.2f\n",
                    nuestro->second / base->second);
    }
    benchmark::Shutdown();
    return 0;
}
