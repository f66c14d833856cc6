#pragma once
// The carcass cycle: an empty scale, a carcass arriving with unsettled readings, its settled
// weight held, the carcass leaving; one timer tick per frame.
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include "opcoes.h"
#include "saidas.h"

namespace simulador {

class Ciclo : public QObject {
    Q_OBJECT
public:
    Ciclo(const Opcoes& o, Saidas& saidas, QObject* pai = nullptr);
    void iniciar();
    // What the scale shows now (the Tru-Test answer is built from it).
    QByteArray quadroAtual() const;

signals:
    void terminado();

private:
    enum class Fase { Vazio, Chegando, Estavel, Final };
    void tick();
    void entrar(Fase f);
    int ticks(double segundos) const;
    double proximoPeso();

    const Opcoes& o_;
    Saidas& saidas_;
    QTimer timer_;
    QRandomGenerator rng_;
    Fase fase_ = Fase::Vazio;
    int restante_ = 0;  // ticks left in this phase
    int carcaca_ = 0;   // carcasses presented
    double alvo_ = 0;   // the settled weight of the carcass on the scale
    double leitura_ = 0;
    bool estavel_ = true;
};

// Sends the lines of a file as raw frames, one per tick; or, given their times, each read of a
// capture when it arrived in the capture.
class Replay : public QObject {
    Q_OBJECT
public:
    Replay(const Opcoes& o, Saidas& saidas, QList<QByteArray> linhas, QList<qint64> tempos = {},
           QObject* pai = nullptr);
    void iniciar();

signals:
    void terminado();

private:
    const Opcoes& o_;
    Saidas& saidas_;
    void proxima();
    void agendar();

    QList<QByteArray> linhas_;
    QList<qint64> tempos_;  // ms since the start of the capture, one per line; empty: per tick
    QElapsedTimer relogio_;
    qint64 deslocamento_ = 0;  // the capture time the current pass started at
    QTimer timer_;
    int proxima_ = 0, volta_ = 0;
};

}  // namespace simulador
