// The weighing screen's widgets show what the controller holds (offscreen).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "estado_ligacao.h"
#include "indicador_ligacoes.h"
#include "tela_teste.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;
using teste::entregar;
using teste::quadro;
using teste::esperar;
using teste::TesteTela;

class Visao : public TesteTela {};
PESAGEM_AMBOS_BANCOS(Visao);

TEST_P(Visao, mostraAsListasOCabecalhoEOsResumos) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto& c = tela.controlador();
    EXPECT_EQ(tela.windowTitle(), "Pesagem Abate");
    EXPECT_EQ(tela.btnIniciarPesagem()->text(), "&Iniciar Pesagem");
    EXPECT_EQ(tela.grdClassificadas()->model()->rowCount(),
              c.consultas().Q_ProxRegistroAbate.RecordCount());
    EXPECT_GT(tela.grdClassificadas()->model()->rowCount(), 0);
    EXPECT_EQ(tela.grdClassificadas()->model()->headerData(1, Qt::Horizontal).toString(),
              "Sequência");
    EXPECT_EQ(tela.findChild<QLabel*>("ANDAMENTO_LOTE")->text(), QString("1 / %1").arg(animais));
    // The toolbar in tag order: start panel first, then reversal, separator and exit.
    EXPECT_EQ(tela.pnlIniciar()->x(), 0);
    EXPECT_LT(tela.btnEstornar()->x(), tela.B_Sair->x());

    c.btnIniciarPesagemClick();
    ui.caixas.clear();
    entregar(c, quadro(0, true));
    entregar(c, quadro(250, true));
    EXPECT_EQ(tela.btnIniciarPesagem()->text(), "&Parar Pesagem");
    ASSERT_EQ(tela.grdPrincipal()->model()->rowCount(), 1);
    // The side just recorded is the green first row of the weighed grid, not of the waiting one.
    EXPECT_EQ(tela.grdPrincipal()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::green));
    EXPECT_FALSE(tela.grdClassificadas()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(tela.lblResumo()->text().startsWith("Resumo do Lote "));
    EXPECT_EQ(tela.findChild<QTableView*>("pnlResumo")->model()->index(0, 1).data().toString(), "0.5");
}

// Sair or Escape while weighing asks first: No keeps the station weighing, Yes closes it; with
// weighing stopped the screen closes at once, without a question.
TEST_P(Visao, sairDuranteAPesagemPerguntaAntes) {
    struct Caso {
        const char* como;
        bool pesando, resposta, fecha;
    };
    for (const Caso& caso : {Caso{"Escape", true, false, false}, Caso{"Sair", true, false, false},
                             Caso{"Escape", true, true, true}, Caso{"Sair", false, false, true}}) {
        SCOPED_TRACE(std::string(caso.como) + (caso.pesando ? " pesando" : " parada") +
                     (caso.resposta ? " sim" : " não"));
        ui.perguntas.clear();
        ui.respostaPerguntas = caso.resposta;
        TF_PesagemAbateNovo tela(nullptr, &ui);
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        auto& c = tela.controlador();
        if (caso.pesando) {
            c.btnIniciarPesagemClick();
            ui.caixas.clear();
            entregar(c, quadro(0, true));
        }
        if (QLatin1String(caso.como) == QLatin1String("Escape"))
            QTest::keyClick(&tela, Qt::Key_Escape);
        else
            tela.B_Sair->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.perguntas.size(), caso.pesando ? 1 : 0);
        EXPECT_EQ(tela.isVisible(), !caso.fecha);
        if (caso.fecha) continue;
        // Still weighing: the next carcass is recorded.
        EXPECT_TRUE(c.pesando());
        QSignalSpy gravados(&c, &ControladorPesagemAbate::ladoGravado);
        entregar(c, quadro(250, false));
        entregar(c, quadro(250, true));
        EXPECT_EQ(gravados.size(), 1);
        c.btnIniciarPesagemClick();
    }
}

// What one link's panel says in each situation: the headline read at a distance, the time since
// for a link in trouble, and where and why on the line below.
TEST(IndicadorLigacoes, cadaSituacaoComSeuTextoECor) {
    using S = EstadoLigacao::Situacao;
    const struct {
        S situacao;
        const char* motivo;
        int segundos;
        const char* titulo;
        QColor cor;
    } casos[] = {
        {S::Parada, "127.0.0.1:4001", 30, "BALANÇA: PARADA", QColor(96, 96, 96)},
        {S::Conectada, "127.0.0.1:4001", 30, "BALANÇA: CONECTADA", QColor(0, 128, 0)},
        {S::SemDados, "/dev/ttyUSB0", 12, "BALANÇA: SEM DADOS há 12 s", QColor(200, 120, 0)},
        {S::Desconectada, "127.0.0.1:4001: Connection refused", 75,
         "BALANÇA: DESCONECTADA há 1 min 15 s", QColor(200, 0, 0)},
        {S::Desconectada, "x", 7322, "BALANÇA: DESCONECTADA há 2 h 02 min", QColor(200, 0, 0)},
        {S::Aguardando, "0 pendente(s)", 30, "BALANÇA: AGUARDANDO RESPOSTA", QColor(40, 90, 160)},
    };
    for (const auto& c : casos) {
        EstadoLigacao e("balança");
        if (c.situacao != S::Parada) e.definir(S::Parada, {});
        e.definir(c.situacao, c.motivo);
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(IndicadorLigacoes::titulo("BALANÇA", e, e.desde().addSecs(c.segundos)), c.titulo);
        EXPECT_EQ(IndicadorLigacoes::detalhe(e), c.motivo);
        EXPECT_EQ(IndicadorLigacoes::cor(e), c.cor);
    }
}

// The screen shows both links from the start; starting on a scale nobody serves turns the scale's
// panel red with its address, and shows no box beyond the warnings of the opening.
TEST_P(Visao, indicadorMostraAsDuasLigacoes) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto* balanca = tela.findChild<QLabel*>("lblLigacaoBalanca");
    auto* banco = tela.findChild<QLabel*>("lblLigacaoBanco");
    ASSERT_TRUE(balanca && banco);
    EXPECT_TRUE(balanca->text().contains("BALANÇA: PARADA")) << balanca->text().toStdString();
    auto& c = tela.controlador();
    ASSERT_TRUE(esperar(
        [&] { return c.vigiaBanco().estado.situacao() == EstadoLigacao::Situacao::Conectada; }));
    EXPECT_TRUE(banco->text().contains("BANCO DE DADOS: CONECTADA")) << banco->text().toStdString();
    c.btnIniciarPesagemClick();  // the demo scale's port 9, where nothing listens
    ASSERT_TRUE(esperar([&] { return balanca->text().contains("DESCONECTADA"); }));
    auto* onde = tela.findChild<QLabel*>("lblLigacaoBalancaMotivo");
    ASSERT_TRUE(onde);
    EXPECT_TRUE(onde->text().startsWith("127.0.0.1:9")) << onde->text().toStdString();
    EXPECT_EQ(balanca->palette().color(QPalette::Window), QColor(200, 0, 0));
}

class VisaoDiaLongo : public TesteTela {
protected:
    VisaoDiaLongo() { animais = 40; }
};
PESAGEM_AMBOS_BANCOS(VisaoDiaLongo);

TEST_P(VisaoDiaLongo, listaTrazMaisLinhasAoRolarAteOFim) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    const int esperando =
        2 * animais - 2 * valor("SELECT COUNT(*) FROM registro_abate WHERE classificado_dif = 1").toInt();
    ASSERT_GT(esperando, ConsultasPesagem::kLinhasListas);
    auto* modelo = tela.grdClassificadas()->model();
    EXPECT_EQ(modelo->rowCount(), ConsultasPesagem::kLinhasListas);
    ASSERT_TRUE(modelo->canFetchMore({}));
    modelo->fetchMore({});
    QCoreApplication::processEvents();
    EXPECT_EQ(modelo->rowCount(), esperando);
    EXPECT_FALSE(modelo->canFetchMore({}));
    // The next side is still the first row.
    EXPECT_EQ(modelo->index(0, 1).data().toString(), "1");
}
