/*
 * Shows a scale monitor's events in a window, with a large reading, a status line, a chart and a
 * list. Work is split in two: receber runs for each event and only stores text, and a timer calls
 * atualizar every 150 ms to put that text into the widgets. Both use the same members without a
 * lock, so events have to arrive on the GUI thread.
 */
#include "janela_monitor.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "linhas_monitor.h"
#include "textos.h"

namespace pesagem::programa {

namespace {
constexpr int kIntervaloMs = 150;  // a few refreshes a second, whatever the scale's rate

QLabel* rotulo(QWidget* pai, int pontos, bool negrito) {
    auto* l = new QLabel(pai);
    QFont f = l->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    l->setFont(f);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}
// The last reading read from afar: the weight, then settled (green) or moving (amber) and zero.
QString leituraGrande(const LeituraQuadro& l, int decimais) {
    // The label takes rich text, so this plain message is escaped; the format below carries its
    // own markup.
    if (!l.processado) return leituraMonitor(l, decimais).toHtmlEscaped();
    const QString estado = l.estavel ? Textos::tr("estável") : Textos::tr("instável");
    return QString("%1 kg&nbsp;&nbsp;&nbsp;<span style=\"color:%2\">%3</span>&nbsp;&nbsp;&nbsp;%4")
        .arg(QString::number(l.peso, 'f', std::max(0, decimais)), l.estavel ? "#0a8a0a" : "#c07000",
             estado, l.zero() ? Textos::tr("zero") : QString());
}
}  // namespace

JanelaMonitor::JanelaMonitor(MonitorBalanca& fonte, const QString& cabecalho, int decimais,
                             int maximoLinhas, QWidget* pai, double pesoMinimo)
    : QWidget(pai), fonte_(fonte), decimais_(decimais), maximoLinhas_(maximoLinhas) {
    setWindowTitle(Textos::tr("Monitor da balança"));
    auto* v = new QVBoxLayout(this);
    auto* topo = rotulo(this, 10, false);
    topo->setText(cabecalho);
    topo->setWordWrap(true);  // the configured frame is a long line
    v->addWidget(topo);
    leitura_ = rotulo(this, 22, true);
    leitura_->setObjectName("leitura");
    leitura_->setTextFormat(Qt::RichText);
    leitura_->setText(Textos::tr("Aguardando o primeiro quadro…"));
    v->addWidget(leitura_);
    situacao_ = rotulo(this, 12, false);
    situacao_->setObjectName("situacao");
    v->addWidget(situacao_);
    // The chart registers its own view with fonte_, apart from the window's below, so readings
    // reach it without passing through receber.
    grafico_ = new GraficoPeso(fonte_, pesoMinimo, this);
    v->addWidget(grafico_, 2);
    lista_ = new QPlainTextEdit(this);
    lista_->setReadOnly(true);
    lista_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Past this many lines the list drops its oldest by itself.
    lista_->setMaximumBlockCount(maximoLinhas_);
    lista_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    v->addWidget(lista_, 1);
    resize(1100, 820);

    fonte_.adicionarVista([this](const EventoMonitor& e) { receber(e); });
    connect(&quadro_, &QTimer::timeout, this, &JanelaMonitor::atualizar);
    quadro_.start(kIntervaloMs);
    // Fills the status line at once instead of leaving it blank until the first tick.
    atualizar();
}

void JanelaMonitor::receber(const EventoMonitor& e) {
    pendentes_.push_back(linhaMonitor(e, decimais_));
    // The list could not keep more than this anyway: with a maximum of 5000, 5200 events between
    // two refreshes leave the last 5000.
    if (int(pendentes_.size()) > maximoLinhas_) pendentes_.pop_front();
    if (e.tipo == EventoMonitor::Tipo::Quadro) {
        // Only frames change the large reading and the rate; other events just add a line.
        ultimaLeitura_ = leituraGrande(e.leitura, decimais_);
        qps_ = e.quadrosPorSegundo;
    }
}

void JanelaMonitor::atualizar() {
    if (!pendentes_.empty()) {
        QStringList novas(pendentes_.begin(), pendentes_.end());
        pendentes_.clear();
        QScrollBar* barra = lista_->verticalScrollBar();
        // Taken before the append, which moves the maximum and would make a bar at the end look
        // scrolled back.
        const bool noFim = barra->value() == barra->maximum();
        // One append for the whole batch; each line still becomes a block of its own, so the block
        // limit counts lines.
        lista_->appendPlainText(novas.join('\n'));
        if (noFim) barra->setValue(barra->maximum());  // one reading back stays where it is
    }
    if (!ultimaLeitura_.isEmpty()) leitura_->setText(ultimaLeitura_);
    grafico_->update();
    const qint64 desde = fonte_.desdeUltimo();
    // After 2 s of silence the rate shows 0 instead of the last one received: 12.5 with 2300 ms
    // since the last frame prints 0.0. Before the first frame qps_ is still -1, which prints as a
    // dash.
    situacao_->setText(
        Textos::tr("%1 | %2 quadros | %3")
            .arg(quadrosPorSegundo(fonte_.algumQuadro() && desde >= 2000 ? 0 : qps_))
            .arg(fonte_.quadros())
            .arg(fonte_.algumQuadro()
                     ? Textos::tr("último quadro há %1 s").arg(desde / 1000.0, 0, 'f', 1)
                     : Textos::tr("nenhum quadro em %1 s").arg(desde / 1000.0, 0, 'f', 1)) +
        " | " + recusados(fonte_));
}

QStringList JanelaMonitor::linhas() const {
    // Without SkipEmptyParts an empty list would come back as one empty line.
    return lista_->toPlainText().split('\n', Qt::SkipEmptyParts);
}

}  // namespace pesagem::programa
