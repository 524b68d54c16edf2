// The median of a benchmark's own timings, for the tables the benchmarks print after their
// runs (medians rather than means: a shared machine's stalls land in single runs).
#pragma once

#include <algorithm>
#include <vector>

namespace lirabelle::bench {

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

}  // namespace lirabelle::bench
