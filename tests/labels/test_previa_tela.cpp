// The weighing screen's label preview: the label of the last side weighed here, drawn as
// pesagem-abate etiqueta previa draws it, printed nowhere and stamped on nothing; where there is
// no side or no label, the button says why.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "apoio_impressora.h"
#include "dialogo_previa_etiqueta.h"
#include "erros.h"
#include "programa_teste.h"
#include "tela_teste.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;

namespace {

// Keeps what the preview dialog showed when the screen handed it over.
class InterfacePrevia : public teste::InterfaceGravada {
public:
    QImage imagem;
    QString naoDesenhados;
    QSize fechar;      // the close button's size as drawn
    QImage aparencia;  // the dialog as drawn
    void formulario(QDialog& janela, const QString& texto) override {
        InterfaceGravada::formulario(janela, texto);
        aparencia = janela.grab().toImage();
        if (auto* b = janela.findChild<QPushButton*>("btnFechar")) fechar = b->size();
        if (auto* l = janela.findChild<QLabel*>("imagemEtiqueta")) imagem = l->pixmap().toImage();
        if (auto* l = janela.findChild<QLabel*>("lblNaoDesenhados")) naoDesenhados = l->text();
    }
};

}  // namespace

class PreviaNaTela : public teste::TesteTela {
protected:
    void pesarNa(ControladorPesagemAbate& c, double kg) {
        c.btnIniciarPesagemClick();
        for (const auto& [peso, estavel] :
             {std::pair{0.0, true}, {kg, false}, {kg, true}, {0.0, true}})
            teste::entregar(c, teste::quadro(peso, estavel));
        c.btnIniciarPesagemClick();
    }
    QTemporaryDir pasta;
};
PESAGEM_AMBOS_BANCOS(PreviaNaTela);

// A side weighed through the screen; its preview is the picture pesagem-abate etiqueta previa
// makes of the same layout and side, while the printer got the label once, from the weighing.
TEST_P(PreviaNaTela, mostraAEtiquetaDoUltimoLadoComoAEtiquetaPrevia) {
    const QString impressora = pasta.filePath("impressora.prn");
    executar(
        "UPDATE parametros SET etq_abate_sem_rastreabilidade = 1, porta_impressao_etq_abate = "
        ":p",
        {{"p", impressora}});
    InterfacePrevia previa;
    TF_PesagemAbateNovo tela(nullptr, &previa);
    tela.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tela.btnPreviaEtiqueta()->isEnabled());
    EXPECT_TRUE(tela.btnPreviaEtiqueta()->toolTip().contains("Nenhum lado pesado"));

    ControladorPesagemAbate& c = tela.controlador();
    QSignalSpy gravados(&c, &ControladorPesagemAbate::ladoGravado);
    pesarNa(c, 251.3);
    ASSERT_EQ(gravados.size(), 1) << previa.caixas.value(0).texto.toStdString();
    const QList<QVariant> lado = gravados.first();
    const QByteArray impresso = teste::lerArquivo(impressora);
    ASSERT_TRUE(impresso.contains("^XA"));
    for (int i = 0; i < 50 && !tela.btnPreviaEtiqueta()->isEnabled(); ++i)
        QTest::qWait(20);  // the screen's next refresh
    ASSERT_TRUE(tela.btnPreviaEtiqueta()->isEnabled())
        << tela.btnPreviaEtiqueta()->toolTip().toStdString();
    const QVariant usado = valor("SELECT data_utilizacao FROM layout_exp WHERE id_layout_exp = 1");

    tela.btnPreviaEtiqueta()->click();
    ASSERT_EQ(previa.formularios.size(), 1) << previa.caixas.value(0).texto.toStdString();
    EXPECT_EQ(previa.formularios[0].titulo, "Prévia da Etiqueta");
    EXPECT_TRUE(previa.formularios[0].texto.contains(QString("Sequência %1 · Banda %2 · Layout 1")
                                                         .arg(lado[1].toLongLong())
                                                         .arg(lado[2].toString())))
        << previa.formularios[0].texto.toStdString();
    EXPECT_EQ(previa.naoDesenhados, "Todos os comandos da etiqueta foram desenhados.");
    // A close button a gloved finger hits, and a navy frame round the dialog, which no window
    // manager draws in a kiosk session.
    EXPECT_GE(previa.fechar.height(), 48);
    const QImage& a = previa.aparencia;
    ASSERT_FALSE(a.isNull());
    for (const QPoint p : {QPoint(1, a.height() / 2), QPoint(a.width() - 2, a.height() / 2),
                           QPoint(a.width() / 2, 1), QPoint(a.width() / 2, a.height() - 2)})
        EXPECT_EQ(a.pixelColor(p), QColor(0, 0, 128)) << p.x() << "," << p.y();

    ASSERT_FALSE(previa.imagem.isNull());
    EXPECT_EQ(teste::lerArquivo(impressora), impresso) << "the preview went to the printer";
    EXPECT_EQ(valor("SELECT data_utilizacao FROM layout_exp WHERE id_layout_exp = 1"), usado);

    const QString png = pasta.filePath("previa.png");
    const teste::Execucao e = teste::executarPrograma(
        {"etiqueta", "previa", "--database", banco->url(), "--layout", "1", "--kill-sequence",
         QString::number(lado[1].toLongLong()), "--side", lado[2].toString(), "--date",
         c.dataAbate().toString("yyyy-MM-dd"), "--png", png});
    ASSERT_EQ(e.codigo, 0) << teste::relato(e);
    const QImage doPrograma(png);
    ASSERT_FALSE(doPrograma.isNull());
    const int diferentes = teste::pixelsDiferentes(previa.imagem, doPrograma);
    EXPECT_EQ(diferentes, 0) << "the program's picture is " << png.toStdString();
}

// No side weighed since the screen opened, a reversed side, a station without labels or without
// a layout: the button stays off and says why.
TEST_P(PreviaNaTela, semLadoOuSemEtiquetaDizPorque) {
    const struct {
        const char* parametros;
        bool estornar;
        const char* diz;
    } casos[] = {
        {"etq_abate_sem_rastreabilidade = 1", true, "Nenhum lado pesado"},
        {"etq_abate_sem_rastreabilidade = 0, local_imp_etq_rastreabilidade = 0", false,
         "não imprime etiqueta"},
        {"etq_abate_sem_rastreabilidade = 1, id_layout_etq_abate = NULL", false,
         "Nenhum layout de etiqueta"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.parametros);
        executar(QString("UPDATE parametros SET porta_impressao_etq_abate = :p, %1")
                     .arg(caso.parametros),
                 {{"p", pasta.filePath("impressora.prn")}});
        auto& c = abrir();
        EXPECT_TRUE(c.semPreviaEtiqueta().contains("Nenhum lado pesado"));
        QSignalSpy gravados(&c, &ControladorPesagemAbate::ladoGravado);
        pesarNa(c, 240.0);
        ASSERT_EQ(gravados.size(), 1) << ui.caixas.value(0).texto.toStdString();
        if (caso.estornar) {
            EXPECT_EQ(c.semPreviaEtiqueta(), "");
            c.btnEstornarClick();
        }
        EXPECT_TRUE(c.semPreviaEtiqueta().contains(caso.diz))
            << c.semPreviaEtiqueta().toStdString();
        EXPECT_THROW(c.previaEtiquetaUltimoLado(), Erro);
        tela.reset();
        ui.caixas.clear();
    }
}
