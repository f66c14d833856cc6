/*
 * Drives the simulated scale from Qt timers, in one of two ways. Ciclo invents weighings as a
 * state machine: empty, climbing, stable, then empty again, sending the current reading at a fixed
 * rate until its limit is reached. Replay sends captured data instead, either at that fixed rate
 * or with the capture's own timing. Both write through the same outputs and end by printing "done"
 * and emitting terminado.
 */
#include "ciclo.h"

#include <cmath>
#include <cstdio>

namespace simulador {

namespace {
void imprimir(const QString& linha) {
    std::printf("%s\n", linha.toUtf8().constData());
    // Flushed on each line so that a program reading through a pipe sees it at once.
    std::fflush(stdout);
}
}  // namespace

Ciclo::Ciclo(const Opcoes& o, Saidas& saidas, QObject* pai)
    : QObject(pai), o_(o), saidas_(saidas), rng_(o.semente) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Ciclo::tick);
}

void Ciclo::iniciar() {
    entrar(Fase::Vazio);
    timer_.start(std::max(1, int(std::lround(1000.0 / o_.fps))));
}

// At least one tick, so a phase of zero seconds still happens. Half a second at 10 frames per
// second is 5 ticks.
int Ciclo::ticks(double segundos) const { return std::max(1, int(std::lround(segundos * o_.fps))); }

double Ciclo::proximoPeso() {
    // carcaca_ still counts only the finished arrivals here, so the first carcass takes index 0;
    // the list repeats when it runs out.
    if (!o_.pesos.isEmpty()) return o_.pesos[carcaca_ % o_.pesos.size()];
    const double passo = std::pow(10.0, -o_.layout.decimais);
    const double v = o_.minimo + rng_.generateDouble() * (o_.maximo - o_.minimo);
    // Rounds to the display's resolution: with one decimal the step is 0.1 and 123.456 becomes
    // 123.5.
    return std::round(v / passo) * passo;
}

void Ciclo::entrar(Fase f) {
    fase_ = f;
    switch (f) {
        case Fase::Vazio:
        // Final behaves like an empty scale, so zero readings go on for that time before the end
        // is announced.
        case Fase::Final:
            restante_ = ticks(o_.vazio);
            leitura_ = 0;
            estavel_ = true;
            break;
        case Fase::Chegando:
            alvo_ = proximoPeso();
            restante_ = ticks(o_.acomodacao);
            estavel_ = false;
            break;
        case Fase::Estavel:
            ++carcaca_;
            restante_ = ticks(o_.manter);
            leitura_ = alvo_;
            estavel_ = true;
            imprimir(
                QString("carcass %1 %2").arg(carcaca_).arg(textoPeso(alvo_, o_.layout.decimais)));
            break;
    }
}

void Ciclo::tick() {
    if (fase_ == Fase::Chegando) {
        // Readings climb towards the weight with some swing, never equal to it.
        const double passo = std::pow(10.0, -o_.layout.decimais);
        // With 10 ticks this runs from 0 to 0.9, so the factor below starts between 0.6 and 0.7
        // and ends between 0.915 and 1.015 of the weight.
        const double progresso = 1.0 - double(restante_) / ticks(o_.acomodacao);
        double v = alvo_ * (0.6 + 0.35 * progresso + 0.1 * rng_.generateDouble());
        v = std::round(v / passo) * passo;
        // A reading that rounds onto the target is moved up one step, so the exact weight appears
        // only once stable.
        leitura_ = std::fabs(v - alvo_) < passo / 2 ? alvo_ + passo : v;
    }
    const bool sequenciaCala = o_.layout.formato == Formato::Sequencia && fase_ != Fase::Estavel;
    if (o_.layout.formato != Formato::TruTest && !sequenciaCala) saidas_.enviar(quadroAtual());
    // Counted after sending, so a phase of n ticks covers n readings.
    if (--restante_ > 0) return;
    // An explicit count wins, otherwise the weight list is run once. 0 means no limit, as with
    // random weights and no count.
    const int limite = o_.ciclos >= 0 ? o_.ciclos : (o_.pesos.isEmpty() ? 0 : o_.pesos.size());
    switch (fase_) {
        case Fase::Vazio:
            entrar(Fase::Chegando);
            break;
        case Fase::Chegando:
            entrar(Fase::Estavel);
            break;
        case Fase::Estavel:
            entrar(limite > 0 && carcaca_ >= limite ? Fase::Final : Fase::Vazio);
            break;
        case Fase::Final:
            timer_.stop();
            imprimir("done");
            emit terminado();
            break;
    }
}

QByteArray Ciclo::quadroAtual() const {
    return montarQuadro(o_.layout, leitura_, estavel_, carcaca_);
}

Replay::Replay(const Opcoes& o, Saidas& saidas, QList<QByteArray> linhas, QList<qint64> tempos,
               QObject* pai)
    : QObject(pai), o_(o), saidas_(saidas), linhas_(std::move(linhas)), tempos_(std::move(tempos)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Replay::proxima);
}

void Replay::proxima() {
    if (proxima_ >= linhas_.size()) {
        proxima_ = 0;
        const int voltas = o_.ciclos >= 0 ? o_.ciclos : 1;
        // A count of 0 or 1 gives one pass, as volta_ is raised before the comparison.
        if (++volta_ >= voltas || linhas_.isEmpty()) {
            timer_.stop();
            imprimir("done");
            emit terminado();
            return;
        }
        // Makes the new pass's first read due now: with 5000 ms elapsed and a first time of 200
        // the offset is 4800, so a read captured at 700 leaves at 5500.
        if (!tempos_.isEmpty()) deslocamento_ = relogio_.elapsed() - tempos_.first();
    }
    saidas_.enviar(linhas_[proxima_++]);
    if (!tempos_.isEmpty()) agendar();
}

// The next read leaves when it arrived in the capture, counted from this pass's start.
void Replay::agendar() {
    timer_.stop();
    // After the last read the next call is due at once, and proxima then ends the replay or starts
    // another pass.
    const qint64 quando =
        proxima_ < tempos_.size() ? tempos_[proxima_] + deslocamento_ : relogio_.elapsed();
    timer_.setSingleShot(true);
    // Each delay is worked out from the running clock, so lateness does not add up; an overdue
    // read goes out immediately.
    timer_.start(int(std::max<qint64>(0, quando - relogio_.elapsed())));
}

void Replay::iniciar() {
    imprimir(
        QString("replay %1 %2").arg(linhas_.size()).arg(tempos_.isEmpty() ? "frames" : "reads"));
    if (tempos_.isEmpty()) {
        timer_.start(std::max(1, int(std::lround(1000.0 / o_.fps))));
        return;
    }
    relogio_.start();
    // Removes the capture's initial wait, so the first read is due at zero.
    deslocamento_ = tempos_.isEmpty() ? 0 : -tempos_.first();
    agendar();
}

}  // namespace simulador
