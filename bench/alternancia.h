#pragma once
// The growth from the short day to the long one, on runs that alternate between the two days so
// that the machine's slow spells fall on both alike: the median run of each, real and CPU, and
// their ratios as the benchmark's counters.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <vector>

#include "dia_bench.h"

namespace pesagem::bench {

class Alternancia {
public:
    // Times f as one run of the short (0) or the long (1) day.
    template <class F>
    void medir(int dia, F&& f) {
        QElapsedTimer relogio;
        relogio.start();
        const double cpu0 = cpuMs();
        f();
        cpu_[dia].push_back(cpuMs() - cpu0);
        real_[dia].push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    void relatar(benchmark::State& state) const {
        state.counters["ms_100"] = mediana(real_[0]);
        state.counters["ms_5000"] = mediana(real_[1]);
        state.counters["cresce"] = mediana(real_[1]) / mediana(real_[0]);
        state.counters["cpu_cresce"] = mediana(cpu_[1]) / mediana(cpu_[0]);
    }

private:
    std::vector<double> real_[2], cpu_[2];
};

}  // namespace pesagem::bench
