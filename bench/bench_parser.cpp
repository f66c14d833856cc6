// Frames per second through the scale parser: cutting the received text into frames and reading
// each one. A frame takes about 1 ms to arrive at 115200 baud; the parser must be far below it.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "balanca.h"
#include "formato_numerico.h"
#include "linha_comando_google.h"

using pesagem::TBalanca;

namespace {

// The settings mirror the frames recebido builds: character 2, then E or M, six digits, " kg" and
// CR LF, so 12 characters follow the start one. A change to either layout must be made in both.
TBalanca balancaPadrao() {
    TBalanca b;
    b.CaracterInicioString = 2;
    b.TamanhoBuffer = 12;
    b.PosicaoCaracterEstabilizacao = 1;
    b.CaracterPesoEstavel = "E";
    b.PosicaoInicioPeso = 2;
    b.TamanhoPeso = 6;
    // The six digits carry one decimal: 002505 reads as 250.5.
    b.CasasDecimaisPeso = 1;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.QuantidadeVerificacoesPeso = 3;
    return b;
}

// The frames of a carcass cycle, cut into pieces of the given size as a serial port delivers.
QStringList recebido(int pedaco) {
    // 64 frames of 13 characters, 832 in all: 16 stable zeros, 16 moving weights from 2092 to
    // 2647, then 32 stable at 2505.
    QString fluxo;
    for (int i = 0; i < 64; ++i) {
        const int peso = i < 16 ? 0 : i < 32 ? 1500 + i * 37 : 2505;
        fluxo += QChar(2) + QString(i < 16 || i >= 32 ? "E" : "M") +
                 QString::number(peso).rightJustified(6, '0') + " kg\r\n";
    }
    QStringList pedacos;
    // The step must be positive or the loop would not end. Size 4 gives 208 pieces; size 50 gives
    // 17, the last of 32 characters.
    for (int i = 0; i < fluxo.size(); i += pedaco) pedacos << fluxo.mid(i, pedaco);
    return pedacos;
}

void BM_QuadrosPosicionais(benchmark::State& state) {
    pesagem::ajustarFormatoNumerico();
    // One parser serves every iteration, so text held between calls carries over; the stream ends
    // on a whole frame, so each pass starts at a frame boundary.
    TBalanca b = balancaPadrao();
    const QStringList pedacos = recebido(int(state.range(0)));
    qint64 quadros = 0;
    for (auto _ : state) {
        for (const QString& p : pedacos) {
            const QString q = b.geraStringLeitura(p);
            // A piece may complete no frame; only calls that return text are parsed and counted.
            if (q.isEmpty()) continue;
            b.processarString(q);
            // Keeps the compiler from discarding the weight read.
            benchmark::DoNotOptimize(b.Peso());
            ++quadros;
        }
    }
    state.SetItemsProcessed(quadros);
    state.counters["quadros/s"] = benchmark::Counter(double(quadros), benchmark::Counter::kIsRate);
}
// One frame per piece, a frame split over several pieces, and several frames in one piece.
BENCHMARK(BM_QuadrosPosicionais)->Arg(13)->Arg(4)->Arg(50);

void BM_RespostasTruTest(benchmark::State& state) {
    pesagem::ajustarFormatoNumerico();
    TBalanca b;
    b.ProtocoloCapturaPeso = 2;
    b.CaracterInicioString = '[';
    b.TamanhoBuffer = 8;
    b.UtilizaEstabilizacaoBalanca = 1;
    const QString respostas[] = {"[U0248.0]\r\n", "[00250.5]\r\n", "[00250.5]\r\n",
                                 "[00250.5]\r\n"};
    qint64 quadros = 0;
    for (auto _ : state) {
        for (const QString& r : respostas) {
            b.processarString(b.geraStringLeitura(r));
            benchmark::DoNotOptimize(b.Peso());
            // Unlike the positional run, each reply counts, four per iteration.
            ++quadros;
        }
    }
    state.SetItemsProcessed(quadros);
    state.counters["quadros/s"] = benchmark::Counter(double(quadros), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RespostasTruTest);

}  // namespace

int main(int argc, char** argv) {
    const char* const uso =
        "uso: bench_parser [opções do Google Benchmark]\n"
        "Quadros por segundo pelo leitor de quadros da balança: o texto recebido cortado em\n"
        "quadros e cada quadro lido (balança genérica e Tru-Test). Não precisa de banco.\n";
    // A negative result means go on; otherwise it is the exit code.
    if (const int fim = pesagem::bench::iniciarGoogleBenchmark(argc, argv, uso); fim >= 0)
        return fim;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
