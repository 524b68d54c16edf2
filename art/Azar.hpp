// Deterministic pseudo-random numbers (splitmix64) for the drawing code: an item's
// design choices come from a seed made of its sheet, index and lock, so every run draws
// the same pictures. Owned by whoever draws; never seeded from the clock.
#pragma once

#include <cstdint>
#include <string_view>

namespace lirabelle {

class Azar {
public:
    explicit Azar(uint64_t semilla) : s_(semilla) {}
    static uint64_t semilla(std::string_view texto, uint64_t extra = 0) {
        uint64_t h = 1469598103934665603ull ^ extra;
        for (unsigned char c : texto) h = (h ^ c) * 1099511628211ull;
        return h;
    }
    uint64_t siguiente() {
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double u() { return (siguiente() >> 11) * (1.0 / 9007199254740992.0); }
    double entre(double a, double b) { return a + (b - a) * u(); }
    int entero(int n) { return n <= 0 ? 0 : static_cast<int>(siguiente() % static_cast<uint64_t>(n)); }
    bool moneda(double p = 0.5) { return u() < p; }

private:
    uint64_t s_;
};

}  // namespace lirabelle
