// How long a station weighing unattended stays without recording when its plant server fails
// over: a primary and its synchronous standby on loopback (scripts/pg-pair.sh, TLS verify-full),
// the scale simulator presenting a carcass every ~2 s, the primary stopped at once after the
// station's third side, the standby promoted after a pause, then the time from the promotion to
// the station's link back ("conectada") and to its next recorded side. Each round makes its own
// pair.
//
//   bench_troca_primario [--rodadas N] [--pausa-ms MS]
//       N rounds (default 3); MS between the primary's stop and the promotion (default 1000)
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "linha_comando.h"
#include "simulador_teste.h"

using pesagem::teste::iniciarSimulador;
using pesagem::teste::portaLivre;

namespace {

// PESAGEM_BIN_DIR has to be a string literal, since it is joined to "/" at compile time.
QString programa(const char* nome) { return QString(PESAGEM_BIN_DIR "/") + nome; }

// Runs a command to its end and succeeds only on exit code 0. A command that does not start, or is
// still running after two minutes, also gives false; saida is then left as it was.
bool executar(const QString& cmd, const QStringList& args, QString* saida = nullptr) {
    QProcess p;
    p.start(cmd, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s falhou: %s\n", qPrintable(cmd + " " + args.join(' ')),
                     p.readAllStandardError().constData());
        return false;
    }
    if (saida) *saida = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return true;
}

// Milliseconds since the promotion. The fields are filled even when a wait fails, so they count
// only when rodada returns true.
struct Medida {
    qint64 ligacaoMs = -1, ladoMs = -1;
};

// Reads lines until one starts with inicio; false when the station ended or the limit passed.
bool esperar(QProcess& p, const QString& inicio, int limiteMs) {
    // Lines read are gone for later calls, so consecutive calls with the same inicio each wait for
    // a further line: three calls for "gravado: " mean three recorded sides.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < limiteMs && p.state() == QProcess::Running) {
        // One read can bring several lines. Those after the match stay buffered for the next call.
        while (p.canReadLine())
            if (QString::fromUtf8(p.readLine()).startsWith(inicio)) return true;
        // No event loop runs here, so this wait is what takes in the station's output; its 5 ms
        // bound lets the limit be checked again.
        p.waitForReadyRead(5);
    }
    return false;
}

// Each step runs only if the ones before it succeeded, but once the pair has started the cleanup
// at the end is reached whatever failed.
bool rodada(int n, int pausaMs, Medida& m) {
    // The process id and the round number keep simultaneous runs and successive rounds in separate
    // folders.
    const QString pasta = QString("/tmp/pesagem-bench-par-%1-%2").arg(getpid()).arg(n);
    const QString par = QString(PESAGEM_SCRIPTS_DIR "/pg-pair.sh");
    QString url;
    if (!executar(par, {"start", pasta}, &url)) return false;
    QFile portas(pasta + "/portas");
    portas.open(QIODevice::ReadOnly);
    const QStringList p = QString::fromUtf8(portas.readAll()).trimmed().split(' ');
    // Both servers are named, so the station can find the promoted standby without a new URL.
    const QString planta = QString("postgresql://postgres@127.0.0.1:%1,127.0.0.1:%2/planta")
                               .arg(p.value(0), p.value(1));
    // Set in this process for the children started below to inherit; each round replaces it with
    // its own pair's certificate.
    qputenv("PESAGEM_DB_CA_FILE", (pasta + "/tls/ca.crt").toUtf8());
    // The same port goes to init-db and to the simulator, which is how the station finds this
    // scale.
    const int balanca = portaLivre();
    bool ok =
        executar(programa("pesagem-abate"),
                 {"init-db", "--database", planta, "--demo", "--animals", "20", "--scale-port",
                  QString::number(balanca), "--trace-port", QString::number(portaLivre())});
    QProcess simulador, estacao;
    if (ok) {
        ok = !iniciarSimulador(simulador,
                               {"--tcp", QString::number(balanca), "--random", "200:300", "--fps",
                                "40", "--empty", "1.2", "--settle", "0.3", "--hold", "0.5"},
                               "tcp")
                  .isEmpty();
    }
    if (ok) {
        estacao.start(programa("pesagem-abate"),
                      {"run", "--database", planta, "--unattended", "--language", "1",
                       "--stop-after", "6", "--time-limit", "120"});
        // The first side gets the longer limit because it includes the station's start.
        ok = estacao.waitForStarted(10000) && esperar(estacao, "gravado: ", 60000) &&
             esperar(estacao, "gravado: ", 30000) && esperar(estacao, "gravado: ", 30000);
    }
    if (ok) {
        ok = executar(par, {"stop-primary", pasta});
        QThread::msleep(ulong(pausaMs));
        ok = ok && executar(par, {"promote", pasta});
        // Started after the promote command returns, so neither the pause nor that command's own
        // time is counted.
        QElapsedTimer desde;
        desde.start();
        // This wait must come before the one for the side: it discards any "gravado: " line left
        // from before the primary stopped, which would otherwise pass as the first side after the
        // promotion.
        ok = ok && esperar(estacao, "ligação: banco de dados conectada", 60000);
        m.ligacaoMs = desde.elapsed();
        ok = ok && esperar(estacao, "gravado: ", 60000);
        // Same clock as ligacaoMs, so this includes it: 800 and 2300 would mean 1500 ms from link
        // to side.
        m.ladoMs = desde.elapsed();
    }
    // Only what esperar has not already consumed is left to print.
    if (!ok)
        std::fprintf(stderr, "%s%s\n", estacao.readAllStandardOutput().constData(),
                     estacao.readAllStandardError().constData());
    estacao.kill();
    estacao.waitForFinished(5000);
    simulador.kill();
    simulador.waitForFinished(5000);
    executar(par, {"stop", pasta});
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const char* const uso =
        "uso: bench_troca_primario [--rodadas N] [--pausa-ms MS]\n"
        "Quanto tempo uma estação sem operador fica sem gravar quando o servidor da planta troca\n"
        "de primário: um par primário e reserva síncrona em loopback (scripts/pg-pair.sh, TLS),\n"
        "o simulador de balança com uma carcaça a cada ~2 s, o primário parado depois do terceiro\n"
        "lado e a reserva promovida após uma pausa; mede da promoção à ligação de volta e ao\n"
        "próximo lado gravado. Cada rodada faz o seu par.\n"
        "  --rodadas N     rodadas (padrão 3)\n"
        "  --pausa-ms MS   entre a parada do primário e a promoção (padrão 1000)\n";
    if (pesagem::bench::pedeAjuda(argc, argv)) {
        std::fputs(uso, stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    int rodadas = 3, pausaMs = 1000;
    QCommandLineParser p;
    p.addOptions({{"rodadas", "", "N"}, {"pausa-ms", "", "MS"}});
    QString erro = pesagem::bench::analisar(p, app.arguments());
    if (erro.isEmpty()) erro = pesagem::bench::lerInteiro(p, "rodadas", 1, rodadas);
    if (erro.isEmpty()) erro = pesagem::bench::lerInteiro(p, "pausa-ms", 0, pausaMs);
    if (!erro.isEmpty()) return pesagem::bench::linhaErrada("bench_troca_primario", erro, uso);
    // Holds completed rounds only: with 2400 ms, a failure and 3100 ms, the summary gives 3100 ms
    // over 2 rounds and the exit code is 1.
    std::vector<qint64> lados;
    int falhas = 0;
    for (int n = 1; n <= rodadas; ++n) {
        Medida m;
        if (!rodada(n, pausaMs, m)) {
            ++falhas;
            std::printf("rodada %d: falhou\n", n);
            continue;
        }
        lados.push_back(m.ladoMs);
        std::printf(
            "rodada %d: da promoção à ligação de volta %lld ms, ao próximo lado gravado "
            "%lld ms\n",
            n, m.ligacaoMs, m.ladoMs);
    }
    if (!lados.empty())
        std::printf("da promoção ao próximo lado gravado: máximo %lld ms em %zu rodada(s)\n",
                    *std::max_element(lados.begin(), lados.end()), lados.size());
    return falhas ? 1 : 0;
}
