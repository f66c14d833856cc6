#pragma once
// The command line of the Google Benchmark programs (linha_comando.h for the others).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "linha_comando.h"

namespace pesagem::bench {

// For the Google Benchmark programs: its own options (--benchmark_filter=...) are taken, the
// program's help comes first and then theirs. Returns the exit code when the program ends here,
// -1 to go on.
inline int iniciarGoogleBenchmark(int& argc, char** argv, const char* uso) {
    if (pedeAjuda(argc, argv)) {
        std::fputs(uso, stdout);
        std::fputs("\nOpções do Google Benchmark:\n", stdout);
        std::fflush(stdout);
        benchmark::PrintDefaultHelp();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    return benchmark::ReportUnrecognizedArguments(argc, argv) ? 2 : -1;
}

}  // namespace pesagem::bench
