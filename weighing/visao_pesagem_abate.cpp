/*
 * Builds the slaughter weighing screen and repaints it from a controller that takes the operator's
 * commands and supplies the queries, messages and colours. Button clicks go to the controller; its
 * signals come back either to agendarEstado, which holds plain weight changes to the display's
 * refresh rate, or to atualizarListas, which reloads the grids and the header. The controller has
 * to exist before the layout is built, because grids and link indicators are bound to its queries
 * and states. The captions are filled in by retraduzir, and the first drawing of the state waits
 * for the first show event or an earlier signal.
 */
#include "visao_pesagem_abate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "conexao.h"
#include "dialogo_previa_etiqueta.h"
#include "funcoes.h"
#include "guarda.h"
#include "indicador_ligacoes.h"
#include "interface_usuario.h"

namespace pesagem {

namespace {
const QString kFmt = QStringLiteral("#######0.0");
// The column headings are marked with QT_TR_NOOP inside this class, so the models must look them
// up under this context. It has to stay equal to the class's qualified name, or the headings would
// no longer find their translations.
const char* const kContexto = "pesagem::TF_PesagemAbateNovo";
const QColor kMarinho(0, 0, 128);
const QColor kVerdeParado(0, 120, 0), kVermelhoPesando(200, 0, 0);
constexpr int kAlturaBotoes = 48;  // a gloved finger's width

void definirFonte(QWidget* w, int pontos, bool negrito) {
    QFont f = w->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

// The background role is painted on a plain child widget only when autoFillBackground is on, hence
// the call beside the palette. An invalid texto, the default, leaves the text colour as it was.
void pintar(QWidget* w, const QColor& fundo, const QColor& texto = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fundo);
    if (texto.isValid()) p.setColor(QPalette::WindowText, texto);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

// Text grows with the window beyond the 1366x738 the screen was drawn for, so that a larger
// display is read from as far; in steps of 5 %, so that a small resize keeps the fonts.
double escalaTexto(const QSize& janela) {
    // The tighter of the two directions decides. At 1920x1080 the ratios are 1.405 and 1.463;
    // 1.405 * 20 is 28.1, floored to 28, which gives 1.4. A window smaller than the drawn size
    // stays at 1.0, and 3840x2160, at 2.81, is held to 2.0.
    const double escala = std::min(janela.width() / 1366.0, janela.height() / 738.0);
    return std::clamp(std::floor(escala * 20) / 20, 1.0, 2.0);
}

// A widget's own font at its drawn size times the scale; the size it was drawn with is kept on
// the widget. Inherited fonts follow their parent; pixel-sized ones (the weight) size themselves.
void escalarFonte(QWidget* w, double escala) {
    // WA_SetFont is set on widgets that were given a font of their own. Setting one on the others
    // would cut them off from their parent's font. A pixel-sized font reports a point size of -1
    // and is skipped by the second test.
    if (!w->testAttribute(Qt::WA_SetFont) || w->font().pointSizeF() <= 0) return;
    if (!w->property("pontosDesenho").isValid())
        w->setProperty("pontosDesenho", w->font().pointSizeF());
    // The scale is applied to the stored size and not to the current one, so repeated resizes do
    // not add up: 14 points at 1.4 become 19.6, and back at 1.0 they are 14 again.
    QFont f = w->font();
    f.setPointSizeF(w->property("pontosDesenho").toDouble() * escala);
    w->setFont(f);
}

// Unattended mode needs exactly "1"; an unset variable or another value means that an operator is
// present. It selects the text interface, starts the weighing after the first show and writes a
// summary on closing.
bool semOperador() { return qEnvironmentVariable("PESAGEM_SEM_OPERADOR") == "1"; }

// The summary panels side by side, as tall as their rows need; on a display too narrow for all
// of them they scroll sideways together.
class FaixaResumos : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The height comes from the panels and not from the scroll area's own hint, because the
    // vertical scroll bar is switched off: a row cut off at the bottom could not be reached.
    QSize sizeHint() const override {
        return {QScrollArea::sizeHint().width(), alturaNecessaria()};
    }
    // The same height is given as the minimum, so the layout above takes space from the centre of
    // the screen before it cuts into the summary rows.
    QSize minimumSizeHint() const override {
        return {QScrollArea::minimumSizeHint().width(), alturaNecessaria()};
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) updateGeometry();  // the panels' rows changed
        return QScrollArea::event(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        updateGeometry();  // the sideways scroll bar may come or go
    }

private:
    // Height of the content plus the frame, and of the horizontal scroll bar when the panels'
    // least width exceeds the inner width. With panels needing 1500 pixels in a strip of 1354, the
    // bar's height is added; otherwise it would cover the last row. Before setWidget there is
    // nothing to measure and the result is 0.
    int alturaNecessaria() const {
        if (!widget()) return 0;
        int altura = widget()->sizeHint().height() + 2 * frameWidth();
        if (widget()->minimumSizeHint().width() > width() - 2 * frameWidth())
            altura += horizontalScrollBar()->sizeHint().height();
        return altura;
    }
};

// "WxH" of a picture of the screen, when one was asked for.
QSize tamanhoCaptura() {
    // An empty result is a QSize of -1 by -1, which is not valid, and that is how abrirNaTela
    // learns that no picture was asked for. "1366x738" splits into two parts and gives that size.
    const QStringList partes = qEnvironmentVariable("PESAGEM_CAPTURA_TAMANHO").split('x');
    if (qEnvironmentVariableIsEmpty("PESAGEM_CAPTURA") || partes.size() != 2) return {};
    return {partes[0].toInt(), partes[1].toInt()};
}
}  // namespace

TF_PesagemAbateNovo::TF_PesagemAbateNovo(QWidget* dono, InterfaceUsuario* ui)
    : TF_Single_Form5(dono) {
    setObjectName("F_PesagemAbateNovo");
    // Without an interface from the caller the form makes its own and owns it through uiPropria_.
    // One passed in stays the caller's and has to outlive the form, which goes on using it for its
    // dialogs.
    if (!ui) {
        uiPropria_ = semOperador() ? std::make_unique<InterfaceUsuarioTexto>()
                                   : std::make_unique<InterfaceUsuarioQt>(this);
        ui = uiPropria_.get();
    }
    ui_ = ui;
    // Made before the montar calls below, which bind their grids to its queries and hand the
    // addresses of its link states to the indicator strip.
    controlador_ =
        std::make_unique<ControladorPesagemAbate>(db::Sessao::padrao().database("Data_Base"), *ui);
    definirFonte(Conteudo, 10, false);
    auto* leiaute = new QVBoxLayout(Conteudo);
    leiaute->setContentsMargins(6, 4, 6, 6);
    leiaute->setSpacing(6);
    montarToolBar();
    leiaute->addWidget(
        new IndicadorLigacoes({{QT_TRANSLATE_NOOP("pesagem::IndicadorLigacoes", "BALANÇA"),
                                &controlador_->balanca().estado(), "Balanca"},
                               {QT_TRANSLATE_NOOP("pesagem::IndicadorLigacoes", "BANCO DE DADOS"),
                                &controlador_->vigiaBanco().estado, "Banco"},
                               {QT_TRANSLATE_NOOP("pesagem::IndicadorLigacoes", "IMPRESSORA"),
                                &controlador_->impressoras().estado, "Impressora", true},
                               {QT_TRANSLATE_NOOP("pesagem::IndicadorLigacoes", "RASTREABILIDADE"),
                                &controlador_->ecoTrace().estado, "Rastreabilidade", true}},
                              Conteudo));
    leiaute->addWidget(montarCabecalho());
    leiaute->addWidget(montarCentro(), 1);
    leiaute->addWidget(montarResumos());

    auto& c = *controlador_;
    connect(&c, &ControladorPesagemAbate::estadoMudou, this, &TF_PesagemAbateNovo::agendarEstado);
    // Single shot, as agendarEstado arms it anew for each delayed drawing.
    timerEstado_.setSingleShot(true);
    connect(&timerEstado_, &QTimer::timeout, this, &TF_PesagemAbateNovo::atualizarEstado);
    connect(&c, &ControladorPesagemAbate::listasReabertas, this,
            &TF_PesagemAbateNovo::atualizarListas);
    connect(&c, &ControladorPesagemAbate::fecharSolicitado, this, &QWidget::close);
    // Labels made by titulo() and the toolbar buttons have no text until this call.
    retraduzir();
    c.FormCreate();
    organizarToolBar(ToolBar1);
    // Comes after FormCreate and reads the panel arrangement from the controller, then puts the
    // panels into their row. Until then that row's layout is empty.
    aplicarPaineis();
    // Measured once the panels are in place, and before abrirNaTela, whose resize may enlarge the
    // fonts through resizeEvent.
    fixarTamanhoMinimo();
    abrirNaTela();
    if (semOperador()) prepararSemOperador();
}

TF_PesagemAbateNovo::~TF_PesagemAbateNovo() = default;

// The window's least size is that of the text as drawn: larger text on a larger display must not
// raise it, or the window could not go back to a smaller one.
void TF_PesagemAbateNovo::fixarTamanhoMinimo() {
    // By default a top-level layout imposes its own minimum on the window and would raise it as
    // the fonts grow. With that switched off, the value measured on the next line stays.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(minimumSizeHint());
}

// Maximised on the screen it opens on. Where no window manager maximises it (a kiosk session of
// the station alone) it still covers the screen's available area, having asked for it itself. A
// picture of the screen is taken at the size asked for.
void TF_PesagemAbateNovo::abrirNaTela() {
    // Returns before the maximised state is requested, since that would replace the size asked
    // for.
    if (const QSize captura = tamanhoCaptura(); captura.isValid()) {
        resize(captura);
        return;
    }
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (tela) setGeometry(tela->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_PesagemAbateNovo::montarToolBar() {
    pnlIniciar_ = new QFrame(ToolBar1);
    // The style sheet in atualizarEstado selects the frame and its button by this name. Under
    // another name the panel would lose its red and green.
    pnlIniciar_->setObjectName("pnlIniciar");
    pnlIniciar_->setProperty("tag", 0);
    btnIniciarPesagem_ = new QToolButton(pnlIniciar_);
    btnIniciarPesagem_->setObjectName("btnIniciarPesagem");
    btnIniciarPesagem_->setAutoRaise(true);
    btnIniciarPesagem_->setCursor(Qt::PointingHandCursor);
    btnIniciarPesagem_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* dentro = new QHBoxLayout(pnlIniciar_);
    dentro->setContentsMargins(0, 0, 0, 0);
    dentro->addWidget(btnIniciarPesagem_);
    // This button and the next are created without captions; retraduzir supplies them, so the
    // first build and a change of language take the same path.
    btnEstornar_ = novoBotaoToolBar("btnEstornar", {}, {}, 2);
    btnPreviaEtiqueta_ = novoBotaoToolBar("btnPreviaEtiqueta", {}, {}, 3);
    separador_ = new QFrame(ToolBar1);
    separador_->setObjectName("ToolButton1");
    separador_->setFrameShape(QFrame::VLine);
    separador_->setProperty("tag", 4);
    B_Sair->setProperty("tag", 5);
    // Gloved hands on the line: tall buttons with large captions.
    for (QToolButton* b : {btnIniciarPesagem_, btnEstornar_, btnPreviaEtiqueta_, B_Sair})
        definirFonte(b, 14, true);
    definirAlturaBotoes(kAlturaBotoes);
    connect(btnIniciarPesagem_, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { controlador_->btnIniciarPesagemClick(); }); });
    connect(btnEstornar_, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { controlador_->btnEstornarClick(); }); });
    connect(btnPreviaEtiqueta_, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { mostrarPreviaEtiqueta(); }); });
}

void TF_PesagemAbateNovo::mostrarPreviaEtiqueta() {
    // The preview is fetched once and feeds both the dialog and its summary, so the two describe
    // the same side. Both objects are local: formulario must be done with the dialog when it
    // returns, and the preview, declared first, outlives it.
    const PreviaLado previa = controlador_->previaEtiquetaUltimoLado();
    DialogoPreviaEtiqueta dialogo(previa, this);
    ui_->formulario(dialogo, DialogoPreviaEtiqueta::resumo(previa));
}

// The start panel is as wide as the wider of its two captions, so it does not jump.
void TF_PesagemAbateNovo::ajustarPainelIniciar() {
    // Measured with the button's present font, so it has to run again after a change of scale or
    // language. With captions of 150 and 140 pixels the panel is 178 wide; up to a text of 92
    // pixels the minimum of 120 applies.
    const QFontMetrics m(btnIniciarPesagem_->font());
    const int texto = std::max(m.horizontalAdvance(tr("&Iniciar Pesagem")),
                               m.horizontalAdvance(tr("&Parar Pesagem")));
    pnlIniciar_->setFixedSize(std::max(120, texto + 28), alturaBotoes());
}

// The toolbar's controls sized to their captions and the bar's height, then placed in order.
void TF_PesagemAbateNovo::ajustarToolBar() {
    // Has to follow a change of captions, fonts or button height, because the widths are computed
    // from them; retraduzir and aplicarEscala both end up here after making their changes.
    ajustarLarguraBotao(btnEstornar_);
    ajustarLarguraBotao(btnPreviaEtiqueta_);
    ajustarLarguraBotao(B_Sair);
    ajustarPainelIniciar();
    separador_->setFixedSize(8, alturaBotoes());
    organizarToolBar(ToolBar1);
}

// Creates the label empty and remembers it with its source text, so that retraduzir can translate
// it again at any time. Callers wrap the text in QT_TR_NOOP, which marks it for extraction without
// translating it. The label belongs to pai.
QLabel* TF_PesagemAbateNovo::titulo(const char* texto, QWidget* pai) {
    auto* l = new QLabel(pai);
    titulos_ << qMakePair(l, texto);
    return l;
}

QWidget* TF_PesagemAbateNovo::montarCabecalho() {
    auto* w = new QFrame(Conteudo);
    w->setObjectName("pnlCabecalho");
    w->setFrameShape(QFrame::StyledPanel);
    pintar(w, Qt::white);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(8, 2, 8, 4);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(24);
    const char* const titulos[] = {QT_TR_NOOP("Pecuarista"), QT_TR_NOOP("Ordem Compra"),
                                   QT_TR_NOOP("Data Abate"), QT_TR_NOOP("Lote"),
                                   QT_TR_NOOP("Pesagem")};
    // Runs parallel to titulos: entry i of both makes up column i, so a new header item needs an
    // entry in each, at the same position. The loop is bounded by this list.
    const QStringList campos = {"PECUARISTA", "ID_ORDEM_COMPRA_GADO", "DATA_ABATE", "LOTE",
                                "ANDAMENTO_LOTE"};
    for (int i = 0; i < campos.size(); ++i) {
        auto* t = titulo(titulos[i], w);
        pintar(t, Qt::white, QColor(90, 90, 90));
        g->addWidget(t, 0, i);
        auto* valor = new QLabel(w);
        valor->setObjectName(campos[i]);
        definirFonte(valor, 14, true);
        pintar(valor, Qt::white, kMarinho);
        g->addWidget(valor, 1, i);
        // Pairs the value label with its field in Q_Cabecalho; atualizarListas walks these pairs
        // to fill the header, so nothing else has to change when a field is added.
        cabecalho_ << qMakePair(valor, campos[i]);
    }
    g->setColumnStretch(0, 1);
    return w;
}

// Each grid gets a model owned by the form and listed in modelos_, through which reloading and
// retranslation reach it. The order of creation counts: montarCentro picks up its models with
// last(), and atualizarEstado takes entry 0 as the waiting list.
GradeConsulta* TF_PesagemAbateNovo::grade(const db::TQuery& q, QList<ColunaGrade> colunas,
                                          bool inteira, QWidget* pai) {
    auto* m = new ModeloConsulta(q, std::move(colunas), kContexto, this);
    modelos_ << m;
    return new GradeConsulta(m, inteira, pai);
}

QWidget* TF_PesagemAbateNovo::montarCentro() {
    auto& c = *controlador_;
    auto* w = new QWidget(Conteudo);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);

    auto* esquerda = new QVBoxLayout;
    auto* tituloEsquerda = titulo(QT_TR_NOOP("Carcaças Classificadas e não Pesadas"), w);
    definirFonte(tituloEsquerda, 11, true);
    esquerda->addWidget(tituloEsquerda);
    // Must remain the first grid the form creates, since atualizarEstado finds the model of the
    // waiting list as modelos_.value(0).
    grdClassificadas_ = grade(c.consultas().Q_ProxRegistroAbate,
                              {{QT_TR_NOOP("Lote"), "NUMERO_LOTE", {}},
                               {QT_TR_NOOP("Sequência"), "SEQUENCIA_ABATE", {}},
                               {QT_TR_NOOP("Banda"), "BANDA", {}},
                               {QT_TR_NOOP("Classificação"), "HORA_CLASSIFICACAO", {}},
                               {QT_TR_NOOP("Habilitação"), "SIGLA", {}}},
                              false, w);
    auto* classificadas = modelos_.last();
    // The two grids of this column pair read the same flag with opposite sense, so one of them is
    // highlighted at a time: the waiting list until the weighing is confirmed, the weighed list
    // after that.
    classificadas->destacar = [this] { return !controlador_->confirmouPesagem(); };
    classificadas->buscarMais = [this] {
        executarGuardado(
            [this] { controlador_->ampliarLista(controlador_->consultas().Q_ProxRegistroAbate); });
    };
    grdClassificadas_->setObjectName("grdClassificadas");
    definirFonte(grdClassificadas_, 11, false);
    esquerda->addWidget(grdClassificadas_, 1);
    h->addLayout(esquerda);

    h->addWidget(montarPeso(w), 1);

    auto* direita = new QVBoxLayout;
    auto* tituloDireita = titulo(QT_TR_NOOP("Carcaças Classificadas e Pesadas"), w);
    definirFonte(tituloDireita, 11, true);
    direita->addWidget(tituloDireita);
    // The Sequência column is fed by the field Rastreabilidade here, while the waiting list takes
    // it from SEQUENCIA_ABATE.
    grdPrincipal_ = grade(c.consultas().Q_GridPrincipal,
                          {{QT_TR_NOOP("Lote"), "NUMERO_LOTE", {}},
                           {QT_TR_NOOP("Sequência"), "Rastreabilidade", {}},
                           {QT_TR_NOOP("Banda"), "BANDA", {}},
                           {QT_TR_NOOP("Pesagem"), "HORA_PESAGEM", {}},
                           {QT_TR_NOOP("Peso"), "Peso", "##,###,##0.0"}},
                          false, w);
    // Kept apart from modelos_ because this list alone can be frozen by the controller and then
    // has its reload put off.
    modeloPrincipal_ = modelos_.last();
    modeloPrincipal_->destacar = [this] { return controlador_->confirmouPesagem(); };
    modeloPrincipal_->buscarMais = [this] {
        executarGuardado(
            [this] { controlador_->ampliarLista(controlador_->consultas().Q_GridPrincipal); });
    };
    grdPrincipal_->setObjectName("grdPrincipal");
    definirFonte(grdPrincipal_, 11, false);
    connect(grdPrincipal_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The inner lambda borrows the clicked index by reference, so executarGuardado has to run
        // it before returning; it must not be queued for later.
        executarGuardado([&] { controlador_->grdPrincipalCellClick(i.row()); });
    });
    direita->addWidget(grdPrincipal_, 1);
    h->addLayout(direita);
    return w;
}

// The centre column: status line, the weight as an indicator shows it with the tare under it,
// and the next side to weigh.
QWidget* TF_PesagemAbateNovo::montarPeso(QWidget* pai) {
    auto* coluna = new QWidget(pai);
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    lblMensagem_ = new QLabel(coluna);
    lblMensagem_->setObjectName("lblMensagem");
    lblMensagem_->setWordWrap(true);
    lblMensagem_->setAlignment(Qt::AlignCenter);
    lblMensagem_->setMargin(6);
    definirFonte(lblMensagem_, 20, true);
    // Room for two lines plus the margin of 6 above and below, so the weight under it does not
    // move when a message wraps. With a line spacing of 32 pixels that is 76. aplicarEscala
    // repeats the sum for the scaled font.
    lblMensagem_->setMinimumHeight(2 * QFontMetrics(lblMensagem_->font()).lineSpacing() + 12);
    v->addWidget(lblMensagem_);

    auto* painel = new QFrame(coluna);
    painel->setObjectName("pnlPeso");
    pintar(painel, QColor(12, 12, 12), QColor(220, 220, 220));
    auto* p = new QVBoxLayout(painel);
    p->setContentsMargins(6, 0, 6, 6);
    p->setSpacing(0);
    lblPesoLiquido_ = new MostradorPeso("0.0", painel);
    lblPesoLiquido_->setObjectName("lblPesoLiquido");
    p->addWidget(lblPesoLiquido_, 1);
    auto* linhaTara = new QHBoxLayout;
    auto* tituloTara = titulo(QT_TR_NOOP("Tara"), painel);
    definirFonte(tituloTara, 16, true);
    lblTara_ = new QLabel("0.0", painel);
    lblTara_->setObjectName("lblTara");
    definirFonte(lblTara_, 16, true);
    linhaTara->addStretch(1);
    linhaTara->addWidget(tituloTara);
    linhaTara->addSpacing(10);
    linhaTara->addWidget(lblTara_);
    p->addLayout(linhaTara);
    v->addWidget(painel, 1);

    lblProximaCarcaca_ = new QLabel(coluna);
    lblProximaCarcaca_->setObjectName("lblProximaCarcaca");
    lblProximaCarcaca_->setAlignment(Qt::AlignCenter);
    lblProximaCarcaca_->setWordWrap(true);  // a narrow centre column takes it on two lines
    lblProximaCarcaca_->setMargin(6);
    definirFonte(lblProximaCarcaca_, 16, true);
    // The colours are fixed here once, unlike those of the status line, which are set again at
    // each drawing of the state.
    pintar(lblProximaCarcaca_, QColor(225, 234, 250), kMarinho);
    v->addWidget(lblProximaCarcaca_);
    return coluna;
}

QWidget* TF_PesagemAbateNovo::montarResumos() {
    auto* w = new QWidget(Conteudo);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    lblResumo_ = new QLabel(w);
    lblResumo_->setObjectName("lblResumo");
    lblResumo_->setMargin(3);
    definirFonte(lblResumo_, 11, true);
    pintar(lblResumo_, kMarinho, Qt::white);
    v->addWidget(lblResumo_);

    // Panels that do not fit the width scroll sideways together rather than squeeze.
    rolagemResumos_ = new FaixaResumos(w);
    rolagemResumos_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagemResumos_->setObjectName("rolagemResumos");
    rolagemResumos_->setFrameShape(QFrame::NoFrame);
    rolagemResumos_->setWidgetResizable(true);
    auto* linhaWidget = new QWidget;
    auto* linha = new QHBoxLayout(linhaWidget);
    linha->setContentsMargins(0, 0, 0, 0);
    painelResumos_ = new QWidget(linhaWidget);
    painelResumos_->setObjectName("painelResumos");
    auto* h = new QHBoxLayout(painelResumos_);
    h->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(painelResumos_, 1);
    // Has to come before montarTotais, which takes the lot's totals grid out of paineis_ and moves
    // it into its own column.
    montarPaineisLote();
    montarTotais();
    // Called once the content has its layout, as QScrollArea requires for showing it properly. It
    // also takes ownership of linhaWidget, which was created without a parent.
    rolagemResumos_->setWidget(linhaWidget);
    v->addWidget(rolagemResumos_);
    return w;
}

// The lot's summary panels, each a grid over one of the controller's summary queries.
void TF_PesagemAbateNovo::montarPaineisLote() {
    auto& c = *controlador_;
    using P = ArranjoPaineis;
    // Builds one grid and files it under its index in ArranjoPaineis, the same index that selects
    // its visibility and width. aplicarPaineis walks the indexes up to Quantidade without testing
    // for null, so a new panel kind needs a grid made here.
    auto painel = [&](P::Painel p, const char* nome, const db::TQuery& q, QList<ColunaGrade> cols) {
        auto* g = grade(q, std::move(cols), true, painelResumos_);
        g->setObjectName(nome);
        paineis_[p] = g;
    };
    painel(P::Classificacao, "pnlClassificacao", c.consultas().Q_Classificacao,
           {{QT_TR_NOOP("Faixa Peso"), "Classificação", {}},
            {QT_TR_NOOP("Cabeças"), "Cabeças", kFmt}});
    painel(P::Especie, "pnlEspecie", c.consultas().Q_Media,
           {{QT_TR_NOOP("Espécie"), "MEDIA", {}},
            {QT_TR_NOOP("KG"), "KG", kFmt},
            {QT_TR_NOOP("@"), "ARROBA", kFmt}});
    painel(P::Nomenclatura, "pnlNomenclatura", c.consultas().Q_Nomenclatura,
           {{QT_TR_NOOP("Classificação"), "NOMENCLATURA", {}},
            {QT_TR_NOOP("Qtde."), "QUANTIDADE", {}},
            {QT_TR_NOOP("%"), "PERCENTUAL", {}}});
    painel(P::Resumo, "pnlResumo", c.consultas().Q_TotalLote,
           {{QT_TR_NOOP("Totais"), "QUANTIDADE_LOTE", kFmt},
            {QT_TR_NOOP("Pesadas"), "Pesadas", kFmt},
            {QT_TR_NOOP("Graxaria"), "Graxaria", kFmt},
            {QT_TR_NOOP("Restantes"), "RESTANTES", kFmt}});
    painel(P::Tipificacao, "pnlTipificacao", c.consultas().Q_Tipificacao,
           {{QT_TR_NOOP("Destino"), "Tipificação", {}}, {QT_TR_NOOP("Cabeças"), "Cabeças", kFmt}});
    painel(P::Sexo, "pnlSexo", c.consultas().Q_MediaSexo,
           {{QT_TR_NOOP("Sexo"), "DESCRICAO", {}},
            {QT_TR_NOOP("CB"), "CABECAS", kFmt},
            {QT_TR_NOOP("KG"), "KG", kFmt},
            {QT_TR_NOOP("KG/CB"), "MEDIA_KG", kFmt},
            {QT_TR_NOOP("@/CB"), "MEDIA_ARROBA", kFmt}});
}

// At the right, the lot's totals over the day's, the same four columns one above the other: side
// by side they would not fit a 1366-pixel display.
void TF_PesagemAbateNovo::montarTotais() {
    auto& c = *controlador_;
    using P = ArranjoPaineis;
    auto* totais = new QWidget(painelResumos_);
    totais->setObjectName("pnlTotais");
    auto* dia = new QVBoxLayout(totais);
    dia->setContentsMargins(0, 0, 0, 0);
    dia->setSpacing(2);
    // The grid was created as a child of painelResumos_ like its siblings. It moves here to stand
    // above the day's totals, and aplicarPaineis therefore treats it apart from the row of panels.
    paineis_[P::Resumo]->setParent(totais);
    dia->addWidget(paineis_[P::Resumo]);
    auto* tituloDia = titulo(QT_TR_NOOP("Resumo do Dia"), totais);
    definirFonte(tituloDia, 10, true);
    dia->addWidget(tituloDia);
    grdResumoDia_ = grade(c.consultas().Q_TotalDia,
                          {{QT_TR_NOOP("Totais"), "CABECAS", kFmt},
                           {QT_TR_NOOP("Pesadas"), "PESADAS", kFmt},
                           {QT_TR_NOOP("Graxaria"), "GRAXARIA", kFmt},
                           {QT_TR_NOOP("Restantes"), "RESTANTES", kFmt}},
                          true, totais);
    grdResumoDia_->setObjectName("grdResumoDia");
    dia->addWidget(grdResumoDia_);
    // Takes up the spare height below, so the two total grids stay together at the top.
    dia->addStretch(1);
}

void TF_PesagemAbateNovo::aplicarPaineis() {
    const ArranjoPaineis& a = controlador_->paineis();
    // The row is emptied and filled again from the arrangement. takeAt returns the layout item
    // alone: deleting it leaves the panel it stood for alive, ready to be added again.
    auto* h = static_cast<QHBoxLayout*>(painelResumos_->layout());
    while (h->count() > 0) delete h->takeAt(0);
    for (int p = 0; p < ArranjoPaineis::Quantidade; ++p) {
        // This one sits inside the totals column, which is added as a whole at the end.
        if (p == ArranjoPaineis::Resumo) continue;
        paineis_[p]->setVisible(a.visivel[p]);
        if (!a.visivel[p]) continue;
        // A panel asks for its design width, and on a narrow display gives up what its columns
        // do not need: it is never narrower than they are.
        const bool preenche = p == a.preenche;
        // The filling panel passes 0 in place of a design width, expands and gets stretch 1.
        // Another panel with a largura of 200 passes 200, may not grow beyond its hint and gets
        // stretch 0.
        paineis_[p]->setLarguraProjeto(preenche ? 0 : a.largura[p]);
        paineis_[p]->setSizePolicy(preenche ? QSizePolicy::Expanding : QSizePolicy::Maximum,
                                   QSizePolicy::Preferred);
        h->addWidget(paineis_[p], preenche ? 1 : 0);
    }
    // A negative index means that no panel fills the row; the stretch then takes the spare width
    // and pushes the totals to the right edge.
    if (a.preenche < 0) h->addStretch(1);
    // Shown whatever visivel holds for it, as the loop above did not look at its entry.
    paineis_[ArranjoPaineis::Resumo]->setVisible(true);
    paineis_[ArranjoPaineis::Resumo]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grdResumoDia_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    h->addWidget(paineis_[ArranjoPaineis::Resumo]->parentWidget());  // the totals stay on the right
}

void TF_PesagemAbateNovo::retraduzir() {
    TF_Single_Form5::retraduzir();
    setWindowTitle(tr("Pesagem Abate"));
    btnIniciarPesagem_->setToolTip(tr("Iniciar Pesagem"));
    btnEstornar_->setText(tr("&Estornar"));
    btnEstornar_->setToolTip(tr("Estornar Ultima Pesagem"));
    btnPreviaEtiqueta_->setText(tr("Prévia da E&tiqueta"));
    for (const auto& [rotulo, texto] : titulos_) rotulo->setText(tr(texto));
    for (ModeloConsulta* m : modelos_) m->retraduzir();
    // After the new captions are set, because the widths follow from them.
    ajustarToolBar();
    // The start button's caption, the preview's tooltip and the line for the next side depend on
    // the state, so they are drawn again in the new language. Before the first show this is left
    // to showEvent.
    if (mostrado_) {
        atualizarEstado();
        atualizarProxima();
    }
}

// The kind of line decides first and the phase counts only for a line of kind Fase: an error shown
// during Estabilizando is still coloured as an error. Gravando already shows as confirmed, while
// Parada and Erro as phases fall through to Outro.
EstadoStatus TF_PesagemAbateNovo::estadoStatus() const {
    const LinhaStatus& s = controlador_->status();
    switch (s.tipo) {
        case LinhaStatus::Tipo::Vazia:
            return EstadoStatus::Vazio;
        case LinhaStatus::Tipo::Erro:
            return EstadoStatus::Erro;
        case LinhaStatus::Tipo::Aviso:
            return EstadoStatus::Outro;
        case LinhaStatus::Tipo::Fase:
            break;
    }
    switch (s.fase) {
        case Fase::EsperandoVazia:
        case Fase::Aguardando:
            return EstadoStatus::Aguardando;
        case Fase::Estabilizando:
            return EstadoStatus::Estabilizando;
        case Fase::Confirmando:
            return EstadoStatus::Confirmando;
        case Fase::Gravando:
            return EstadoStatus::Confirmado;
        case Fase::Parada:
        case Fase::Erro:
            break;
    }
    return EstadoStatus::Outro;
}

namespace {
// Milliseconds between two refreshes of the screen the widget is on.
int intervaloTela(const QWidget* w) {
    // At 60 Hz the result is 16 ms, at 144 Hz it is 6. A missing screen or an unreported rate
    // counts as 60 Hz, and the lower bound of 1 keeps the interval from becoming zero.
    const QScreen* tela = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double hz = tela && tela->refreshRate() > 0 ? tela->refreshRate() : 60;
    return std::max(1, int(1000 / hz));
}
}  // namespace

// What the operator must see at once: the state, the status line, the colours. A new reading
// alone shows at the screen's next refresh when the last one was drawn less than a refresh ago,
// with whatever readings came meanwhile: the newest.
QString TF_PesagemAbateNovo::estadoDiscreto() const {
    // Weight and tare are left out on purpose: a change in them alone leaves the string equal, and
    // agendarEstado may then delay the drawing. Something that must show at once has to be added
    // here. The two texts go in through a single arg call, so a "%7" inside the message is not
    // taken for a placeholder.
    const auto& c = *controlador_;
    return QString("%1|%2|%3|%4|%5|%6|%7")
        .arg(int(c.pesando()))
        .arg(int(c.mensagemErro()))
        .arg(int(c.corPeso()))
        .arg(int(c.confirmouPesagem()))
        .arg(int(c.gridPrincipalCongelado()))
        .arg(c.mensagem(), c.tituloResumo());
}

void TF_PesagemAbateNovo::agendarEstado() {
    const int intervalo = intervaloTela(this);
    // With a refresh of 16 ms and the last drawing 5 ms ago, the timer is set to 11 ms. A running
    // timer is left alone; restarting it at each reading would keep putting the drawing off.
    // Before the first drawing ultimoEstado_ is not valid and the state is drawn directly.
    if (estadoDiscreto() == estadoMostrado_ && ultimoEstado_.isValid() &&
        ultimoEstado_.elapsed() < intervalo) {
        if (!timerEstado_.isActive()) timerEstado_.start(intervalo - int(ultimoEstado_.elapsed()));
        return;
    }
    atualizarEstado();
}

void TF_PesagemAbateNovo::atualizarEstado() {
    // A drawing still pending is dropped, since this one already shows the newest values. The
    // clock and the remembered state are then set for the next comparison in agendarEstado.
    timerEstado_.stop();
    ultimoEstado_.start();
    estadoMostrado_ = estadoDiscreto();
    const auto& c = *controlador_;
    btnIniciarPesagem_->setText(c.pesando() ? tr("&Parar Pesagem") : tr("&Iniciar Pesagem"));
    // Without a side or a layout the button says why on hovering, instead of opening a box.
    const QString semPrevia = c.semPreviaEtiqueta();
    // An empty text means that a preview can be shown; otherwise it holds the reason, which
    // becomes the tooltip.
    btnPreviaEtiqueta_->setEnabled(semPrevia.isEmpty());
    btnPreviaEtiqueta_->setToolTip(semPrevia.isEmpty()
                                       ? tr("A etiqueta do último lado pesado, como foi impressa")
                                       : semPrevia);
    if (painelPintado_ != int(c.pesando())) {  // styles are costly to apply on every frame
        painelPintado_ = int(c.pesando());
        const QColor painel = c.pesando() ? kVermelhoPesando : kVerdeParado;
        pnlIniciar_->setStyleSheet(QString("#pnlIniciar, #pnlIniciar QToolButton { background: %1;"
                                           " color: white; font-weight: bold; border: none; }"
                                           " #pnlIniciar QToolButton:hover { background: %2; }")
                                       .arg(painel.name(), painel.darker(125).name()));
    }
    lblMensagem_->setText(c.mensagem());
    const CoresStatus cores = coresStatus(estadoStatus());
    pintar(lblMensagem_, cores.fundo, cores.texto);
    lblPesoLiquido_->setText(c.pesoMostrado());
    // Stopped, the last reading is no live weight: it stays grey until weighing starts again.
    const QColor cor =
        !c.pesando()                                                ? QColor(85, 85, 85)
        : c.corPeso() == ControladorPesagemAbate::CorPeso::Amarelo  ? QColor(255, 221, 0)
        : c.corPeso() == ControladorPesagemAbate::CorPeso::Verde    ? QColor(0, 230, 64)
        : c.corPeso() == ControladorPesagemAbate::CorPeso::Vermelho ? QColor(255, 40, 40)
                                                                    : QColor(235, 235, 235);
    lblPesoLiquido_->definirCor(cor);
    lblTara_->setText(c.taraMostrada());
    lblResumo_->setText(c.tituloResumo());
    // Makes up for the reload that atualizarListas skipped while the grid was frozen, once however
    // many were skipped. The frozen flag is part of estadoDiscreto, so its release is drawn
    // without waiting for the timer.
    if (principalPendente_ && !c.gridPrincipalCongelado()) {
        principalPendente_ = false;
        modeloPrincipal_->recarregar();
    }
    // The green rows follow the flag; the rows themselves change only when the lists reopen.
    if (destaquePintado_ != int(c.confirmouPesagem())) {
        // Only the highlight changed, so dataChanged over the whole grid has it repainted without
        // reading the query again.
        destaquePintado_ = int(c.confirmouPesagem());
        for (ModeloConsulta* m : {modelos_.value(0), modeloPrincipal_})
            if (m)
                emit m->dataChanged(m->index(0, 0),
                                    m->index(m->rowCount() - 1, m->columnCount() - 1));
    }
}

void TF_PesagemAbateNovo::atualizarListas() {
    // Visits the models of all grids, the summaries included. The weighed list keeps its present
    // rows while frozen, and atualizarEstado reloads it later.
    for (ModeloConsulta* m : modelos_) {
        if (m == modeloPrincipal_ && controlador_->gridPrincipalCongelado())
            principalPendente_ = true;  // shown when the grid is released
        else
            m->recarregar();
    }
    const auto& q = controlador_->consultas().Q_Cabecalho;
    // A closed or empty header query leaves texto empty, which clears the labels instead of
    // keeping the previous lot on display.
    for (const auto& [rotulo, campo] : cabecalho_) {
        QString texto;
        if (q.Active() && !q.IsEmpty())
            texto =
                campo == "DATA_ABATE" ? q.asDate(campo).toString("dd/MM/yyyy") : q.asString(campo);
        rotulo->setText(texto);
    }
    lblResumo_->setText(controlador_->tituloResumo());
    atualizarProxima();
}

// The first side of the waiting list, the one the next stable weight is recorded as.
void TF_PesagemAbateNovo::atualizarProxima() {
    const db::TQuery& q = controlador_->consultas().Q_ProxRegistroAbate;
    if (!q.Active() || q.IsEmpty()) {
        lblProximaCarcaca_->setText(tr("Nenhuma carcaça aguardando pesagem"));
        return;
    }
    // Reads row 0 by number, so the text does not depend on which row the query currently stands
    // on.
    auto campo = [&q](const char* nome) { return q.valorEm(0, nome).toString(); };
    // The translated sentence is cut at its " · " separators, so a translation has to keep them;
    // without them the whole line would become one piece that cannot wrap. In each piece the
    // blanks turn into no-break spaces: "Lote 12" stays together and the line can break beside the
    // dots.
    QStringList partes = tr("Próxima: Lote %1 · Sequência %2 · Banda %3 · %4")
                             .arg(campo("NUMERO_LOTE"), campo("SEQUENCIA_ABATE"), campo("BANDA"),
                                  campo("DESCRICAO_ESPECIE"))
                             .split(QStringLiteral(" · "));
    // On two lines it breaks between the items, never inside one.
    for (QString& parte : partes) parte.replace(' ', QChar::Nbsp);
    lblProximaCarcaca_->setText(partes.join(QStringLiteral(" · ")));
}

void TF_PesagemAbateNovo::resizeEvent(QResizeEvent* e) {
    TF_Single_Form5::resizeEvent(e);
    // Uses the size carried by the event; text follows the window and not the display, so a window
    // made smaller gets smaller text again.
    aplicarEscala(escalaTexto(e->size()));
}

void TF_PesagemAbateNovo::aplicarEscala(double escala) {
    // Comparing doubles for equality works here because escalaTexto yields whole steps of a
    // twentieth, computed the same way each time. It spares the walk through the widgets during
    // most of a resize.
    if (escala == escala_) return;
    escala_ = escala;
    // findChildren does not include the form itself, so its own font is scaled separately.
    escalarFonte(this, escala);
    for (QWidget* w : findChildren<QWidget*>()) escalarFonte(w, escala);
    // At a scale of 1.4 the 48 pixels become 67. The toolbar is fitted afterwards, since it
    // measures the new fonts and this height.
    definirAlturaBotoes(qRound(kAlturaBotoes * escala));
    ajustarToolBar();
    lblMensagem_->setMinimumHeight(2 * QFontMetrics(lblMensagem_->font()).lineSpacing() + 12);
}

void TF_PesagemAbateNovo::showEvent(QShowEvent* e) {
    TF_Single_Form5::showEvent(e);
    if (mostrado_) return;
    // Set before FormShow runs, so that a further show event arriving meanwhile does not start it
    // a second time.
    mostrado_ = true;
    executarGuardado([this] { controlador_->FormShow(); });
    organizarToolBar(ToolBar1);
    atualizarEstado();
    atualizarProxima();
    // The zero timer lets the show event finish first, and having the form as its context drops
    // the call if the form is destroyed before. The test of pesando() matters because the same
    // button also stops a weighing under way.
    if (semOperador())  // unattended: weighing starts once the screen is shown
        QTimer::singleShot(0, this, [this] {
            executarGuardado([this] {
                if (!controlador_->pesando()) controlador_->btnIniciarPesagemClick();
            });
        });
}

// Does not close the form itself; that happens when the controller emits fecharSolicitado, which
// the constructor connects to close().
void TF_PesagemAbateNovo::B_SairClick() { controlador_->B_SairClick(); }

void TF_PesagemAbateNovo::closeEvent(QCloseEvent* e) {
    // The controller is told of the closing but cannot refuse it here: the event is accepted
    // whatever happens in the call. The unattended summary is written afterwards, so it comes
    // after the controller's closing work.
    executarGuardado([this] { controlador_->FormCloseQuery(); });
    if (semOperador()) escreverResumo();
    e->accept();
    TF_Single_Form5::closeEvent(e);
}

}  // namespace pesagem
