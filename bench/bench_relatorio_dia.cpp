// The day report of a demo day of 5,000 animals with most sides weighed: reading the day (each
// lot's summaries as the screen reads them, every side, the outbox) and drawing its PDF pages
// and writing its CSV. SQLite in a temporary file; PostgreSQL in a scratch database on the
// server of PESAGEM_TEST_PG_URL, when set, dropped at the end.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "csv_lados.h"
#include "dia_bench.h"
#include "erros.h"
#include "linha_comando_google.h"
#include "relatorios.h"

using namespace pesagem;
using namespace pesagem::bench;

namespace {

void BM_RelatorioDia(benchmark::State& state, bool postgres, bool paginas) {
    try {
        Dia& d = dia(postgres, int(state.range(0)));
        QTemporaryDir pasta;
        int lados = 0, paginasPdf = 0;
        for (auto _ : state) {
            const relatorios::RelatorioDia r = relatorios::lerDia(d.conexao(), diaBench(), 1);
            const QList<relatorios::LinhaLado> l = relatorios::ladosDoDia(r);
            lados = int(l.size());
            if (!paginas) continue;
            relatorios::gravarDiaPdf(r, pasta.filePath("dia.pdf"));
            relatorios::gravarCsv(pasta.filePath("dia.csv"), l);
            paginasPdf = int(r.linhas.size());
        }
        state.counters["lados"] = lados;
        state.counters["linhas"] = paginasPdf;
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* const uso =
        "uso: bench_relatorio_dia [opções do Google Benchmark]\n"
        "O relatório do dia (pesagem-abate relatorio dia) num dia de 5.000 animais com quase\n"
        "todos os lados pesados: a leitura do dia (leitura/) e a leitura com as páginas PDF e o\n"
        "CSV gravados (completo/). SQLite num arquivo temporário; PostgreSQL num banco próprio no\n"
        "servidor de PESAGEM_TEST_PG_URL, quando definido, apagado no fim.\n";
    if (const int fim = bench::iniciarGoogleBenchmark(argc, argv, uso); fim >= 0) return fim;
    prepararAmbiente();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const bool postgres : {false, true}) {
        if (postgres && !temPostgres()) continue;
        const QString banco = postgres ? "PostgreSQL" : "SQLite";
        for (const bool paginas : {false, true}) {
            const std::string nome =
                QString("%1/%2").arg(paginas ? "completo" : "leitura", banco).toStdString();
            benchmark::RegisterBenchmark(nome.c_str(), BM_RelatorioDia, postgres, paginas)
                ->Arg(5000)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    apagarBancosPg();
    return 0;
}
