/*
 * Shows the state of each link as a coloured panel with a headline and a reason line. The
 * constructor builds the panels once; after that atualizar() rereads every EstadoLigacao and
 * rewrites texts and colours, whether woken by a state's mudou signal, the one-second timer or a
 * language change. Headline, reason, colour and duration come from static functions that touch no
 * widget. The states are kept as plain pointers and read on every tick, so they must outlive the
 * indicator. The function at the end is independent of the widget and prints announced changes to
 * standard output.
 */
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

QLabel* rotulo(QWidget* pai, const QString& nome, int pontos, bool negrito) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    // A reason can hold any characters a driver puts in it; as plain text, a "<" is shown and not
    // taken for markup.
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
    // A child widget does not paint its own background by default; without this the colour
    // atualizar() puts in the palette would not show.
    p->setAutoFillBackground(true);
    p->setMinimumWidth(280);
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

IndicadorLigacoes::IndicadorLigacoes(const QList<Ligacao>& ligacoes, QWidget* pai) : QFrame(pai) {
    setObjectName("IndicadorLigacoes");
    // The links the line cannot weigh without in large type on the first row; the printer and
    // the traceability service, which never stop the weighing, smaller on a row below.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    // Created without a parent; addLayout below hands them to the outer layout, which then owns
    // them.
    QHBoxLayout* linhas[2] = {new QHBoxLayout, new QHBoxLayout};
    for (QHBoxLayout* h : linhas) {
        h->setContentsMargins(0, 0, 0, 0);
        v->addLayout(h);
    }
    for (const Ligacao& l : ligacoes) {
        Painel p{l, nullptr, rotulo(this, "lblLigacao" + l.nome, l.secundaria ? 11 : 16, true),
                 rotulo(this, "lblLigacao" + l.nome + "Motivo", l.secundaria ? 9 : 10, false)};
        // A driver's long error wraps under the headline instead of widening the screen.
        p.motivo->setWordWrap(true);
        // The wrapped reason may take more lines; the headline keeps its height whatever.
        p.titulo->setMinimumHeight(QFontMetrics(p.titulo->font()).height());
        p.painel = painel(this, p.titulo, p.motivo);
        // The equal stretch of 1 lets the panels of a row share its spare width evenly.
        linhas[l.secundaria ? 1 : 0]->addWidget(p.painel, 1);
        connect(l.estado, &EstadoLigacao::mudou, this, &IndicadorLigacoes::atualizar);
        paineis_ << p;
    }
    // The time since the last change goes on counting.
    connect(&relogio_, &QTimer::timeout, this, &IndicadorLigacoes::atualizar);
    relogio_.start(1000);
    // Fills the panels at once; otherwise they would stay blank until the first tick, a second
    // later.
    atualizar();
}

void IndicadorLigacoes::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) atualizar();
    QFrame::changeEvent(e);
}

QString IndicadorLigacoes::duracao(qint64 s) {
    // Below a minute only seconds are shown, and from an hour on the seconds are dropped: 185
    // gives "3 min 05 s", 3600 gives "1 h 00 min" and 7859 gives "2 h 10 min".
    if (s < 60) return tr("%1 s").arg(s);
    if (s < 3600) return tr("%1 min %2 s").arg(s / 60).arg(s % 60, 2, 10, QChar('0'));
    return tr("%1 h %2 min").arg(s / 3600).arg(s / 60 % 60, 2, 10, QChar('0'));
}

QString IndicadorLigacoes::titulo(const QString& legenda, const EstadoLigacao& e,
                                  const QDateTime& agora) {
    // If the system clock is set back, the start of the situation lies in the future; the time
    // then shows as 0 s, not negative.
    const qint64 segundos = std::max<qint64>(0, e.desde().secsTo(agora));
    switch (e.situacao()) {
        case Situacao::Conectada:
            return tr("%1: CONECTADA").arg(legenda);
        case Situacao::SemDados:
            return tr("%1: SEM DADOS há %2").arg(legenda, duracao(segundos));
        case Situacao::Desconectada:
            return tr("%1: DESCONECTADA há %2").arg(legenda, duracao(segundos));
        case Situacao::Aguardando:
            return tr("%1: AGUARDANDO RESPOSTA").arg(legenda);
        case Situacao::Parada:
            break;
    }
    return tr("%1: PARADA").arg(legenda);
}

// Line breaks and runs of blanks in the reason become single spaces, so only word wrapping decides
// its lines.
QString IndicadorLigacoes::detalhe(const EstadoLigacao& e) { return e.motivo().simplified(); }

QColor IndicadorLigacoes::cor(const EstadoLigacao& e) {
    switch (e.situacao()) {
        case Situacao::Conectada:
            return QColor(0, 128, 0);
        case Situacao::SemDados:
            return QColor(200, 120, 0);
        case Situacao::Desconectada:
            return QColor(200, 0, 0);
        case Situacao::Aguardando:  // neither green nor red: nothing is known yet
            return QColor(40, 90, 160);
        case Situacao::Parada:
            break;
    }
    return QColor(96, 96, 96);
}

void IndicadorLigacoes::atualizar() {
    const QDateTime agora = QDateTime::currentDateTime();
    for (const Painel& p : paineis_) {
        const EstadoLigacao& estado = *p.ligacao.estado;
        p.titulo->setText(titulo(tr(p.ligacao.legenda), estado, agora));
        p.motivo->setText(detalhe(estado));
        QPalette cores = p.painel->palette();
        cores.setColor(QPalette::Window, cor(estado));
        // The labels set no palette of their own and inherit this white from the panel.
        cores.setColor(QPalette::WindowText, Qt::white);
        p.painel->setPalette(cores);
    }
}

// Destroying contexto ends these connections, so it sets how long the lines go on being written.
void escreverMudancasLigacoes(QObject* contexto, const QList<const EstadoLigacao*>& ligacoes) {
    for (const EstadoLigacao* e : ligacoes)
        QObject::connect(e, &EstadoLigacao::anunciar, contexto, [](const QString& linha) {
            QTextStream(stdout) << IndicadorLigacoes::tr("ligação: %1").arg(linha) << Qt::endl;
        });
}

}  // namespace pesagem
