// The weighing screen in each interface language: every text it shows (captions, column
// headers, buttons and their hints, status line, next side, lot summary) is a text of that
// language's catalogue, never the code's Portuguese left untranslated; so are the standard
// buttons of the boxes it opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include "catalogo_traducao.h"
#include "idioma.h"
#include "tela_teste.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;
using teste::CatalogoTraducao;
using teste::entregar;
using teste::quadro;
using teste::TesteTela;

namespace {

// Labels that show data (names, numbers, dates, a link's address and error), not texts of the
// program.
const QSet<QString> kRotulosDeDados = {"PECUARISTA",
                                       "ID_ORDEM_COMPRA_GADO",
                                       "DATA_ABATE",
                                       "LOTE",
                                       "ANDAMENTO_LOTE",
                                       "lblPesoLiquido",
                                       "lblTara",
                                       "lblLigacaoBalancaMotivo",
                                       "lblLigacaoBancoMotivo",
                                       "lblLigacaoRastreabilidadeMotivo",
                                       "lblLigacaoImpressoraMotivo"};

struct TextoVisivel {
    QString onde, texto;
};

// What an operator reads on the screen, apart from the data in grid cells and data labels.
QList<TextoVisivel> textosVisiveis(TF_PesagemAbateNovo& tela) {
    QList<TextoVisivel> textos{{"título", tela.windowTitle()}};
    for (QLabel* l : tela.findChildren<QLabel*>())
        if (l->isVisibleTo(&tela) && !l->text().isEmpty() &&
            !kRotulosDeDados.contains(l->objectName()))
            textos.append(
                {"rótulo " + l->objectName(), QString(l->text()).replace(QChar::Nbsp, ' ')});
    for (QAbstractButton* b : tela.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&tela)) continue;
        if (!b->text().isEmpty()) textos.append({"botão " + b->objectName(), b->text()});
        if (!b->toolTip().isEmpty()) textos.append({"dica " + b->objectName(), b->toolTip()});
    }
    for (QAction* a : tela.actions()) textos.append({"menu " + a->objectName(), a->text()});
    for (QTableView* g : tela.findChildren<QTableView*>()) {
        if (!g->isVisibleTo(&tela)) continue;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                textos.append({"coluna de " + g->objectName(),
                               g->model()->headerData(c, Qt::Horizontal).toString()});
    }
    return textos;
}

class Idiomas : public TesteTela {};
PESAGEM_AMBOS_BANCOS(Idiomas);

}  // namespace

TEST_P(Idiomas, nenhumTextoDaTelaFicaSemTraducao) {
    const CatalogoTraducao portugues("pt_BR");
    ASSERT_TRUE(portugues.carregado());
    for (int idioma : {1, 2, 3}) {
        SCOPED_TRACE(codigoIdioma(idioma).toStdString());
        const CatalogoTraducao catalogo(codigoIdioma(idioma));
        ASSERT_TRUE(catalogo.carregado());
        EXPECT_TRUE(catalogo.faltando.isEmpty()) << catalogo.faltando.join(" | ").toStdString();
        modulo->siLangDispatcher_Main.setActiveLanguage(idioma);

        TF_PesagemAbateNovo tela(nullptr, &ui);
        tela.show();
        auto& c = tela.controlador();
        c.btnIniciarPesagemClick();
        entregar(c, quadro(0, true));
        entregar(c, quadro(250, true));  // a side recorded: status and summaries
        ASSERT_EQ(tela.grdPrincipal()->model()->rowCount(), idioma);  // one more each language

        const QList<TextoVisivel> textos = textosVisiveis(tela);
        for (const char* nome : {"lblMensagem", "lblProximaCarcaca", "lblResumo"})
            EXPECT_TRUE(std::any_of(textos.begin(), textos.end(),
                                    [&](const TextoVisivel& t) { return t.onde.endsWith(nome); }))
                << nome << " não foi visto";
        for (const TextoVisivel& t : textos) {
            EXPECT_TRUE(catalogo.contem(t.texto))
                << t.onde.toStdString() << ": \"" << t.texto.toStdString() << "\"";
            // A Portuguese text shown where the language has a text of its own.
            if (idioma != 1 && portugues.textos.contains(t.texto)) {
                EXPECT_TRUE(catalogo.textos.contains(t.texto)) << t.texto.toStdString();
            }
        }

        // The standard buttons of the boxes the screen asks and warns with.
        QMessageBox caixa(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No, &tela);
        QMessageBox aviso(QMessageBox::Warning, "", "", QMessageBox::Ok, &tela);
        for (QAbstractButton* b : {caixa.button(QMessageBox::Yes), caixa.button(QMessageBox::No),
                                   aviso.button(QMessageBox::Ok)})
            EXPECT_TRUE(catalogo.contem(b->text())) << b->text().toStdString();
        c.btnIniciarPesagemClick();
    }
    modulo->siLangDispatcher_Main.setActiveLanguage(1);
}

// A language chosen while the screen is open: the screen reads in it at once.
TEST_P(Idiomas, telaAbertaMudaDeIdiomaComODespachante) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    EXPECT_EQ(tela.btnIniciarPesagem()->text(), "&Iniciar Pesagem");
    modulo->siLangDispatcher_Main.setActiveLanguage(3);
    EXPECT_EQ(tela.windowTitle(), "Slaughter Weighing");
    EXPECT_EQ(tela.btnIniciarPesagem()->text(), "&Start Weighing");
    EXPECT_EQ(tela.B_Sair->text(), "E&xit");
    EXPECT_EQ(tela.grdClassificadas()->model()->headerData(1, Qt::Horizontal).toString(),
              "Sequence");
    EXPECT_TRUE(
        tela.lblProximaCarcaca()->text().replace(QChar::Nbsp, ' ').startsWith("Next: Lot "));
    modulo->siLangDispatcher_Main.setActiveLanguage(1);
    EXPECT_EQ(tela.btnIniciarPesagem()->text(), "&Iniciar Pesagem");
    EXPECT_EQ(tela.grdClassificadas()->model()->headerData(1, Qt::Horizontal).toString(),
              "Sequência");
}

// The boxes of the label rules read in the language too; language 1 keeps the texts as written.
TEST_P(Idiomas, avisosDasEtiquetasNoIdioma) {
    executar(
        "UPDATE parametros SET utiliza_etiquetas_simultaneas = 1, "
        "local_imp_etq_rastreabilidade = 1, modo_classificacao_final = 0");
    const QString aviso =
        "Atenção! Porta Impressora#1 não informada nos parâmetros da Estação de "
        "Trabalho " +
        nomeEstacao();
    const QMap<int, QPair<QString, QString>> esperados = {
        {1, {".:: Advertência ::.", aviso}},
        {2,
         {".:: Advertencia ::.",
          "¡Atención! Puerto Impresora#1 no informado en los parámetros de la Estación de "
          "Trabajo " +
              nomeEstacao()}},
        {3,
         {".:: Warning ::.",
          "Attention! Printer#1 Port not given in the parameters of Workstation " + nomeEstacao()}},
    };
    for (auto it = esperados.begin(); it != esperados.end(); ++it) {
        SCOPED_TRACE(it.key());
        modulo->siLangDispatcher_Main.setActiveLanguage(it.key());
        ui.caixas.clear();
        TF_PesagemAbateNovo tela(nullptr, &ui);
        tela.show();
        ASSERT_EQ(ui.caixas.size(), 1);
        EXPECT_EQ(ui.caixas[0].titulo, it.value().first);
        EXPECT_EQ(ui.caixas[0].texto, it.value().second);
    }
    modulo->siLangDispatcher_Main.setActiveLanguage(1);
}
