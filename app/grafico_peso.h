#pragma once
// The monitor window's weight over time: the readings of the last seconds as a line, the settled
// stretches shaded, the minimum weight, and where the weighing routine would confirm a weight
// (the first settled reading over the minimum after the scale went below it), fed by the
// monitor's one source as its lines are.
#include <QWidget>
#include <deque>
#include <vector>

#include "monitor_balanca.h"

namespace pesagem::programa {

class GraficoPeso : public QWidget {
    Q_OBJECT
public:
    struct Ponto {
        qint64 ms;
        double peso;
        bool estavel;
    };
    // pesoMinimo: the station's least weight for a side (10 kg where the species gives none).
    GraficoPeso(MonitorBalanca& fonte, double pesoMinimo, QWidget* pai = nullptr);

    const std::deque<Ponto>& pontos() const { return pontos_; }
    const std::vector<Ponto>& confirmacoes() const { return confirmacoes_; }
    static constexpr qint64 kJanelaMs = 30000;  // the chart's width in time

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void receber(const EventoMonitor& e);

    double pesoMinimo_;
    bool armado_ = true;  // the scale went below the minimum since the last confirmation
    std::deque<Ponto> pontos_;
    std::vector<Ponto> confirmacoes_;
};

}  // namespace pesagem::programa
