#pragma once
// The host program run as a separate process, as a plant runs it, on a demonstration plant made
// in the test's own database.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <memory>

#include "banco_teste.h"
#include "conexao.h"
#include "demo.h"
#include "funcoes.h"

namespace pesagem::teste {

inline QString caminhoPrograma() { return QStringLiteral(PESAGEM_BIN_DIR "/pesagem-abate"); }

struct Execucao {
    bool terminou = false;  // ended within the limit
    bool quebrou = false;   // ended by a signal
    int codigo = -1;
    QString saida, erros;
};

inline Execucao executarPrograma(
    const QStringList& argumentos,
    const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment(),
    int limiteMs = 60000) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(caminhoPrograma(), argumentos);
    Execucao e;
    e.terminou = p.waitForFinished(limiteMs);
    if (!e.terminou) {
        p.kill();
        p.waitForFinished(5000);
    }
    e.quebrou = p.exitStatus() == QProcess::CrashExit;
    e.codigo = e.quebrou ? -1 : p.exitCode();
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// Pixels of two pictures of the program's that differ by more than a quarter of the grey scale;
// pictures of different sizes differ everywhere.
inline int pixelsDiferentes(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64) ++n;
    return n;
}

// Everything a failed check needs to explain itself.
inline std::string relato(const Execucao& e) {
    return QString("terminou=%1 quebrou=%2 código=%3\n--- saída\n%4--- erros\n%5")
        .arg(e.terminou)
        .arg(e.quebrou)
        .arg(e.codigo)
        .arg(e.saida, e.erros)
        .toStdString();
}

// The scale simulator on a loopback TCP port that the workstation row can hold, presenting the
// given carcasses once the station connects; returns the port, or 0 when it could not start.
inline int iniciarSimulador(QProcess& simulador, const QString& pesos) {
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        const int porta = 20000 + int(QRandomGenerator::global()->bounded(12000));
        {
            QTcpServer livre;
            if (!livre.listen(QHostAddress::LocalHost, quint16(porta))) continue;
        }
        simulador.start(QStringLiteral(PESAGEM_BIN_DIR "/pesagem-abate-simulador-balanca"),
                        {"--tcp", QString::number(porta), "--wait-client", "--weights", pesos,
                         "--fps", "40", "--empty", "1.2", "--settle", "0.3", "--hold", "0.5"});
        for (int i = 0; i < 50 && simulador.state() != QProcess::NotRunning; ++i) {
            while (simulador.canReadLine())
                if (simulador.readLine().startsWith("tcp ")) return porta;
            simulador.waitForReadyRead(100);
        }
        simulador.kill();
        simulador.waitForFinished(3000);
    }
    return 0;
}

// A plant database with the demonstration day of today for this machine's workstation.
class PlantaDemo : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override { banco = std::make_unique<BancoTeste>(GetParam()); }
    void criarDia(const QString& hostBalanca = "127.0.0.1", int portaBalanca = 1) {
        db::TDatabase d("demo");
        banco->apontar(d);
        db::OpcoesDemo o;
        o.animais = 10;
        o.estacao = nomeEstacao();
        o.hostBalanca = hostBalanca;
        o.portaBalanca = portaBalanca;
        db::criarDemo(d, o);
    }
    // pesagem-abate run unattended on this plant.
    Execucao rodar(const QStringList& opcoes, int limiteMs = 60000) {
        return executarPrograma(
            QStringList{"run", "--database", banco->url(), "--unattended"} + opcoes,
            QProcessEnvironment::systemEnvironment(), limiteMs);
    }
    std::unique_ptr<BancoTeste> banco;
};

}  // namespace pesagem::teste
