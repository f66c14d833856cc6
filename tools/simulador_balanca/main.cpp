// pesagem-abate-simulador-balanca: a weighing indicator on a TCP port and/or a pseudo-terminal, for
// trying and testing the weighing station without a scale.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "captura_balanca.h"
#include "ciclo.h"
#include "erros.h"
#include "opcoes.h"
#include "saidas.h"
#include "versao.h"

using namespace simulador;

namespace {

// Reports on stderr, so that stdout carries only what the simulator serves and presents, and gives
// back 2 for main to return as the exit status.
int falhar(const QString& erro) {
    std::fprintf(stderr, "pesagem-abate-simulador-balanca: %s\n", erro.toLocal8Bit().constData());
    return 2;
}

// The file's lines, each with its line end, as raw frames; or the reads of a capture file, each
// with its arrival time.
QList<QByteArray> lerReplay(const QString& arquivo, QList<qint64>& tempos, QString& erro) {
    // Failure is told through erro alone: main tests that and not the list, so an empty file gives
    // an empty list without an error. tempos is filled only for a capture; for a plain file it
    // stays empty, which Replay takes as one line per tick.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = "--replay: cannot read " + arquivo;
        return {};
    }
    QList<QByteArray> linhas;
    const QByteArray tudo = f.readAll();
    // A capture is known by how its content begins, not by its file name. linhas and tempos grow
    // together there, one time for each read.
    if (tudo.startsWith(pesagem::kCabecalhoCaptura)) {
        try {
            const pesagem::CapturaBalanca c = pesagem::CapturaBalanca::deTexto(tudo);
            for (const pesagem::LeituraCapturada& l : c.leituras) {
                linhas << l.bytes;
                tempos << l.ms;
            }
        } catch (const pesagem::Erro& e) {
            erro = "--replay: " + arquivo + ": " + e.mensagem();
        }
        return linhas;
    }
    int inicio = 0;
    while (inicio < tudo.size()) {
        int fim = tudo.indexOf('\n', inicio);
        // The line feed stays with its line, and a last line without one runs to the end of the
        // data: "ab\ncd" gives "ab\n" and "cd".
        fim = fim < 0 ? tudo.size() : fim + 1;
        linhas << tudo.mid(inicio, fim - inicio);
        inicio = fim;
    }
    return linhas;
}

// Starts presenting after the delay, and after the first TCP client when asked to wait for it.
void iniciarQuando(const Opcoes& o, Saidas& saidas, const std::function<void()>& iniciar) {
    // o is held by reference and must outlive the timer, which it does as a local of main. The
    // delay goes from seconds to whole milliseconds: 1.5 becomes 1500. The connection below is
    // single-shot, so a second client does not start the presentation again.
    auto comAtraso = [&o, iniciar] { QTimer::singleShot(int(o.atraso * 1000), iniciar); };
    if (o.esperarCliente)
        QObject::connect(&saidas, &Saidas::clienteConectado, &saidas, comAtraso,
                         Qt::SingleShotConnection);
    else
        comAtraso();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(PESAGEM_VERSAO);
    QString erro;
    const auto opcoes = lerOpcoes(app.arguments(), erro);
    if (!opcoes) return falhar(erro);
    const Opcoes& o = *opcoes;
    Saidas saidas;
    if (o.pty) {
        // The device's opening counts as the client's arrival only when there is no TCP port; with
        // both outputs the wait is for a TCP client.
        const QString dispositivo = saidas.abrirPty(o.esperarCliente && o.portaTcp < 0, erro);
        if (dispositivo.isEmpty()) return falhar(erro);
        std::printf("pty %s\n", dispositivo.toLocal8Bit().constData());
    }
    if (o.portaTcp >= 0) {
        // The port printed is the one really bound, which is how the user learns it after --tcp 0.
        const int porta = saidas.abrirTcp(o.host, o.portaTcp, erro);
        if (porta < 0) return falhar(erro);
        std::printf("tcp %d\n", porta);
    }
    // Stdout is buffered when it goes to a pipe; without the flush a program that started the
    // simulator would wait for these lines while the event loop runs.
    std::fflush(stdout);
    // A replay leaves saidas.resposta unset, so "{RW}" requests are consumed but get no answer.
    if (!o.replay.isEmpty()) {
        QList<qint64> tempos;
        const QList<QByteArray> linhas = lerReplay(o.replay, tempos, erro);
        if (!erro.isEmpty()) return falhar(erro);
        Replay replay(o, saidas, linhas, tempos);
        QObject::connect(&replay, &Replay::terminado, &app, &QCoreApplication::quit);
        iniciarQuando(o, saidas, [&replay] { replay.iniciar(); });
        return app.exec();
    }
    std::printf("%s\n", descreverLayout(o.layout).toUtf8().constData());
    std::fflush(stdout);
    Ciclo ciclo(o, saidas);
    // Set before app.exec() starts handling input, so that a request that comes during the delay
    // is already answered from ciclo.
    saidas.resposta = [&ciclo] { return ciclo.quadroAtual(); };
    QObject::connect(&ciclo, &Ciclo::terminado, &app, &QCoreApplication::quit);
    iniciarQuando(o, saidas, [&ciclo] { ciclo.iniciar(); });
    return app.exec();
}
