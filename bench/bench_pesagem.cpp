// The weighing routine: one frame that does not confirm (no database round trip), and one whole
// recording cycle (confirming frame to the next side current, lists and summaries refreshed), on
// a day of 100 and of 5,000 animals with most sides weighed, on both databases.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <memory>

#include "controlador_pesagem.h"
#include "dia_bench.h"
#include "erros.h"
#include "interface_usuario.h"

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
        for (auto _ : state) t.processarPesagem(instavel);
        if (t.Peso_Gravar != 0 && t.Nova_Pesagem) state.SkipWithError("o quadro confirmou");
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

void BM_CicloGravacao(benchmark::State& state, bool postgres) {
    try {
        Estacao& e = estacao(postgres, int(state.range(0)));
        ControladorPesagemAbate& t = *e.tela;
        int gravados = 0;
        auto ligacao = QObject::connect(&t, &ControladorPesagemAbate::ladoGravado, [&] { ++gravados; });
        for (auto _ : state) {
            state.PauseTiming();
            t.despacharStringBalanca(quadro(0, true));  // the previous carcass left the scale
            t.vIgnorarInteracoesBufferBalanca = 5;
            state.ResumeTiming();
            t.despacharStringBalanca(quadro(252.4, true));
        }
        if (gravados != int(state.iterations()))
            state.SkipWithError(QString("%1 lados gravados em %2 ciclos; %3 caixas")
                                    .arg(gravados).arg(state.iterations()).arg(e.ui.caixas)
                                    .toStdString().c_str());
        QObject::disconnect(ligacao);
    } catch (const Erro& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    prepararAmbiente();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (bool pg : {false, true}) {
        if (pg && !temPostgres()) {
            std::fprintf(stderr, "PESAGEM_TEST_PG_URL não definido: só SQLite\n");
            continue;
        }
        const std::string banco = pg ? "PostgreSQL" : "SQLite";
        benchmark::RegisterBenchmark(("quadroNaoConfirmante/" + banco).c_str(), BM_QuadroNaoConfirmante, pg)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("cicloGravacao/" + banco).c_str(), BM_CicloGravacao, pg)
            ->Arg(100)
            ->Arg(5000)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    apagarBancosPg();
    benchmark::Shutdown();
    return 0;
}
