// The weighing screen's widgets show what the controller holds (offscreen).
#include <gtest/gtest.h>

#include <QToolButton>

#include "tela_teste.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;
using teste::quadro;
using teste::TesteTela;

class Visao : public TesteTela {};
PESAGEM_AMBOS_BANCOS(Visao);

TEST_P(Visao, mostraAsListasOCabecalhoEOsResumos) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto& c = tela.controlador();
    EXPECT_EQ(tela.windowTitle(), "Pesagem Abate");
    EXPECT_EQ(tela.btnIniciarPesagem->text(), "&Iniciar Pesagem");
    EXPECT_EQ(tela.grdClassificadas->model()->rowCount(), c.Q_ProxRegistroAbate.RecordCount());
    EXPECT_GT(tela.grdClassificadas->model()->rowCount(), 0);
    EXPECT_EQ(tela.grdClassificadas->model()->headerData(1, Qt::Horizontal).toString(), "Sequência");
    EXPECT_EQ(tela.findChild<QLabel*>("ANDAMENTO_LOTE")->text(), QString("1 / %1").arg(animais));
    // The toolbar in tag order: start panel first, then reversal, separator and exit.
    EXPECT_EQ(tela.pnlIniciar->x(), 0);
    EXPECT_LT(tela.btnEstornar->x(), tela.B_Sair->x());

    c.btnIniciarPesagemClick();
    ui.caixas.clear();
    c.despacharStringBalanca(quadro(0, true));
    c.despacharStringBalanca(quadro(250, true));
    EXPECT_EQ(tela.btnIniciarPesagem->text(), "&Parar Pesagem");
    ASSERT_EQ(tela.grdPrincipal->model()->rowCount(), 1);
    // The side just recorded is the green first row of the weighed grid, not of the waiting one.
    EXPECT_EQ(tela.grdPrincipal->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_FALSE(tela.grdClassificadas->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(tela.lblResumo->text().startsWith("Resumo do Lote "));
    EXPECT_EQ(tela.findChild<QTableView*>("pnlResumo")->model()->index(0, 1).data().toString(), "0.5");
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
    auto* modelo = tela.grdClassificadas->model();
    EXPECT_EQ(modelo->rowCount(), ConsultasPesagem::kLinhasListas);
    ASSERT_TRUE(modelo->canFetchMore({}));
    modelo->fetchMore({});
    QCoreApplication::processEvents();
    EXPECT_EQ(modelo->rowCount(), esperando);
    EXPECT_FALSE(modelo->canFetchMore({}));
    // The next side is still the first row.
    EXPECT_EQ(modelo->index(0, 1).data().toString(), "1");
}
