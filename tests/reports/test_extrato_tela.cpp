// The statement from the weighing screen: the toolbar's button writes the followed lot's to the
// settings' folder without asking, and an unattended station writes a lot's as its last side is
// recorded, not before.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include "dados_relatorio.h"
#include "tela_teste.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;
using teste::TesteTela;

namespace {
QString textoPdf(const QString& arquivo) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", arquivo, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Sets an environment variable for one test.
struct Variavel {
    QByteArray nome;
    Variavel(const char* n, const QByteArray& valor) : nome(n) { qputenv(n, valor); }
    ~Variavel() { qunsetenv(nome.constData()); }
};
}  // namespace

// A demo day of two animals whose first lot's pens hold just its animals, so that weighing its
// sides completes it.
class ExtratoTela : public TesteTela {
protected:
    void SetUp() override {
        animais = 2;
        TesteTela::SetUp();
        lote = valor("SELECT MIN(id_lote_abate) FROM registro_abate").toDouble();
        const QVariant n =
            valor("SELECT COUNT(*) FROM registro_abate WHERE id_lote_abate = :l", {{"l", lote}});
        executar("DELETE FROM lote_abate_curral WHERE id_lote_abate = :l", {{"l", lote}});
        inserir("lote_abate_curral", {{"id_lote_abate_curral", 9000},
                                      {"id_lote_abate", lote},
                                      {"curral", "C1"},
                                      {"quantidade", n}});
        numeroLote =
            valor("SELECT numero_lote FROM lote_abate WHERE id_lote_abate = :l", {{"l", lote}})
                .toString();
    }
    QString arquivoEsperado() const {
        return pasta.filePath(
            QString("extrato-%1-lote-%2.pdf")
                .arg(dataHoraServidor().date().toString(Qt::ISODate), numeroLote));
    }
    QTemporaryDir pasta;
    double lote = 0;
    QString numeroLote;
};
PESAGEM_AMBOS_BANCOS(ExtratoTela);

TEST_P(ExtratoTela, botaoGravaOExtratoDoLoteNaPastaDaConfiguracao) {
    const Variavel v("PESAGEM_REPORTS_FOLDER", pasta.path().toLocal8Bit());
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto& c = tela.controlador();
    c.btnIniciarPesagemClick();
    ui.caixas.clear();
    teste::entregar(c, teste::quadro(0, true));
    teste::entregar(c, teste::quadro(251, true));
    const double gravado = valor("SELECT MAX(peso1) FROM carcaca_pesagem").toDouble();
    ASSERT_GT(gravado, 0);
    auto* botao = tela.findChild<QToolButton*>("btnExtratoLote");
    ASSERT_NE(botao, nullptr);
    EXPECT_LT(tela.btnPreviaEtiqueta()->x(), botao->x());
    EXPECT_LT(botao->x(), tela.B_Sair->x());
    botao->click();
    ASSERT_TRUE(QFile::exists(arquivoEsperado()))
        << QDir(pasta.path()).entryList().join(' ').toStdString();
    const QString t = textoPdf(arquivoEsperado());
    EXPECT_TRUE(t.contains("Extrato do lote " + numeroLote)) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::number(gravado, 'f', 1))) << t.toStdString();
    EXPECT_TRUE(t.contains("lote em pesagem"));
    ASSERT_FALSE(ui.caixas.isEmpty());
    EXPECT_TRUE(ui.caixas.last().texto.contains("gravado em"))
        << ui.caixas.last().texto.toStdString();
}

TEST_P(ExtratoTela, semOperadorGravaOExtratoQuandoOLoteCompleta) {
    const Variavel v("PESAGEM_REPORTS_FOLDER", pasta.path().toLocal8Bit());
    const Variavel s("PESAGEM_SEM_OPERADOR", "1");
    TF_PesagemAbateNovo tela(nullptr, &ui);
    auto& c = tela.controlador();
    tela.show();  // unattended, weighing starts once the screen shows
    for (int i = 0; i < 50 && !c.pesando(); ++i) QCoreApplication::processEvents();
    if (!c.pesando()) c.btnIniciarPesagemClick();
    ui.caixas.clear();
    teste::entregar(c, teste::quadro(0, true));
    // The statement is there exactly from the side that completes the lot on.
    bool completou = false;
    for (int i = 0; i < 2 * animais && !completou; ++i) {
        EXPECT_FALSE(QFile::exists(arquivoEsperado())) << "written before the last side, " << i;
        teste::entregar(c, teste::quadro(120 + i, false));
        teste::entregar(c, teste::quadro(120 + i, true));
        teste::entregar(c, teste::quadro(0, true));
        completou = relatorios::loteCompleto(conexao(), lote);
    }
    ASSERT_TRUE(completou) << ui.caixas.size();
    ASSERT_TRUE(QFile::exists(arquivoEsperado()));
    const QString t = textoPdf(arquivoEsperado());
    // Every side weighed, none to weigh or reversed: the counts under their labels.
    EXPECT_TRUE(
        QRegularExpression("Lados pesados\\s+Lados a pesar\\s+Lados estornados.*\n\\s*4\\s+0\\s+0")
            .match(t)
            .hasMatch())
        << t.toStdString();
}
