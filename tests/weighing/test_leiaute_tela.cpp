// The weighing screen laid out on the displays of the line (offscreen), with a demo day after a
// few sides: no widget of the toolbar, the lot header, the lists and the summary panels is
// smaller than its content needs, and the live weight is the largest thing on the screen.
#include <QtCore/qtestsupport_core.h>
#include <QtGui/qtestsupport_gui.h>
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "tela_teste.h"
#include "visao_pesagem_abate.h"

using namespace pesagem;
using teste::TesteTela;

namespace {

// Contrast ratio of two colours as accessibility guidelines measure it (1 to 21).
double contraste(const QColor& a, const QColor& b) {
    auto luminancia = [](const QColor& c) {
        auto canal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class LeiauteTela : public TesteTela {
protected:
    LeiauteTela() { animais = 40; }

    // Lays the screen out at the size of a display's window area.
    static void dispor(QWidget& tela, const QSize& tamanho) {
        tela.setWindowState(Qt::WindowNoState);
        tela.resize(tamanho);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Columns never narrower than their caption or their widest loaded cell.
    static void conferirColunas(const QTableView* g) {
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const int celulas = static_cast<const QAbstractItemView*>(g)->sizeHintForColumn(c);
            const int precisa = std::max(g->horizontalHeader()->sectionSizeHint(c), celulas);
            EXPECT_GE(g->columnWidth(c), precisa)
                << g->objectName().toStdString() << " coluna "
                << g->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
    }

    static void conferirRotulo(const QLabel* l) {
        if (!l->isVisible() || l->wordWrap()) return;
        // The weight's digits fit any room they get; they only need their smallest size.
        const QSize precisa =
            qobject_cast<const MostradorPeso*>(l) ? l->minimumSizeHint() : l->sizeHint();
        EXPECT_GE(l->width(), precisa.width())
            << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
        EXPECT_GE(l->height(), precisa.height()) << l->objectName().toStdString();
    }

    // Every control of the screen whole at the window's current size.
    static void conferirTudoVisivel(TF_PesagemAbateNovo& tela) {
        // Toolbar: every control as wide as its text, side by side inside the bar.
        int direita = 0;
        for (QWidget* w : {static_cast<QWidget*>(tela.btnIniciarPesagem()),
                           static_cast<QWidget*>(tela.btnEstornar()),
                           static_cast<QWidget*>(tela.btnPreviaEtiqueta()),
                           static_cast<QWidget*>(tela.B_Sair)}) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->fontMetrics().height()) << w->objectName().toStdString();
            const QRect r(w->mapTo(tela.ToolBar1, QPoint(0, 0)), w->size());
            EXPECT_GE(r.left(), direita) << w->objectName().toStdString();
            direita = r.right();
        }
        EXPECT_LE(direita, tela.ToolBar1->width());

        // Lot header, status, weight, tare and the next side.
        for (QLabel* l : tela.findChildren<QLabel*>()) conferirRotulo(l);
        EXPECT_GE(tela.lblMensagem()->height(),
                  tela.lblMensagem()->heightForWidth(tela.lblMensagem()->width()));

        // Lists: columns whole; the lists scroll through their rows.
        for (QTableView* g : {static_cast<QTableView*>(tela.grdClassificadas()),
                              static_cast<QTableView*>(tela.grdPrincipal())})
            conferirColunas(g);

        // Summary panels: every column and every row in view, nothing scrolled away.
        auto* rolagem = tela.findChild<QScrollArea*>("rolagemResumos");
        ASSERT_NE(rolagem, nullptr);
        EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(rolagem->horizontalScrollBar()->isVisible());
        EXPECT_EQ(rolagem->verticalScrollBar()->maximum(), 0);
        int paineis = 0;
        for (auto* g : tela.findChildren<GradeConsulta*>()) {
            if (g == tela.grdClassificadas() || g == tela.grdPrincipal() || !g->isVisible())
                continue;
            ++paineis;
            conferirColunas(g);
            EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width())
                << g->objectName().toStdString();
            EXPECT_LE(g->verticalHeader()->length(), g->viewport()->height())
                << g->objectName().toStdString();
            EXPECT_GT(g->model()->rowCount(), 0) << g->objectName().toStdString();
            // Inside the window: nothing cut at its right edge.
            EXPECT_LE(g->mapTo(&tela, QPoint(g->width(), 0)).x(), tela.width())
                << g->objectName().toStdString();
        }
        EXPECT_EQ(paineis,
                  7);  // the demo shows all five breakdowns, the lot's and the day's totals

        // Read from a distance: the live weight's digits are the largest text on the screen.
        const int peso = tela.lblPesoLiquido()->alturaDigitos();
        for (QWidget* w : tela.findChildren<QWidget*>())
            if (w != tela.lblPesoLiquido() && w->isVisible()) {
                EXPECT_LT(QFontMetrics(w->font()).height(), peso) << w->objectName().toStdString();
            }
        EXPECT_GE(tela.lblPesoLiquido()->width(),
                  QFontMetrics(tela.lblPesoLiquido()->font()).horizontalAdvance("-0000.0"));
    }
};
PESAGEM_AMBOS_BANCOS(LeiauteTela);

}  // namespace

TEST_P(LeiauteTela, nadaMenorQueSeuConteudoNasTelasDaLinha) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto& c = tela.controlador();
    c.btnIniciarPesagemClick();
    teste::entregar(c, teste::quadro(0, true));
    for (double kg : {251.5, 247.0, 262.5, 258.0}) {
        teste::entregar(c, teste::quadro(kg, true));
        teste::entregar(c, teste::quadro(0, true));
    }
    ASSERT_EQ(tela.grdPrincipal()->model()->rowCount(), 4);

    // The smallest display the line uses still holds the whole screen.
    EXPECT_LE(tela.minimumSizeHint().width(), 1280);
    EXPECT_LE(tela.minimumSizeHint().height(), 720 - 30);  // less the window's title bar

    // Windows with a title bar (30 pixels) and full screens with none.
    const QSize tamanhos[] = {
        {1280, 720 - 30}, {1280, 720}, {1366, 768 - 30}, {1920, 1080 - 30}, {1920, 1080}};
    for (int idioma : {1, 2, 3}) {
        modulo->siLangDispatcher_Main.setActiveLanguage(idioma);
        for (const QSize tamanho : tamanhos) {
            SCOPED_TRACE(QString("%1x%2 idioma %3")
                             .arg(tamanho.width())
                             .arg(tamanho.height())
                             .arg(idioma)
                             .toStdString());
            dispor(tela, tamanho);
            ASSERT_EQ(tela.size(), tamanho);
            conferirTudoVisivel(tela);
        }
    }
    modulo->siLangDispatcher_Main.setActiveLanguage(1);
}

// The action buttons are for gloved hands: tall, with captions larger than the screen's text,
// in their order, whatever the display.
TEST_P(LeiauteTela, botoesDeAcaoGrandes) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    for (const QSize tamanho : {QSize(1280, 720 - 30), QSize(1920, 1080)}) {
        SCOPED_TRACE(QString("%1x%2").arg(tamanho.width()).arg(tamanho.height()).toStdString());
        dispor(tela, tamanho);
        const QList<QToolButton*> botoes = {tela.btnIniciarPesagem(), tela.btnEstornar(),
                                            tela.btnPreviaEtiqueta(), tela.B_Sair};
        const QStringList legendas = {"&Iniciar Pesagem", "&Estornar", "Prévia da E&tiqueta",
                                      "&Sair"};
        const int texto = QFontInfo(tela.Conteudo->font()).pixelSize();
        int direita = -1;
        for (int i = 0; i < botoes.size(); ++i) {
            QToolButton* b = botoes[i];
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_EQ(b->text(), legendas[i]);
            EXPECT_GE(b->height(), 48);
            EXPECT_GE(QFontInfo(b->font()).pixelSize(), texto * 4 / 3);
            const QRect r(b->mapTo(tela.ToolBar1, QPoint(0, 0)), b->size());
            EXPECT_GT(r.left(), direita);
            EXPECT_GE(r.top(), 0);
            EXPECT_LE(r.bottom(), tela.ToolBar1->height() - 1);  // the bar is as tall as they are
            direita = r.right();
        }
    }
}

// On a full-HD display the text grows with it, the lists and summaries as much as the rest:
// they are read from the same distance as on the smaller displays.
TEST_P(LeiauteTela, textoCresceComATela) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto alturas = [&] {
        QMap<QString, int> a;
        for (QWidget* w :
             {static_cast<QWidget*>(tela.grdClassificadas()),
              static_cast<QWidget*>(tela.grdPrincipal()),
              static_cast<QWidget*>(tela.grdResumoDia()), static_cast<QWidget*>(tela.lblResumo()),
              static_cast<QWidget*>(tela.lblProximaCarcaca()),
              static_cast<QWidget*>(tela.btnEstornar())})
            a[w->objectName()] = QFontMetrics(w->font()).height();
        for (auto* g : tela.findChildren<GradeConsulta*>())
            a[g->objectName()] = QFontMetrics(g->font()).height();
        return a;
    };
    dispor(tela, QSize(1366, 768 - 30));
    const QMap<QString, int> menor = alturas();
    dispor(tela, QSize(1920, 1080));
    const QMap<QString, int> maior = alturas();
    for (auto it = menor.begin(); it != menor.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_GE(maior[it.key()], it.value() * 13 / 10);
    }
    // The lists' rows at full HD: 20 pixels and more, where 1366x768 has about 15.
    EXPECT_GE(maior["grdPrincipal"], 20);
    EXPECT_GE(maior["grdClassificadas"], 20);
    // Back to the smaller display, the text is as it was drawn.
    dispor(tela, QSize(1366, 768 - 30));
    EXPECT_EQ(alturas(), menor);
}

// The status line tells its states apart by colour; the start panel is green while stopped and
// red while weighing; the weight turns grey when weighing stops.
TEST_P(LeiauteTela, coresDoStatusDoPainelEDoPeso) {
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    auto& c = tela.controlador();
    auto fundoStatus = [&] { return tela.lblMensagem()->palette().color(QPalette::Window); };
    auto textoStatus = [&] { return tela.lblMensagem()->palette().color(QPalette::WindowText); };
    auto corPeso = [&] { return tela.lblPesoLiquido()->palette().color(QPalette::WindowText); };
    auto painel = [&] { return tela.pnlIniciar()->grab().toImage().pixelColor(2, 2); };
    EXPECT_GT(painel().green(), 100);
    EXPECT_LT(painel().red(), 50);

    c.btnIniciarPesagemClick();
    EXPECT_GT(painel().red(), 150);
    EXPECT_LT(painel().green(), 50);
    QMap<EstadoStatus, QColor> fundos, textos;
    auto guardar = [&] {
        fundos[tela.estadoStatus()] = fundoStatus();
        textos[tela.estadoStatus()] = textoStatus();
    };
    teste::entregar(c, teste::quadro(0, true));
    EXPECT_EQ(tela.estadoStatus(), EstadoStatus::Aguardando);
    guardar();
    EXPECT_EQ(textoStatus(), QColor(255, 221, 0));  // yellow
    EXPECT_EQ(corPeso(), QColor(255, 221, 0));
    teste::entregar(c, teste::quadro(250, false));
    EXPECT_EQ(tela.estadoStatus(), EstadoStatus::Estabilizando);
    guardar();
    EXPECT_EQ(corPeso(), QColor(255, 40, 40));  // red: not stable
    // The confirming colour shows while the confirmation reads the side it records on.
    auto confirmando = QObject::connect(&c, &ControladorPesagemAbate::estadoMudou, [&] {
        if (c.fase() == Fase::Confirmando && tela.estadoStatus() == EstadoStatus::Confirmando)
            guardar();
    });
    teste::entregar(c, teste::quadro(250, true));
    QObject::disconnect(confirmando);
    EXPECT_TRUE(fundos.contains(EstadoStatus::Confirmando));
    EXPECT_EQ(tela.estadoStatus(), EstadoStatus::Confirmado);
    guardar();
    c.exibirMensagem(true, "Classificação não encontrada!");
    EXPECT_EQ(tela.estadoStatus(), EstadoStatus::Erro);
    guardar();
    EXPECT_EQ(textoStatus(), QColor(200, 0, 0));  // red
    EXPECT_EQ(QSet<QRgb>({fundos[EstadoStatus::Aguardando].rgb(),
                          fundos[EstadoStatus::Estabilizando].rgb(),
                          fundos[EstadoStatus::Confirmando].rgb(),
                          fundos[EstadoStatus::Confirmado].rgb(), fundos[EstadoStatus::Erro].rgb()})
                  .size(),
              5);
    for (auto it = fundos.begin(); it != fundos.end(); ++it) {
        if (it.key() != EstadoStatus::Erro) {
            EXPECT_EQ(textos[it.key()], QColor(255, 221, 0));
        }
        EXPECT_GE(contraste(textos[it.key()], it.value()), 4.5) << int(it.key());
    }

    c.btnIniciarPesagemClick();  // stop
    EXPECT_EQ(corPeso(), QColor(85, 85, 85));
    EXPECT_GT(painel().green(), 100);
}

// Under an X server with no window manager, as in a kiosk session, nobody maximises the window:
// it covers the screen's available area by itself. CTest runs this case under xvfb-run too; on
// the offscreen platform, which maximises by itself, there is nothing to see.
TEST_P(LeiauteTela, janelaCobreATelaSemGerenciadorDeJanelas) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    TF_PesagemAbateNovo tela(nullptr, &ui);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.windowHandle()));
    const QRect area = tela.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.frameGeometry() == area; }, 3000));
    EXPECT_EQ(tela.frameGeometry(), area);
    EXPECT_EQ(tela.geometry(), area);  // no frame: no window manager drew one
    // The summary row fits that area: no sideways scroll bar.
    EXPECT_EQ(tela.findChild<QScrollArea*>("rolagemResumos")->horizontalScrollBar()->maximum(), 0);
}
