// The whole road: the scale simulator on loopback TCP and on a pseudo-terminal feeds the
// station's link, and the station records the sides the simulator presented.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>

#include "simulador_teste.h"
#include "tela_teste.h"

using namespace pesagem;
using teste::iniciarSimulador;
using teste::portaLivre;
using teste::TesteTela;

namespace {
// Four weights make two carcasses of two sides each. Their order must match the enviados array in
// pesarEConferir, which compares by position. Tests that need a longer empty time append a second
// --empty after this list and rely on the later one taking effect.
const QStringList kCiclo = {"--weights", "252.4,246.8,231.6,229.2",
                            "--fps",     "40",
                            "--empty",   "0.3",
                            "--settle",  "0.3",
                            "--hold",    "0.5"};
}  // namespace

// Each test starts the simulator and writes its address into the scale's settings before calling
// pesarEConferir, because that call opens the screen and starts weighing on the configured link.
class PontaAPonta : public TesteTela {
protected:
    // Weighs until n sides are recorded and checks them against what the simulator sent.
    void pesarEConferir(int n) {
        ui.esperasReais = true;
        auto& t = abrir();
        const int especie1 = int(t.consultas().Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
        // The spy is attached before the start click so that no recorded side can be missed.
        QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
        t.btnIniciarPesagemClick();
        // Each wait runs the event loop, which the link needs to make progress, and returns early
        // when a side is recorded. With 400 waits of 100 ms, the loop gives up after about 40
        // seconds without enough sides.
        for (int i = 0; i < 400 && gravados.size() < n; ++i) gravados.wait(100);
        ASSERT_EQ(gravados.size(), n)
            << (ui.caixas.isEmpty() ? "" : ui.caixas.last().texto.toStdString());
        // The array limits n to 4, and n must be even because the sides are checked in pairs.
        const double enviados[] = {252.4, 246.8, 231.6, 229.2};
        // Ordering by slaughter sequence makes row i hold sides 2i and 2i+1 of what was sent. The
        // species comes from the joined record because the expected weight depends on it.
        db::TQuery c(
            conexao(), {},
            "SELECT c.peso1, c.peso2, c.carcaca1, c.carcaca2, r.sequencia_abate, r.id_especie"
            " FROM carcaca_pesagem c JOIN registro_abate r ON r.id_carcaca_pesagem = "
            "c.id_carcaca_pesagem"
            " ORDER BY r.sequencia_abate");
        c.Open();
        ASSERT_EQ(c.RecordCount(), n / 2);
        for (int i = 0; i < n / 2; ++i, c.Next()) {
            const int especie = int(c.asInteger("id_especie"));
            // The sent weight goes through esperado with the row's species before the comparison.
            // For the second row, i = 1, so peso1 is checked against 231.6 and peso2 against
            // 229.2.
            EXPECT_NEAR(c.asFloat("peso1"), esperado(enviados[2 * i], especie), 1e-9);
            EXPECT_NEAR(c.asFloat("peso2"), esperado(enviados[2 * i + 1], especie), 1e-9);
            // Numbers run on per side, not per animal: the first row holds 1 and 2, the second 3
            // and 4.
            EXPECT_EQ(c.asInteger("carcaca1"), 2 * i + 1);
            EXPECT_EQ(c.asInteger("carcaca2"), 2 * i + 2);
        }
        (void)especie1;
        // The scale log gains one row per side, so four sides leave four log rows but only two
        // carcass rows.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca").toInt(), n);
        t.btnIniciarPesagemClick();
    }
    QProcess simulador;
    // This runs even when an ASSERT ends the test early, so the simulator process does not outlive
    // it. The process is stopped before the base class tears down its own state.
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
                         QStringList{"--tcp", QString::number(portaLivre()), "--wait-client"} +
                             kCiclo + QStringList{"--empty", "1.2"},
                         "tcp");
    ASSERT_FALSE(porta.isEmpty()) << simulador.readAllStandardError().toStdString();
    // The port is the one the simulator reported, so this update has to come after its start and
    // before the screen opens.
    executar("UPDATE parametro_balanca_item SET ip_porta = :p", {{"p", porta.toInt()}});
    pesarEConferir(4);
}

TEST_P(PontaAPonta, balancaSerialNumPseudoTerminal) {
    // The station flushes what waits just after it opens the port: the first carcass waits
    // for the opening, and a moment more.
    const QString dispositivo = iniciarSimulador(
        simulador, QStringList{"--pty", "--wait-client", "--delay", "0.2"} + kCiclo, "pty");
    ASSERT_FALSE(dispositivo.isEmpty()) << simulador.readAllStandardError().toStdString();
    // The device name exists only once the simulator has created the pseudo-terminal. The link is
    // switched to serial here, and the same device is written to both the item and its parent
    // table.
    executar("UPDATE parametro_balanca_item SET comunicacao = 'S', porta = :d",
             {{"d", dispositivo}});
    executar("UPDATE parametro_balanca SET porta = :d", {{"d", dispositivo}});
    pesarEConferir(4);
}

// The host program unattended: it weighs what the simulator presents and says how it went.
class SemOperador : public ::testing::TestWithParam<teste::TipoBanco> {};
PESAGEM_AMBOS_BANCOS(SemOperador);

TEST_P(SemOperador, gravaOsLadosPedidosOuSaiComErroNoTempoLimite) {
    teste::BancoTeste banco(GetParam());
    // The port is stored by init-db now, but nothing listens on it until the simulator starts
    // further down. That gap is what makes the first run reach its time limit.
    const int porta = portaLivre();
    // Runs the program to its end and returns its exit code, or -1 after a crash, which can match
    // neither the 0 nor the 4 expected below. Passing saida replaces its content with that run's
    // output.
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
    // Two sides make one whole animal, so one of the ten demo animals counts as weighed.
    EXPECT_TRUE(saida.contains("Resumo do Dia: totais 10.0, pesadas 1.0")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("lados gravados: 2"));
}

// A label printer that refuses every connection: each side is recorded, the status line says how
// many labels wait and the latest, and the end of the run lists them all, once.
TEST_P(SemOperador, impressoraForaDoArListaAsEtiquetasUmaVezNoFim) {
    teste::BancoTeste banco(GetParam());
    const int porta = portaLivre();
    // Listening on port 0 lets the system pick a free port. Closing the server then leaves a known
    // port where connections are refused.
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost, 0);
    const int portaImpressora = fechado.serverPort();
    fechado.close();
    QProcess init;
    init.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate",
               {"init-db", "--database", banco.url(), "--demo", "--animals", "10", "--scale-port",
                QString::number(porta), "--printer-port", QString::number(portaImpressora)});
    ASSERT_TRUE(init.waitForFinished(60000));
    ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
    QProcess simulador;
    ASSERT_FALSE(iniciarSimulador(simulador,
                                  QStringList{"--tcp", QString::number(porta), "--wait-client"} +
                                      kCiclo + QStringList{"--empty", "1.2"},
                                  "tcp")
                     .isEmpty());
    QProcess p;
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate",
            {"run", "--database", banco.url(), "--unattended", "--stop-after", "3", "--time-limit",
             "60"});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    // Failed labels do not change the exit code: the run still ends with 0 once its three sides
    // are recorded.
    EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
    EXPECT_EQ(saida.count("gravado: "), 3) << saida.toStdString();
    const QString impressora = "tcp://127.0.0.1:" + QString::number(portaImpressora);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(saida.contains(QString("Impressora %1 falhou; %2 lado(s) sem etiqueta para "
                                           "reimprimir, o último: sequência ")
                                       .arg(impressora)
                                       .arg(n)))
            << n << "\n"
            << saida.toStdString();
    // The whole list once, at the end.
    const QString lista = "sequência 1 lado A, sequência 1 lado B, sequência 2 lado A";
    // Three sides cover both halves of animal 1 and side A of animal 2. The status lines name only
    // the latest side, so the joined list can appear just in the final message.
    EXPECT_EQ(saida.count(lista), 1) << saida.toStdString();
    EXPECT_TRUE(saida.contains("sem etiqueta, para reimprimir: " + lista)) << saida.toStdString();
}

// Two stations, each with its own scale, weighing one day at the same time: every side is
// recorded by exactly one of them, once, and carcass numbers never repeat within a lot.
TEST_P(SemOperador, duasEstacoesNoMesmoDiaGravamCadaLadoUmaVez) {
    teste::BancoTeste banco(GetParam());
    const QString programa = QString(PESAGEM_BIN_DIR) + "/pesagem-abate";
    const QStringList estacoes = {"ESTACAO1", "ESTACAO2"};
    QProcess simuladores[2], hosts[2];
    // Each init-db finishes before the next one starts on the same database, and both stations
    // exist before any host runs. Seeds 7 and 8 keep the two scales from sending the same weights.
    for (int i = 0; i < 2; ++i) {
        const int porta = portaLivre();
        QProcess init;
        init.start(programa, {"init-db", "--database", banco.url(), "--demo", "--animals", "40",
                              "--station", estacoes[i], "--scale-port", QString::number(porta)});
        ASSERT_TRUE(init.waitForFinished(60000));
        ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
        ASSERT_FALSE(iniciarSimulador(simuladores[i],
                                      {"--tcp", QString::number(porta), "--wait-client", "--random",
                                       "200:300", "--seed", QString::number(i + 7), "--fps", "40",
                                       "--empty", "0.3", "--settle", "0.2", "--hold", "0.3"},
                                      "tcp")
                         .isEmpty());
    }
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // ClientName tells each host which station it is, and must match the name given to
        // init-db.
        env.insert("ClientName", estacoes[i]);
        hosts[i].setProcessEnvironment(env);
        // Both hosts are started before either is waited for, so their weighings overlap.
        hosts[i].start(programa, {"run", "--database", banco.url(), "--unattended", "--stop-after",
                                  "16", "--time-limit", "60"});
    }
    QString saidas;
    for (QProcess& h : hosts) {
        ASSERT_TRUE(h.waitForFinished(120000));
        saidas += QString::fromUtf8(h.readAllStandardOutput());
    }
    for (QProcess& s : simuladores) {
        s.kill();
        s.waitForFinished(3000);
    }
    // Every "gravado" line names a distinct side, and the day holds exactly those.
    QStringList lados;
    // Keeps the text between "gravado: " and " peso ", leaving the weight out, so one side
    // recorded twice with different weights still shows up as a duplicate.
    for (const QString& linha : saidas.split('\n'))
        if (linha.contains("gravado: lote "))
            lados << linha.section("gravado: ", 1).section(" peso ", 0, 0);
    // Sixteen is only a floor. The checks below compare the database with the number of sides
    // actually reported, not with a fixed 32.
    ASSERT_GE(lados.size(), 16) << saidas.toStdString();
    EXPECT_EQ(QSet<QString>(lados.begin(), lados.end()).size(), lados.size())
        << saidas.toStdString();

    TDataModule_Library modulo("/nonexistent");
    banco.apontar(modulo.Database1);
    // Reads the first column by position, since the counts have no alias.
    auto contar = [&](const QString& sql) {
        db::TQuery q(modulo.Database1, {}, sql);
        q.Open();
        return int(q.asInteger(q.campos().first()));
    };
    // COUNT of a column skips nulls, so an animal with both sides weighed adds 2 and one with only
    // side A adds 1.
    EXPECT_EQ(
        contar(
            "SELECT COUNT(data_pesagem_banda_a) + COUNT(data_pesagem_banda_b) FROM registro_abate"),
        lados.size());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca"), lados.size());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM carcaca_pesagem WHERE peso1 > 0") +
                  contar("SELECT COUNT(*) FROM carcaca_pesagem WHERE peso2 > 0"),
              lados.size());
    // UNION ALL keeps repeats that a plain UNION would merge away. If number 5 were used twice in
    // one lot, its group would count 2 and the outer query would return 1 instead of 0.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM (SELECT id_lote_abate, n FROM ("
               " SELECT id_lote_abate, carcaca1 AS n FROM carcaca_pesagem WHERE peso1 > 0 UNION ALL"
               " SELECT id_lote_abate, carcaca2 FROM carcaca_pesagem WHERE peso2 > 0) x"
               " GROUP BY id_lote_abate, n HAVING COUNT(*) > 1) d"),
        0);
}
