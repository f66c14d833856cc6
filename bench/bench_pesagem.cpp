// The weighing routine: one frame that does not confirm (no database round trip), and one whole
// recording cycle (confirming frame to the next side current, lists and summaries refreshed), on
// a day of 100 and of 5,000 animals with most sides weighed, on both databases. Then, per
// recording cycle, what is sent to the server: each statement's runs, preparations and
// releases, the transactions, and which statements take longer on the longer day.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "alternancia.h"
#include "controlador_pesagem.h"
#include "dia_bench.h"
#include "erros.h"
#include "interface_usuario.h"
#include "linha_comando_google.h"

using namespace pesagem;
using namespace pesagem::bench;

namespace {

// Shows nothing and never waits.
class InterfaceMuda : public InterfaceUsuario {
public:
    void mensagem(const QString&, const QString&, TipoMensagem) override { ++caixas; }
    bool pergunta(const QString&, const QString&) override { return false; }
    void formulario(QDialog&, const QString&) override { ++caixas; }
    void beep(bool) override {}
    void processarEventos() override {}
    void esperar(int) override {}
    QDateTime agora() override { return QDateTime::currentDateTime(); }
    int caixas = 0;
};

QString quadro(double kg, bool estavel) {
    return QString("%1%2 kg\r\n").arg(estavel ? 'E' : 'M').arg(qRound(kg * 10), 6, 10, QChar('0'));
}

// A frame as the scale link hands it on: read by the link's parser, then weighed.
void entregar(ControladorPesagemAbate& t, const QString& frame) {
    t.receberLeitura(t.balanca().lerQuadro(frame));
}

struct Estacao {
    InterfaceMuda ui;
    std::unique_ptr<ControladorPesagemAbate> tela;
};

// The screen shown and weighing started, its scale link pointed where nothing answers.
Estacao& estacao(bool postgres, int animais) {
    static std::map<QString, std::unique_ptr<Estacao>> todas;
    auto& e = todas[QString("%1/%2").arg(postgres).arg(animais)];
    if (e) return *e;
    Dia& d = dia(postgres, animais);
    db::TQuery porta(d.conexao(), {}, "UPDATE parametro_balanca_item SET ip_porta = 9");
    porta.ExecSQL();
    e = std::make_unique<Estacao>();
    e->tela = std::make_unique<ControladorPesagemAbate>(d.conexao(), e->ui);
    e->tela->FormCreate();
    e->tela->FormShow();
    e->tela->btnIniciarPesagemClick();
    return *e;
}

void BM_QuadroNaoConfirmante(benchmark::State& state, bool postgres) {
    try {
        ControladorPesagemAbate& t = *estacao(postgres, 100).tela;
        const QString instavel = quadro(251.3, false);
        int gravados = 0;
        auto ligacao =
            QObject::connect(&t, &ControladorPesagemAbate::ladoGravado, [&] { ++gravados; });
        for (auto _ : state) t.processarPesagem(t.balanca().lerQuadro(instavel));
        QObject::disconnect(ligacao);
        if (gravados != 0) state.SkipWithError("o quadro confirmou");
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

// One recording cycle: the previous carcass leaves the scale, the next one confirms.
void ciclo(ControladorPesagemAbate& t) {
    entregar(t, quadro(0, true));
    entregar(t, quadro(252.4, true));
}

struct Envios {
    int preparos = 0, execucoes = 0, liberacoes = 0, transacoes = 0;
    std::vector<double> us;  // of each run
    int idas() const { return preparos + execucoes + liberacoes + transacoes; }
};

// What N cycles send, by statement, divided by N.
std::map<QString, Envios> enviosPorCiclo(bool postgres, int animais, int ciclos) {
    Estacao& e = estacao(postgres, animais);
    db::TDatabase& c = dia(postgres, animais).conexao();
    std::map<QString, Envios> porComando;
    c.aoEnviar = [&](db::TDatabase::Envio tipo, const QString& oQue, qint64 ns) {
        QString nome = oQue.simplified();
        if (nome.size() > 48) nome = nome.left(45) + "...";
        Envios& x = porComando[nome];
        switch (tipo) {
            case db::TDatabase::Envio::Prepara:
                ++x.preparos;
                break;
            case db::TDatabase::Envio::Executa:
                ++x.execucoes;
                x.us.push_back(double(ns) / 1e3);
                break;
            case db::TDatabase::Envio::Libera:
                ++x.liberacoes;
                break;
            case db::TDatabase::Envio::Transacao:
                ++x.transacoes;
                x.us.push_back(double(ns) / 1e3);
                break;
        }
    };
    for (int i = 0; i < ciclos; ++i) ciclo(*e.tela);
    c.aoEnviar = nullptr;
    return porComando;
}

// A statement grows with the day when its median run takes several times longer on the longer day.
void imprimirEnvios(bool postgres) {
    const int ciclos = 20;
    const auto curto = enviosPorCiclo(postgres, 100, ciclos);
    const auto longo = enviosPorCiclo(postgres, 5000, ciclos);
    std::printf("\nCiclo de gravação, %s: por ciclo (média de %d ciclos; us: a execução mediana)\n",
                postgres ? "PostgreSQL" : "SQLite", ciclos);
    std::printf("%-48s %6s %6s %6s %6s %10s %10s  %s\n", "comando", "exec", "prep", "lib", "trans",
                "us 100", "us 5000", "cresce com o dia");
    Envios total;
    QStringList crescem;
    for (const auto& [nome, x] : longo) {
        const Envios y = curto.count(nome) ? curto.at(nome) : Envios{};
        // The median run: one run that the machine delayed does not make a statement look slower.
        const double us = mediana(x.us), usCurto = mediana(y.us);
        // The long day holds 50 times the rows: a statement that read the day would take tens of
        // times longer, where a single run on this machine moves by up to about twice.
        const bool cresce = us > 3 * usCurto && us - usCurto > 50;
        if (cresce) crescem << nome;
        std::printf("%-48s %6.2f %6.2f %6.2f %6.2f %10.1f %10.1f  %s\n", qPrintable(nome),
                    double(x.execucoes) / ciclos, double(x.preparos) / ciclos,
                    double(x.liberacoes) / ciclos, double(x.transacoes) / ciclos, usCurto, us,
                    cresce ? "sim" : "");
        total.execucoes += x.execucoes;
        total.preparos += x.preparos;
        total.liberacoes += x.liberacoes;
        total.transacoes += x.transacoes;
    }
    std::printf(
        "por ciclo: %.1f comandos executados, %.1f idas ao servidor (execuções, preparos, "
        "liberações, transação); %lld crescem com o dia\n",
        double(total.execucoes) / ciclos, double(total.idas()) / ciclos,
        static_cast<long long>(crescem.size()));
}

void BM_CicloGravacao(benchmark::State& state, bool postgres) {
    try {
        Estacao& e = estacao(postgres, int(state.range(0)));
        ControladorPesagemAbate& t = *e.tela;
        int gravados = 0;
        auto ligacao =
            QObject::connect(&t, &ControladorPesagemAbate::ladoGravado, [&] { ++gravados; });
        for (auto _ : state) {
            state.PauseTiming();
            entregar(t, quadro(0, true));  // the previous carcass left the scale
            state.ResumeTiming();
            entregar(t, quadro(252.4, true));
        }
        if (gravados != int(state.iterations()))
            state.SkipWithError(QString("%1 lados gravados em %2 ciclos; %3 caixas")
                                    .arg(gravados)
                                    .arg(state.iterations())
                                    .arg(e.ui.caixas)
                                    .toStdString()
                                    .c_str());
        QObject::disconnect(ligacao);
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

// The cycle's growth from the short day to the long one: each iteration records a side on each.
void BM_Crescimento(benchmark::State& state, bool postgres) {
    try {
        const int dias[2] = {100, 5000};
        ControladorPesagemAbate* telas[2] = {estacao(postgres, dias[0]).tela.get(),
                                             estacao(postgres, dias[1]).tela.get()};
        Alternancia alternancia;
        for (auto _ : state) {
            for (int i = 0; i < 2; ++i) {
                dia(postgres, dias[i]);  // the alias the station looks up names this day
                ControladorPesagemAbate& t = *telas[i];
                entregar(t, quadro(0, true));
                alternancia.medir(i, [&] { entregar(t, quadro(252.4, true)); });
            }
        }
        alternancia.relatar(state);
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* const uso =
        "uso: bench_pesagem [opções do Google Benchmark]\n"
        "A rotina de pesagem: um quadro que não confirma e um ciclo de gravação inteiro (do\n"
        "quadro que confirma ao próximo lado, listas e resumos atualizados), num dia de 100 e num "
        "de\n"
        "5.000 animais; depois, por ciclo, o que vai ao servidor (execuções, preparações e\n"
        "transações) e as consultas que crescem com o dia. SQLite num arquivo temporário;\n"
        "PostgreSQL no servidor de PESAGEM_TEST_PG_URL, quando definido.\n";
    if (const int fim = bench::iniciarGoogleBenchmark(argc, argv, uso); fim >= 0) return fim;
    prepararAmbiente();
    QCoreApplication app(argc, argv);
    for (bool pg : {false, true}) {
        if (pg && !temPostgres()) {
            std::fprintf(stderr, "PESAGEM_TEST_PG_URL não definido: só SQLite\n");
            continue;
        }
        const std::string banco = pg ? "PostgreSQL" : "SQLite";
        benchmark::RegisterBenchmark(("quadroNaoConfirmante/" + banco).c_str(),
                                     BM_QuadroNaoConfirmante, pg)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("cicloGravacao/" + banco).c_str(), BM_CicloGravacao, pg)
            ->Arg(100)
            ->Arg(5000)
            ->Iterations(50)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("crescimentoAlternado/" + banco).c_str(), BM_Crescimento, pg)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    try {
        for (bool pg : {false, true})
            if (!pg || temPostgres()) imprimirEnvios(pg);
    } catch (const Erro& e) {
        std::fprintf(stderr, "contagem dos envios: %s\n", e.what());
    }
    apagarBancosPg();
    benchmark::Shutdown();
    return 0;
}
