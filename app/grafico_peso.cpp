/*
 * Keeps the last 30 s of weight readings and draws them as a chart. The constructor registers
 * receber with the monitor; receber stores each processed reading, replays the arm-and-confirm
 * rule and drops what has left the window. paintEvent changes none of this and works out both axes
 * afresh from what is stored. A new reading does not repaint the chart by itself: whoever holds
 * the widget calls update().
 */
#include "grafico_peso.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "textos.h"

namespace pesagem::programa {

namespace {
const QColor kLinha(20, 45, 95);
const QColor kEstavel(200, 235, 200);
const QColor kMinimo(200, 40, 40);
const QColor kConfirma(10, 130, 10);

// A round step for about five grid lines over `alcance`.
double passoGrade(double alcance) {
    // For alcance 270, bruto is 54 and potencia 10; 10, 20 and 50 are too small, so the step is
    // 100.
    const double bruto = alcance / 5;
    const double potencia = std::pow(10, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potencia >= bruto) return m * potencia;
    // bruto lies below 10 * potencia, so the loop finds a step; this covers rounding in the
    // logarithm.
    return 10 * potencia;
}
}  // namespace

GraficoPeso::GraficoPeso(MonitorBalanca& fonte, double pesoMinimo, QWidget* pai)
    : QWidget(pai), pesoMinimo_(pesoMinimo) {
    setObjectName("graficoPeso");
    setMinimumHeight(220);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The view captures this, so the chart must live as long as fonte may call it.
    fonte.adicionarVista([this](const EventoMonitor& e) { receber(e); });
}

// As the weighing routine decides: below the minimum arms it; the first settled reading over
// the minimum while armed is where it would confirm.
void GraficoPeso::receber(const EventoMonitor& e) {
    if (e.tipo != EventoMonitor::Tipo::Quadro || !e.leitura.processado) return;
    const Ponto p{e.ms, e.leitura.peso, e.leitura.estavel};
    pontos_.push_back(p);
    if (p.peso < pesoMinimo_) {
        // With a minimum of 10, the readings 0, 120 moving, 121 settled, 121 settled confirm once:
        // 0 arms, the first settled 121 confirms and disarms, and the second counts for nothing
        // until the weight falls below 10 again.
        armado_ = true;
    } else if (armado_ && p.estavel) {
        armado_ = false;
        confirmacoes_.push_back(p);
    }
    while (!pontos_.empty() && pontos_.front().ms < p.ms - kJanelaMs) pontos_.pop_front();
    // Trimming from the front relies on readings coming in time order. With the newest at 45000
    // ms, marks before 15000 go and one at exactly 15000 stays.
    while (!confirmacoes_.empty() && confirmacoes_.front().ms < p.ms - kJanelaMs)
        confirmacoes_.erase(confirmacoes_.begin());
}

void GraficoPeso::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const QRectF area =
        QRectF(rect()).adjusted(fm.horizontalAdvance("00000.0") + 12, 10, -14, -(fm.height() + 10));
    // The axis stands still at 0 to 30 s until a reading passes 30 s, then slides with the newest
    // one.
    const qint64 fim = pontos_.empty() ? kJanelaMs : std::max(pontos_.back().ms, kJanelaMs);
    const qint64 inicio = fim - kJanelaMs;
    // Starting above the minimum keeps its line inside the chart even when the scale is empty.
    double maximo = pesoMinimo_ * 1.5;
    for (const Ponto& p : pontos_) maximo = std::max(maximo, p.peso);
    const double passo = passoGrade(maximo * 1.08);
    // Rounded up to a whole step so that the top edge is a grid line: a highest weight of 250
    // gives 270, step 100 and a top of 300.
    maximo = std::ceil(maximo * 1.08 / passo) * passo;
    auto x = [&](qint64 ms) {
        return area.left() + area.width() * double(ms - inicio) / kJanelaMs;
    };
    auto y = [&](double peso) {
        // Weights below zero are drawn on the zero line, not under the chart.
        return area.bottom() - area.height() * std::max(0.0, peso) / maximo;
    };

    // Settled stretches behind everything else, each drawn whole (no seams between readings).
    for (size_t i = 0; i < pontos_.size();) {
        // Grows while both ends are settled. A lone settled reading has no width and gets no
        // shade; i moves on by at least one either way.
        size_t fimTrecho = i;
        while (fimTrecho + 1 < pontos_.size() && pontos_[i].estavel &&
               pontos_[fimTrecho + 1].estavel)
            ++fimTrecho;
        if (fimTrecho > i)
            g.fillRect(QRectF(QPointF(x(pontos_[i].ms), area.top()),
                              QPointF(x(pontos_[fimTrecho].ms), area.bottom())),
                       kEstavel);
        i = fimTrecho + 1;
    }
    g.setPen(QColor(225, 225, 225));
    g.setFont(font());
    // The small margin keeps the top line when adding passo repeatedly lands a hair above maximo.
    for (double v = 0; v <= maximo + 1e-9; v += passo) {
        g.setPen(QColor(225, 225, 225));
        g.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
        g.setPen(Qt::darkGray);
        g.drawText(QRectF(0, y(v) - fm.height() / 2.0, area.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // The first multiple of 5 s after inicio: 12300 gives 15000, and 0 gives 5000.
    for (qint64 s = (inicio / 5000 + 1) * 5000; s <= fim; s += 5000) {
        g.setPen(QColor(235, 235, 235));
        g.drawLine(QPointF(x(s), area.top()), QPointF(x(s), area.bottom()));
        g.setPen(Qt::darkGray);
        g.drawText(QRectF(x(s) - 40, area.bottom() + 4, 80, fm.height()), Qt::AlignCenter,
                   Textos::tr("%1 s").arg(s / 1000));
    }
    g.setPen(QPen(kMinimo, 1.5, Qt::DashLine));
    g.drawLine(QPointF(area.left(), y(pesoMinimo_)), QPointF(area.right(), y(pesoMinimo_)));
    g.drawText(QRectF(area.left() + 6, y(pesoMinimo_) - fm.height() - 2, 400, fm.height()),
               Qt::AlignLeft, Textos::tr("peso mínimo %1 kg").arg(pesoMinimo_));
    for (const Ponto& c : confirmacoes_) {
        g.setPen(QPen(kConfirma, 1.5, Qt::DashLine));
        g.drawLine(QPointF(x(c.ms), area.top()), QPointF(x(c.ms), area.bottom()));
        g.setBrush(kConfirma);
        g.drawEllipse(QPointF(x(c.ms), y(c.peso)), 5, 5);
        g.setPen(kConfirma);
        const QString texto = Textos::tr("confirmaria %1 kg").arg(c.peso);
        const double largura = fm.horizontalAdvance(texto) + 8;
        // The label moves to the left of its line when it would run past the right edge.
        const double esquerda =
            x(c.ms) + largura + 6 > area.right() ? x(c.ms) - largura - 6 : x(c.ms) + 6;
        g.drawText(QRectF(esquerda, area.top() + 2, largura, fm.height()), Qt::AlignLeft, texto);
    }
    if (!pontos_.empty()) {
        QPainterPath linha;
        linha.moveTo(x(pontos_.front().ms), y(pontos_.front().peso));
        for (const Ponto& p : pontos_) linha.lineTo(x(p.ms), y(p.peso));
        g.setPen(QPen(kLinha, 2));
        g.setBrush(Qt::NoBrush);
        g.drawPath(linha);
    }
    g.setPen(Qt::gray);
    g.setBrush(Qt::NoBrush);
    g.drawRect(area);
}

}  // namespace pesagem::programa
