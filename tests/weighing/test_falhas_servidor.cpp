// The PostgreSQL test server restarted in the middle of an unattended run: the station says so
// once, reconnects by itself and records the sides that follow. It restarts the server every
// other test uses, so it runs alone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>

#include "banco_teste.h"
#include "conexao.h"
#include "integridade.h"
#include "simulador_teste.h"

using namespace pesagem;
using namespace pesagem::teste;

// Three processes take part: the simulator feeds weights over TCP, the station records them, and a
// script restarts the server. The verdict comes first from the station's output, then from the
// database itself.
TEST(ReinicioServidor, pesagemSemOperadorContinuaDepoisDoReinicio) {
    const QString pasta = qEnvironmentVariable("PESAGEM_TEST_PG_DIR");
    ASSERT_FALSE(pasta.isEmpty())
        << "PESAGEM_TEST_PG_DIR: a pasta do servidor do comando de testes";
    BancoTeste banco(TipoBanco::PostgreSQL);
    const QString programa = QString(PESAGEM_BIN_DIR) + "/pesagem-abate";
    const int porta = portaLivre();
    // The demo day gets the same port the simulator listens on below, so the station finds its
    // scale there.
    ASSERT_EQ(criarDiaDemo(banco.url(), 20, porta), "");
    QProcess simulador;
    simulador.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate-simulador-balanca",
                    {"--tcp", QString::number(porta), "--random", "220:280", "--seed", "3", "--fps",
                     "40", "--empty", "0.3", "--settle", "0.2", "--hold", "0.3"});
    ASSERT_TRUE(simulador.waitForReadyRead(5000));

    QProcess estacao;
    estacao.start(programa, {"run", "--database", banco.url(), "--unattended", "--stop-after", "6",
                             "--time-limit", "120"});
    QString saida;
    bool reiniciado = false;
    QElapsedTimer relogio;
    relogio.start();
    // The 150000 ms limit ends the loop even if the station never exits by itself.
    while (estacao.state() != QProcess::NotRunning && relogio.elapsed() < 150000) {
        // A timeout here is normal, so the result is ignored. Only whole lines are taken, so a
        // marker cut in half is not missed by the count.
        estacao.waitForReadyRead(50);
        while (estacao.canReadLine()) saida += QString::fromUtf8(estacao.readLine());
        // With two sides seen of the six requested, up to four remain to be recorded after the
        // restart. The flag keeps it to one restart.
        if (!reiniciado && saida.count("gravado: ") >= 2) {
            reiniciado = true;
            QProcess reinicio;
            reinicio.start(QString(PESAGEM_SCRIPTS_DIR) + "/pg-server.sh", {"restart", pasta});
            ASSERT_TRUE(reinicio.waitForFinished(60000));
            ASSERT_EQ(reinicio.exitCode(), 0) << reinicio.readAllStandardError().toStdString();
        }
    }
    estacao.waitForFinished(5000);
    // Picks up what arrived after the last pass of the loop, including a final line without a
    // newline.
    saida += QString::fromUtf8(estacao.readAllStandardOutput());
    const QString erros = QString::fromUtf8(estacao.readAllStandardError());
    simulador.kill();
    simulador.waitForFinished(5000);

    // Without a restart, the checks below would prove nothing about reconnecting.
    ASSERT_TRUE(reiniciado) << saida.toStdString();
    EXPECT_EQ(estacao.exitCode(), 0) << saida.toStdString() << erros.toStdString();
    EXPECT_EQ(saida.count("gravado: "), 6) << saida.toStdString();
    // Said once on the status line and logged as a change of the link, then the way back.
    EXPECT_EQ(saida.count("status: ERRO: Conexão com o banco de dados perdida"), 1)
        << saida.toStdString();
    // indexOf gives -1 when the text is absent, which must not become the start of the next
    // search.
    const int caiu = saida.indexOf("ligação: banco de dados desconectada");
    ASSERT_GE(caiu, 0) << saida.toStdString();
    // Searching from the loss onwards keeps an earlier connection message from counting as the
    // reconnection.
    EXPECT_GT(saida.indexOf("ligação: banco de dados conectada", caiu), caiu)
        << saida.toStdString();
    EXPECT_FALSE(erros.contains("Erro na Rotina de Pesagem")) << erros.toStdString();
    EXPECT_FALSE(erros.contains("Problemas ao registrar")) << erros.toStdString();

    db::TDatabase d("verificacao");
    banco.apontar(d);
    // Six lines printed do not prove six sides stored, so the rows are counted through a separate
    // connection.
    EXPECT_EQ(ladosGravados(d), 6);
    EXPECT_EQ(violacoesIntegridade(d), QStringList());
}
