#pragma once
// Unattended running (a kiosk, or a plant trying a new scale): no display, every box written to
// standard error, weighing started as soon as the screen shows, and an exit code that says
// whether the sides asked for were recorded in time.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace pesagem::programa {

// Offscreen platform and the settings the station's screen reads to run by itself; must run
// before the application object exists.
void prepararSemOperador();

// The time limit holds whatever the station is doing. When it comes, the windows are asked to
// close, as the operator would close them; a station that does not come back (a statement
// waiting on a lock, a server that does not answer) ends the process with code 4.
class TempoLimite {
public:
    explicit TempoLimite(int segundos);  // 0: no limit
    ~TempoLimite();                      // the run ended: stops watching
    TempoLimite(const TempoLimite&) = delete;
    TempoLimite& operator=(const TempoLimite&) = delete;
    bool esgotado() const { return esgotado_; }

    // To stop after being asked: the close waits up to 5 s for traceability events.
    static constexpr int kCarenciaSegundos = 7;

private:
    void vigiar(int segundos);

    std::mutex mutex_;
    std::condition_variable fim_;
    bool terminou_ = false;
    std::atomic<bool> esgotado_{false};
    std::thread thread_;
};

// The sides this station recorded while the screen ran (other stations weighing the same day
// do not count), as the screen reports them to the application object.
class Vigia {
public:
    explicit Vigia(int pararApos);
    // 0 when the sides asked for were recorded in time, 4 otherwise.
    int resultado(bool tempoEsgotado);

private:
    int pararApos_;
};

}  // namespace pesagem::programa
