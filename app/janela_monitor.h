#pragma once
// pesagem-abate balanca monitor --window: the monitor's lines in a window, with the last frame's
// reading, the frames per second and the time since the last frame in large type above them, and
// the weight over time (GraficoPeso) between.
#include <QTimer>
#include <QWidget>
#include <deque>

#include "grafico_peso.h"
#include "monitor_balanca.h"

class QLabel;
class QPlainTextEdit;

namespace pesagem::programa {

class JanelaMonitor : public QWidget {
    Q_OBJECT
public:
    // Shows what fonte hands its views from now on; cabecalho says which scale and frame layout.
    JanelaMonitor(MonitorBalanca& fonte, const QString& cabecalho, int decimais,
                  int maximoLinhas = 5000, QWidget* pai = nullptr, double pesoMinimo = 10);

    QStringList linhas() const;  // the lines in the list now, the oldest first
    void atualizar();            // draws what came since the last refresh

private:
    void receber(const EventoMonitor& e);

    MonitorBalanca& fonte_;
    int decimais_;
    int maximoLinhas_;
    QLabel* leitura_;
    QLabel* situacao_;
    QPlainTextEdit* lista_;
    GraficoPeso* grafico_;
    // A scale may send thousands of frames a second: lines wait here, as many as the list keeps,
    // and the window draws them a few times a second.
    std::deque<QString> pendentes_;
    QString ultimaLeitura_;
    double qps_ = -1;
    QTimer quadro_;
};

}  // namespace pesagem::programa
