// The weighing screen's refresh after a weighing: the waiting list, the open lots, the header,
// the seven summaries of the followed lot and day, and the weighed list; on a demo day of 100
// and of 5,000 animals with most sides weighed. SQLite in a temporary file; PostgreSQL in a
// scratch database on the server of PESAGEM_TEST_PG_URL, when set, dropped at the end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <memory>

#include "alternancia.h"
#include "consultas_pesagem.h"
#include "dia_bench.h"
#include "erros.h"
#include "linha_comando_google.h"

using namespace pesagem;
using namespace pesagem::bench;

namespace {

// The station's query catalogue on each day, made once.
std::map<Dia*, std::unique_ptr<ConsultasPesagem>> g_consultas;

ConsultasPesagem& consultas(Dia& d) {
    auto& c = g_consultas[&d];
    if (!c) c = std::make_unique<ConsultasPesagem>(d.conexao());
    return *c;
}

// What the screen reopens after a weighing, in its order; `so` limits it to one query by name.
void atualizarTela(ConsultasPesagem& c, const QString& so = {}) {
    auto abrir = [&](db::TQuery& q) {
        if (so.isEmpty() || q.nome() == so) q.Open();
    };
    c.Q_ProxRegistroAbate.setParam("data_abate", diaBench());
    c.Q_ProxRegistroAbate.setParam("codigo_empresa", 1.0);
    if (!so.isEmpty() && !c.Q_ProxRegistroAbate.Active()) c.Q_ProxRegistroAbate.Open();
    abrir(c.Q_ProxRegistroAbate);
    c.Q_GridPrincipal.setParam("DATA_ABATE", diaBench());
    c.Q_GridPrincipal.setParam("CODIGO_EMPRESA", 1.0);
    if (!so.isEmpty() && !c.Q_GridPrincipal.Active()) c.Q_GridPrincipal.Open();
    abrir(c.Q_GridPrincipal);
    const double lote = !c.Q_ProxRegistroAbate.IsEmpty()
                            ? c.Q_ProxRegistroAbate.asFloat("ID_LOTE_ABATE")
                            : c.Q_GridPrincipal.asFloat("ID_LOTE_ABATE");
    for (db::TQuery* q : {&c.Q_TotalLote, &c.Q_Tipificacao, &c.Q_Classificacao}) {
        q->setParam("ID_LOTE_ABATE", lote);
        abrir(*q);
    }
    if (!so.isEmpty() && !c.Q_TotalLote.Active()) c.Q_TotalLote.Open();
    c.Q_TotalDia.setParam("DATA_ABATE", diaBench());
    c.Q_TotalDia.setParam("ID_LINHA_PRODUCAO", c.Q_TotalLote.asFloat("ID_LINHA_PRODUCAO"));
    abrir(c.Q_TotalDia);
    for (db::TQuery* q : {&c.Q_Media, &c.Q_MediaSexo, &c.Q_Nomenclatura}) {
        q->setParam("ID_LOTE_ABATE", lote);
        abrir(*q);
    }
    c.Q_Cabecalho.setParam("ID_LOTE_ABATE", lote);
    c.Q_Cabecalho.setParam("PESAGEM_ATUAL", 1);
    abrir(c.Q_Cabecalho);
    c.Q_LoteAbate.setParam("DATA_ABATE", diaBench());
    c.Q_LoteAbate.setParam("codigo_empresa", 1.0);
    abrir(c.Q_LoteAbate);
}

void BM_AtualizacaoTela(benchmark::State& state, bool postgres) {
    const int animais = int(state.range(0));
    try {
        Dia& d = dia(postgres, animais);
        ConsultasPesagem& c = consultas(d);
        for (auto _ : state) atualizarTela(c);
        state.counters["aguardando"] = c.Q_ProxRegistroAbate.RecordCount();
        state.counters["pesados"] = c.Q_GridPrincipal.RecordCount();
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

// The refresh's growth from the short day to the long one: each iteration refreshes both.
void BM_AtualizacaoAlternada(benchmark::State& state, bool postgres) {
    try {
        Dia* dias[2] = {&dia(postgres, 100), &dia(postgres, 5000)};
        Alternancia alternancia;
        for (auto _ : state)
            for (int i = 0; i < 2; ++i)
                alternancia.medir(i, [&] { atualizarTela(consultas(*dias[i])); });
        alternancia.relatar(state);
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

// One query of the refresh alone, alternating between the two days, to find the one that grows
// with the day.
void BM_Consulta(benchmark::State& state, bool postgres, QString nome) {
    try {
        Dia* dias[2] = {&dia(postgres, 100), &dia(postgres, 5000)};
        Alternancia alternancia;
        for (auto _ : state)
            for (int i = 0; i < 2; ++i)
                alternancia.medir(i, [&] { atualizarTela(consultas(*dias[i]), nome); });
        alternancia.relatar(state);
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* const uso =
        "uso: bench_atualizacao_tela [opções do Google Benchmark]\n"
        "A atualização da tela de pesagem depois de um lado gravado (a lista de espera, os lotes,\n"
        "o cabeçalho, os sete resumos do lote e do dia, a lista de pesados), num dia de 100 e\n"
        "num de 5.000 animais, e cada consulta à parte (--benchmark_filter=consulta/). SQLite num\n"
        "arquivo temporário; PostgreSQL num banco próprio no servidor de PESAGEM_TEST_PG_URL,\n"
        "quando definido, apagado no fim.\n";
    if (const int fim = bench::iniciarGoogleBenchmark(argc, argv, uso); fim >= 0) return fim;
    prepararAmbiente();
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("atualizacaoTela/SQLite", BM_AtualizacaoTela, false)
        ->Arg(100)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("atualizacaoAlternada/SQLite", BM_AtualizacaoAlternada, false)
        ->Iterations(100)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const bool comPg = temPostgres();
    if (comPg) {
        benchmark::RegisterBenchmark("atualizacaoTela/PostgreSQL", BM_AtualizacaoTela, true)
            ->Arg(100)
            ->Arg(5000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("atualizacaoAlternada/PostgreSQL", BM_AtualizacaoAlternada,
                                     true)
            ->Iterations(100)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    } else
        std::fprintf(stderr, "PESAGEM_TEST_PG_URL não definido: só SQLite\n");
    // Per query (select with --benchmark_filter=consulta/).
    for (const char* nome : {"Q_ProxRegistroAbate", "Q_GridPrincipal", "Q_LoteAbate", "Q_Cabecalho",
                             "Q_TotalLote", "Q_TotalDia", "Q_Tipificacao", "Q_Classificacao",
                             "Q_Media", "Q_MediaSexo", "Q_Nomenclatura"})
        for (bool pg : {false, true})
            if (!pg || comPg)
                benchmark::RegisterBenchmark(QString("consulta/%1/%2")
                                                 .arg(nome, pg ? "PostgreSQL" : "SQLite")
                                                 .toStdString()
                                                 .c_str(),
                                             BM_Consulta, pg, QString(nome))
                    ->Iterations(500)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    g_consultas.clear();
    apagarBancosPg();
    benchmark::Shutdown();
    return 0;
}
