#include "indicador_ligacoes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>

#include "estado_ligacao.h"

namespace pesagem {

namespace {
using Situacao = EstadoLigacao::Situacao;

QLabel* rotulo(QWidget* pai, const char* nome, int pontos, bool negrito) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

// One link's panel: the headline over the line with where and why, on the link's colour.
QWidget* painel(QWidget* pai, QLabel* titulo, QLabel* motivo) {
    auto* p = new QWidget(pai);
    p->setAutoFillBackground(true);
    p->setMinimumWidth(200);
    p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(6, 1, 6, 1);
    v->setSpacing(0);
    titulo->setParent(p);
    motivo->setParent(p);
    v->addWidget(titulo);
    v->addWidget(motivo);
    return p;
}
}  // namespace

IndicadorLigacoes::IndicadorLigacoes(const EstadoLigacao& balanca, const EstadoLigacao& banco,
                                     const EstadoLigacao& impressora, QWidget* pai)
    : QFrame(pai), balanca_(balanca), banco_(banco), impressora_(impressora) {
    setObjectName("IndicadorLigacoes");
    lblBalanca = rotulo(this, "lblLigacaoBalanca", 16, true);
    lblBanco = rotulo(this, "lblLigacaoBanco", 16, true);
    lblBalancaMotivo = rotulo(this, "lblLigacaoBalancaMotivo", 10, false);
    lblBancoMotivo = rotulo(this, "lblLigacaoBancoMotivo", 10, false);
    lblImpressora = rotulo(this, "lblLigacaoImpressora", 16, true);
    lblImpressoraMotivo = rotulo(this, "lblLigacaoImpressoraMotivo", 10, false);
    // A driver's long error wraps under the headline instead of widening the screen.
    for (QLabel* l : {lblBalancaMotivo, lblBancoMotivo, lblImpressoraMotivo}) l->setWordWrap(true);
    painelBalanca_ = painel(this, lblBalanca, lblBalancaMotivo);
    painelBanco_ = painel(this, lblBanco, lblBancoMotivo);
    painelImpressora_ = painel(this, lblImpressora, lblImpressoraMotivo);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(painelBalanca_, 1);
    h->addWidget(painelBanco_, 1);
    h->addWidget(painelImpressora_, 1);
    for (const EstadoLigacao* e : {&balanca, &banco, &impressora})
        connect(e, &EstadoLigacao::mudou, this, &IndicadorLigacoes::atualizar);
    // The time since the last change goes on counting.
    connect(&relogio_, &QTimer::timeout, this, &IndicadorLigacoes::atualizar);
    relogio_.start(1000);
    atualizar();
}

void IndicadorLigacoes::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) atualizar();
    QFrame::changeEvent(e);
}

QString IndicadorLigacoes::duracao(qint64 s) {
    if (s < 60) return tr("%1 s").arg(s);
    if (s < 3600) return tr("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QChar('0'));
    return tr("%1 h %2 min").arg(s / 3600).arg(s / 60 % 60, 2, 10, QChar('0'));
}

QString IndicadorLigacoes::titulo(const QString& legenda, const EstadoLigacao& e,
                                  const QDateTime& agora) {
    const qint64 segundos = std::max<qint64>(0, e.desde().secsTo(agora));
    switch (e.situacao()) {
        case Situacao::Conectada:
            return tr("%1: CONECTADA").arg(legenda);
        case Situacao::SemDados:
            return tr("%1: SEM DADOS há %2").arg(legenda, duracao(segundos));
        case Situacao::Desconectada:
            return tr("%1: DESCONECTADA há %2").arg(legenda, duracao(segundos));
        case Situacao::Parada:
            break;
    }
    return tr("%1: PARADA").arg(legenda);
}

QString IndicadorLigacoes::detalhe(const EstadoLigacao& e) { return e.motivo().simplified(); }

QColor IndicadorLigacoes::cor(const EstadoLigacao& e) {
    switch (e.situacao()) {
        case Situacao::Conectada:
            return QColor(0, 128, 0);
        case Situacao::SemDados:
            return QColor(200, 120, 0);
        case Situacao::Desconectada:
            return QColor(200, 0, 0);
        case Situacao::Parada:
            break;
    }
    return QColor(96, 96, 96);
}

void IndicadorLigacoes::atualizar() {
    const QDateTime agora = QDateTime::currentDateTime();
    const struct {
        QWidget* painel;
        QLabel *titulo, *motivo;
        const EstadoLigacao& estado;
        QString legenda;
    } paineis[] = {
        {painelBalanca_, lblBalanca, lblBalancaMotivo, balanca_, tr("BALANÇA")},
        {painelBanco_, lblBanco, lblBancoMotivo, banco_, tr("BANCO DE DADOS")},
        {painelImpressora_, lblImpressora, lblImpressoraMotivo, impressora_, tr("IMPRESSORA")}};
    for (const auto& p : paineis) {
        p.titulo->setText(titulo(p.legenda, p.estado, agora));
        p.motivo->setText(detalhe(p.estado));
        QPalette cores = p.painel->palette();
        cores.setColor(QPalette::Window, cor(p.estado));
        cores.setColor(QPalette::WindowText, Qt::white);
        p.painel->setPalette(cores);
    }
}

void escreverMudancasLigacoes(QObject* contexto, const QList<const EstadoLigacao*>& ligacoes) {
    for (const EstadoLigacao* e : ligacoes)
        QObject::connect(e, &EstadoLigacao::anunciar, contexto, [](const QString& linha) {
            QTextStream(stdout) << "ligação: " << linha << Qt::endl;
        });
}

}  // namespace pesagem
