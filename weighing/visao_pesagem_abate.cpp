#include "visao_pesagem_abate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "conexao.h"
#include "funcoes.h"
#include "guarda.h"
#include "interface_usuario.h"

namespace pesagem {

namespace {
const QString kFmt = QStringLiteral("#######0.0");

QLabel* rotulo(const QString& texto, QWidget* pai, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void pintar(QWidget* w, const QColor& fundo, const QColor& texto = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fundo);
    if (texto.isValid()) p.setColor(QPalette::WindowText, texto);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

bool semOperador() { return qEnvironmentVariable("PESAGEM_SEM_OPERADOR") == "1"; }
}  // namespace

TF_PesagemAbateNovo::TF_PesagemAbateNovo(QWidget* dono, InterfaceUsuario* ui) : TF_Single_Form5(dono) {
    setObjectName("F_PesagemAbateNovo");
    setWindowTitle("Pesagem Abate");
    resize(1280, 800);
    if (!ui) {
        uiPropria_ = semOperador() ? std::make_unique<InterfaceUsuarioTexto>()
                                   : std::make_unique<InterfaceUsuarioQt>(this);
        ui = uiPropria_.get();
    }
    controlador_ = std::make_unique<ControladorPesagemAbate>(db::Sessao::padrao().database("Data_Base"), *ui);
    auto* leiaute = new QVBoxLayout(Conteudo);
    montarToolBar();
    leiaute->addWidget(montarCabecalho());
    leiaute->addWidget(montarCentro(), 3);
    leiaute->addWidget(montarResumos(), 2);

    auto& c = *controlador_;
    connect(&c, &ControladorPesagemAbate::estadoMudou, this, &TF_PesagemAbateNovo::atualizarEstado);
    connect(&c, &ControladorPesagemAbate::listasReabertas, this, &TF_PesagemAbateNovo::atualizarListas);
    connect(&c, &ControladorPesagemAbate::fecharSolicitado, this, &QWidget::close);
    c.FormCreate();
    organizarToolBar(ToolBar1);
    aplicarPaineis();
    if (semOperador()) prepararSemOperador();
}

TF_PesagemAbateNovo::~TF_PesagemAbateNovo() = default;

void TF_PesagemAbateNovo::montarToolBar() {
    pnlIniciar = new QFrame(ToolBar1);
    pnlIniciar->setObjectName("pnlIniciar");
    pnlIniciar->setProperty("tag", 0);
    pnlIniciar->setFixedSize(120, 26);
    btnIniciarPesagem = new QToolButton(pnlIniciar);
    btnIniciarPesagem->setObjectName("btnIniciarPesagem");
    btnIniciarPesagem->setToolTip("Iniciar Pesagem");
    btnIniciarPesagem->setGeometry(0, 0, 120, 26);
    btnIniciarPesagem->setAutoRaise(true);
    btnEstornar = novoBotaoToolBar("btnEstornar", "&Estornar", "Estornar Ultima Pesagem", 2);
    auto* separador = new QFrame(ToolBar1);
    separador->setObjectName("ToolButton1");
    separador->setFrameShape(QFrame::VLine);
    separador->setFixedSize(8, 26);
    separador->setProperty("tag", 3);
    B_Sair->setProperty("tag", 4);
    connect(btnIniciarPesagem, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { controlador_->btnIniciarPesagemClick(); }); });
    connect(btnEstornar, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { controlador_->btnEstornarClick(); }); });
}

QWidget* TF_PesagemAbateNovo::montarCabecalho() {
    auto* w = new QWidget(Conteudo);
    auto* g = new QGridLayout(w);
    const QStringList titulos = {"Pecuarista", "Ordem Compra", "Data Abate", "Lote", "Pesagem"};
    const QStringList campos = {"PECUARISTA", "ID_ORDEM_COMPRA_GADO", "DATA_ABATE", "LOTE", "ANDAMENTO_LOTE"};
    for (int i = 0; i < titulos.size(); ++i) {
        g->addWidget(rotulo(titulos[i], w), 0, i);
        auto* valor = rotulo({}, w, true);
        valor->setObjectName(campos[i]);
        g->addWidget(valor, 1, i);
        cabecalho_ << qMakePair(valor, campos[i]);
    }
    g->setColumnStretch(0, 3);
    return w;
}

ModeloConsulta* TF_PesagemAbateNovo::modelo(const db::TQuery& q, QList<ColunaGrade> colunas) {
    auto* m = new ModeloConsulta(q, std::move(colunas), this);
    modelos_ << m;
    return m;
}

QTableView* TF_PesagemAbateNovo::grade(ModeloConsulta* m) {
    auto* g = new QTableView(this);
    g->setModel(m);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return g;
}

QWidget* TF_PesagemAbateNovo::montarCentro() {
    auto& c = *controlador_;
    auto* w = new QWidget(Conteudo);
    auto* h = new QHBoxLayout(w);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(rotulo("Carcaças Classificadas e não Pesadas", w, true));
    auto* classificadas = modelo(c.Q_ProxRegistroAbate, {{"Lote", "NUMERO_LOTE", {}},
                                                         {"Sequência", "SEQUENCIA_ABATE", {}},
                                                         {"Banda", "BANDA", {}},
                                                         {"Classificação", "HORA_CLASSIFICACAO", {}},
                                                         {"Habilitação", "SIGLA", {}}});
    classificadas->destacar = [this] { return !controlador_->vConfirmouPesagem; };
    classificadas->buscarMais = [this] {
        executarGuardado([this] { controlador_->ampliarLista(controlador_->Q_ProxRegistroAbate); });
    };
    grdClassificadas = grade(classificadas);
    grdClassificadas->setObjectName("grdClassificadas");
    esquerda->addWidget(grdClassificadas);
    h->addLayout(esquerda, 3);

    auto* centro = new QVBoxLayout;
    lblMensagem = rotulo({}, w, true);
    lblMensagem->setObjectName("lblMensagem");
    lblMensagem->setWordWrap(true);
    lblPesoLiquido = rotulo("0.0", w, true);
    lblPesoLiquido->setObjectName("lblPesoLiquido");
    QFont grande = lblPesoLiquido->font();
    grande.setPointSize(72);
    lblPesoLiquido->setFont(grande);
    lblPesoLiquido->setAlignment(Qt::AlignCenter);
    lblTara = rotulo("0.0", w, true);
    lblTara->setObjectName("lblTara");
    centro->addWidget(lblMensagem);
    centro->addWidget(lblPesoLiquido, 1);
    auto* tara = new QHBoxLayout;
    tara->addWidget(rotulo("Tara", w, true));
    tara->addWidget(lblTara, 1);
    centro->addLayout(tara);
    h->addLayout(centro, 4);

    auto* direita = new QVBoxLayout;
    direita->addWidget(rotulo("Carcaças Classificadas e Pesadas", w, true));
    modeloPrincipal_ = modelo(c.Q_GridPrincipal, {{"Lote", "NUMERO_LOTE", {}},
                                                  {"Sequência", "Rastreabilidade", {}},
                                                  {"Banda", "BANDA", {}},
                                                  {"Pesagem", "HORA_PESAGEM", {}},
                                                  {"Peso", "Peso", "##,###,##0.0"}});
    modeloPrincipal_->destacar = [this] { return controlador_->vConfirmouPesagem; };
    modeloPrincipal_->buscarMais = [this] {
        executarGuardado([this] { controlador_->ampliarLista(controlador_->Q_GridPrincipal); });
    };
    grdPrincipal = grade(modeloPrincipal_);
    grdPrincipal->setObjectName("grdPrincipal");
    connect(grdPrincipal, &QTableView::clicked, this, [this](const QModelIndex& i) {
        executarGuardado([&] { controlador_->grdPrincipalCellClick(i.row()); });
    });
    direita->addWidget(grdPrincipal);
    h->addLayout(direita, 3);
    return w;
}

QWidget* TF_PesagemAbateNovo::montarResumos() {
    auto& c = *controlador_;
    auto* w = new QWidget(Conteudo);
    auto* v = new QVBoxLayout(w);
    lblResumo = rotulo("Resumo do Lote", w, true);
    lblResumo->setObjectName("lblResumo");
    pintar(lblResumo, QColor(0, 0, 128), Qt::white);
    v->addWidget(lblResumo);
    auto* linha = new QHBoxLayout;
    Panel10 = new QWidget(w);
    Panel10->setObjectName("Panel10");
    new QHBoxLayout(Panel10);
    linha->addWidget(Panel10, 1);

    using P = ArranjoPaineis;
    auto painel = [&](P::Painel p, const char* nome, const db::TQuery& q, QList<ColunaGrade> cols) {
        auto* g = grade(modelo(q, std::move(cols)));
        g->setParent(Panel10);
        g->setObjectName(nome);
        paineis_[p] = g;
    };
    painel(P::Classificacao, "pnlClassificacao", c.Q_Classificacao,
           {{"Faixa Peso", "Classificação", {}}, {"Cabeças", "Cabeças", kFmt}});
    painel(P::Especie, "pnlEspecie", c.Q_Media, {{"Espécie", "MEDIA", {}}, {"KG", "KG", kFmt}, {"@", "ARROBA", kFmt}});
    painel(P::Nomenclatura, "pnlNomenclatura", c.Q_Nomenclatura,
           {{"Classificação", "NOMENCLATURA", {}}, {"Qtde.", "QUANTIDADE", {}}, {"%", "PERCENTUAL", {}}});
    painel(P::Resumo, "pnlResumo", c.Q_TotalLote,
           {{"Totais", "QUANTIDADE_LOTE", kFmt}, {"Pesadas", "Pesadas", kFmt},
            {"Graxaria", "Graxaria", kFmt}, {"Restantes", "RESTANTES", kFmt}});
    painel(P::Tipificacao, "pnlTipificacao", c.Q_Tipificacao,
           {{"Destino", "Tipificação", {}}, {"Cabeças", "Cabeças", kFmt}});
    painel(P::Sexo, "pnlSexo", c.Q_MediaSexo,
           {{"Sexo", "DESCRICAO", {}}, {"CB", "CABECAS", kFmt}, {"KG", "KG", kFmt},
            {"KG/CB", "MEDIA_KG", kFmt}, {"@/CB", "MEDIA_ARROBA", kFmt}});

    auto* dia = new QVBoxLayout;
    auto* tituloDia = rotulo("Resumo do Dia", w, true);
    dia->addWidget(tituloDia);
    auto* gradeDia = grade(modelo(c.Q_TotalDia, {{"Totais", "CABECAS", kFmt}, {"Pesadas", "PESADAS", kFmt},
                                                  {"Graxaria", "GRAXARIA", kFmt}, {"Restantes", "RESTANTES", kFmt}}));
    gradeDia->setObjectName("grdResumoDia");
    dia->addWidget(gradeDia);
    linha->addLayout(dia);
    v->addLayout(linha, 1);
    return w;
}

void TF_PesagemAbateNovo::aplicarPaineis() {
    const ArranjoPaineis& a = controlador_->paineis;
    auto* h = static_cast<QHBoxLayout*>(Panel10->layout());
    while (h->count() > 0) delete h->takeAt(0);
    for (int p = 0; p < ArranjoPaineis::Quantidade; ++p) {
        if (p == ArranjoPaineis::Resumo) continue;
        paineis_[p]->setVisible(a.visivel[p]);
        if (!a.visivel[p]) continue;
        if (p == a.preenche) {
            paineis_[p]->setMinimumWidth(0);
            paineis_[p]->setMaximumWidth(QWIDGETSIZE_MAX);
            h->addWidget(paineis_[p], 1);
        } else {
            paineis_[p]->setFixedWidth(a.largura[p]);
            h->addWidget(paineis_[p]);
        }
    }
    if (a.preenche < 0) h->addStretch(1);
    paineis_[ArranjoPaineis::Resumo]->setVisible(true);
    h->addWidget(paineis_[ArranjoPaineis::Resumo]);  // the totals stay on the right
}

void TF_PesagemAbateNovo::atualizarEstado() {
    const auto& c = *controlador_;
    btnIniciarPesagem->setText(c.captionBotao);
    pintar(pnlIniciar, c.pesando() ? Qt::red : QColor(0, 160, 0), Qt::white);
    pintar(btnIniciarPesagem, c.pesando() ? Qt::red : QColor(0, 160, 0), Qt::white);
    lblMensagem->setText(c.mensagem);
    pintar(lblMensagem, palette().color(QPalette::Window), c.mensagemErro ? Qt::red : QColor(200, 160, 0));
    lblPesoLiquido->setText(c.lblPesoLiquido);
    const QColor cor = c.corPeso == ControladorPesagemAbate::CorPeso::Amarelo    ? QColor(200, 160, 0)
                       : c.corPeso == ControladorPesagemAbate::CorPeso::Verde    ? QColor(0, 160, 0)
                       : c.corPeso == ControladorPesagemAbate::CorPeso::Vermelho ? QColor(Qt::red)
                                                                                  : QColor(Qt::black);
    pintar(lblPesoLiquido, palette().color(QPalette::Window), cor);
    lblTara->setText(c.lblTara);
    lblResumo->setText(c.lblResumo);
    if (principalPendente_ && !c.gridPrincipalCongelado) {
        principalPendente_ = false;
        modeloPrincipal_->recarregar();
    }
    for (ModeloConsulta* m : {modelos_.value(0), modeloPrincipal_})
        if (m) emit m->dataChanged(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1));
}

void TF_PesagemAbateNovo::atualizarListas() {
    for (ModeloConsulta* m : modelos_) {
        if (m == modeloPrincipal_ && controlador_->gridPrincipalCongelado)
            principalPendente_ = true;  // shown when the grid is released
        else
            m->recarregar();
    }
    const auto& q = controlador_->Q_Cabecalho;
    for (const auto& [rotulo, campo] : cabecalho_) {
        QString texto;
        if (q.Active() && !q.IsEmpty())
            texto = campo == "DATA_ABATE" ? q.asDate(campo).toString("dd/MM/yyyy") : q.asString(campo);
        rotulo->setText(texto);
    }
    lblResumo->setText(controlador_->lblResumo);
}

void TF_PesagemAbateNovo::showEvent(QShowEvent* e) {
    TF_Single_Form5::showEvent(e);
    if (mostrado_) return;
    mostrado_ = true;
    executarGuardado([this] { controlador_->FormShow(); });
    organizarToolBar(ToolBar1);
    atualizarEstado();
    if (semOperador())  // unattended: weighing starts once the screen is shown
        QTimer::singleShot(0, this, [this] {
            executarGuardado([this] {
                if (!controlador_->pesando()) controlador_->btnIniciarPesagemClick();
            });
        });
}

void TF_PesagemAbateNovo::B_SairClick() { controlador_->B_SairClick(); }

void TF_PesagemAbateNovo::closeEvent(QCloseEvent* e) {
    executarGuardado([this] { controlador_->FormCloseQuery(); });
    if (semOperador()) escreverResumo();
    e->accept();
    TF_Single_Form5::closeEvent(e);
}

// The followed lot's and the day's totals, as the bottom of the screen shows them.
void TF_PesagemAbateNovo::escreverResumo() {
    const auto& c = *controlador_;
    QTextStream out(stdout);
    auto n = [](const db::TQuery& q, const char* campo) { return formatarNumero(q.asFloat(campo), kFmt); };
    if (c.Q_TotalLote.Active() && !c.Q_TotalLote.IsEmpty())
        out << c.lblResumo << ": totais " << n(c.Q_TotalLote, "QUANTIDADE_LOTE") << ", pesadas "
            << n(c.Q_TotalLote, "Pesadas") << ", graxaria " << n(c.Q_TotalLote, "Graxaria")
            << ", restantes " << n(c.Q_TotalLote, "RESTANTES") << Qt::endl;
    if (c.Q_TotalDia.Active() && !c.Q_TotalDia.IsEmpty())
        out << "Resumo do Dia: totais " << n(c.Q_TotalDia, "CABECAS") << ", pesadas "
            << n(c.Q_TotalDia, "PESADAS") << ", graxaria " << n(c.Q_TotalDia, "GRAXARIA")
            << ", restantes " << n(c.Q_TotalDia, "RESTANTES") << Qt::endl;
}

// Unattended: one line per status change and per recorded side, and close after the number of
// sides asked for.
void TF_PesagemAbateNovo::prepararSemOperador() {
    auto& c = *controlador_;
    const int pararApos = qEnvironmentVariableIntValue("PESAGEM_PARAR_APOS");
    auto ultimo = std::make_shared<QString>();
    connect(&c, &ControladorPesagemAbate::estadoMudou, this, [this, ultimo] {
        const auto& c = *controlador_;
        const QString linha = (c.mensagemErro ? "ERRO: " : "") + c.mensagem;
        if (c.mensagem.isEmpty() || linha == *ultimo) return;
        *ultimo = linha;
        QTextStream(stdout) << "status: " << linha << Qt::endl;
    });
    auto gravados = std::make_shared<int>(0);
    connect(&c, &ControladorPesagemAbate::ladoGravado, this,
            [this, gravados, pararApos](const QString& lote, qint64 seq, const QString& banda, double peso, qint64 id) {
                QTextStream(stdout) << "gravado: lote " << lote << " sequência " << seq << " banda " << banda
                                    << " peso " << QString::number(peso, 'f', 1) << " kg carcaça " << id << Qt::endl;
                if (pararApos > 0 && ++*gravados >= pararApos) QTimer::singleShot(0, this, &QWidget::close);
            });
}

}  // namespace pesagem
