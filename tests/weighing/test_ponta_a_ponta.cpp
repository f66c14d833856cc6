// The whole road: the scale simulator on loopback TCP and on a pseudo-terminal feeds the
// station's link, and the station records the sides the simulator presented.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>

#include "tela_teste.h"

using namespace pesagem;
using teste::TesteTela;

namespace {
// Starts the simulator and returns the line it prints for the given kind ("tcp" or "pty").
QString iniciarSimulador(QProcess& p, const QStringList& args, const QString& tipo) {
    p.start(QString(PESAGEM_BIN_DIR) + "/simulador-balanca", args);
    if (!p.waitForStarted(5000)) return {};
    for (int i = 0; i < 50; ++i) {
        while (p.canReadLine()) {
            const QString linha = QString::fromUtf8(p.readLine()).trimmed();
            if (linha.startsWith(tipo + " ")) return linha.mid(tipo.size() + 1);
        }
        p.waitForReadyRead(100);
    }
    return {};
}

// A free loopback port that the workstation row can hold (it keeps ports up to 32767).
int portaLivre() {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const int porta = 20000 + int(QRandomGenerator::global()->bounded(12000));
        QTcpServer s;
        if (s.listen(QHostAddress::LocalHost, quint16(porta))) return porta;
    }
    return -1;
}

const QStringList kCiclo = {"--weights", "252.4,246.8,231.6,229.2", "--fps", "40", "--empty", "0.3",
                            "--settle", "0.3", "--hold", "0.5"};
}  // namespace

class PontaAPonta : public TesteTela {
protected:
    // Weighs until n sides are recorded and checks them against what the simulator sent.
    void pesarEConferir(int n) {
        ui.esperasReais = true;
        auto& t = abrir();
        const int especie1 = int(t.Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
        QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
        t.btnIniciarPesagemClick();
        for (int i = 0; i < 400 && gravados.size() < n; ++i) gravados.wait(100);
        ASSERT_EQ(gravados.size(), n) << (ui.caixas.isEmpty() ? "" : ui.caixas.last().texto.toStdString());
        const double enviados[] = {252.4, 246.8, 231.6, 229.2};
        db::TQuery c(conexao(), {},
                     "SELECT c.peso1, c.peso2, c.carcaca1, c.carcaca2, r.sequencia_abate, r.id_especie"
                     " FROM carcaca_pesagem c JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem"
                     " ORDER BY r.sequencia_abate");
        c.Open();
        ASSERT_EQ(c.RecordCount(), n / 2);
        for (int i = 0; i < n / 2; ++i, c.Next()) {
            const int especie = int(c.asInteger("id_especie"));
            EXPECT_NEAR(c.asFloat("peso1"), esperado(enviados[2 * i], especie), 1e-9);
            EXPECT_NEAR(c.asFloat("peso2"), esperado(enviados[2 * i + 1], especie), 1e-9);
            EXPECT_EQ(c.asInteger("carcaca1"), 2 * i + 1);
            EXPECT_EQ(c.asInteger("carcaca2"), 2 * i + 2);
        }
        (void)especie1;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca").toInt(), n);
        t.btnIniciarPesagemClick();
    }
    QProcess simulador;
    void TearDown() override {
        simulador.kill();
        simulador.waitForFinished(3000);
        TesteTela::TearDown();
    }
};
PESAGEM_AMBOS_BANCOS(PontaAPonta);

TEST_P(PontaAPonta, balancaTcp) {
    const QString porta =
        iniciarSimulador(simulador,
                         // The station connects, checks and connects again: start with it, and
                         // leave the scale empty long enough for the second connection.
                         QStringList{"--tcp", QString::number(portaLivre()), "--wait-client"} + kCiclo +
                             QStringList{"--empty", "1.2"},
                         "tcp");
    ASSERT_FALSE(porta.isEmpty()) << simulador.readAllStandardError().toStdString();
    executar("UPDATE parametro_balanca_item SET ip_porta = :p", {{"p", porta.toInt()}});
    pesarEConferir(4);
}

TEST_P(PontaAPonta, balancaSerialNumPseudoTerminal) {
    const QString dispositivo = iniciarSimulador(simulador, QStringList{"--pty"} + kCiclo, "pty");
    ASSERT_FALSE(dispositivo.isEmpty()) << simulador.readAllStandardError().toStdString();
    executar("UPDATE parametro_balanca_item SET comunicacao = 'S', porta = :d", {{"d", dispositivo}});
    executar("UPDATE parametro_balanca SET porta = :d", {{"d", dispositivo}});
    pesarEConferir(4);
}

// The host program unattended: it weighs what the simulator presents and says how it went.
class SemOperador : public ::testing::TestWithParam<teste::TipoBanco> {};
PESAGEM_AMBOS_BANCOS(SemOperador);

TEST_P(SemOperador, gravaOsLadosPedidosOuSaiComErroNoTempoLimite) {
    teste::BancoTeste banco(GetParam());
    const int porta = portaLivre();
    auto programa = [&](const QStringList& args, QString* saida = nullptr) {
        QProcess p;
        p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", args);
        p.waitForFinished(120000);
        if (saida) *saida = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    ASSERT_EQ(programa({"init-db", "--database", banco.url(), "--demo", "--animals", "10",
                        "--scale-port", QString::number(porta)}),
              0);
    QString saida;
    // Nothing answers on the scale's port: the time limit comes first.
    EXPECT_EQ(programa({"run", "--database", banco.url(), "--unattended", "--stop-after", "1",
                        "--time-limit", "3"},
                       &saida),
              4);
    QProcess simulador;
    ASSERT_FALSE(iniciarSimulador(simulador,
                                  QStringList{"--tcp", QString::number(porta), "--wait-client"} +
                                      kCiclo + QStringList{"--empty", "1.2"},
                                  "tcp")
                     .isEmpty());
    EXPECT_EQ(programa({"run", "--database", banco.url(), "--unattended", "--stop-after", "2",
                        "--time-limit", "60"},
                       &saida),
              0);
    simulador.kill();
    simulador.waitForFinished(3000);
    EXPECT_EQ(saida.count("gravado: "), 2) << saida.toStdString();
    EXPECT_TRUE(saida.contains("gravado: lote ")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Resumo do Dia: totais 10.0, pesadas 1.0")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("lados gravados: 2"));
}
