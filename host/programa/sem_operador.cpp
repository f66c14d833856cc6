/*
 * Support for running the station with nobody at the screen. The environment is prepared first;
 * TempoLimite then watches the clock from its own thread and closes the windows or, failing that,
 * ends the process, while Vigia compares the sides recorded before and after to choose the exit
 * code.
 */
#include "sem_operador.h"

#include <unistd.h>

#include <QApplication>
#include <QTextStream>
#include <chrono>
#include <cstdio>

#include "conexao.h"
#include "consulta.h"

namespace pesagem::programa {

// Must run before QApplication is constructed, since Qt picks its platform there. It also makes
// haTela() true on a machine without a display.
void prepararSemOperador() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PESAGEM_SEM_OPERADOR", "1");
}

TempoLimite::TempoLimite(int segundos) {
    if (segundos > 0) thread_ = std::thread([this, segundos] { vigiar(segundos); });
}

TempoLimite::~TempoLimite() {
    {
        // The flag is set under the mutex so that the thread can't miss the wake-up between
        // testing it and going to sleep. The join then keeps the members alive until the thread is
        // done with them.
        std::lock_guard trava(mutex_);
        terminou_ = true;
    }
    fim_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void TempoLimite::vigiar(int segundos) {
    using namespace std::chrono;
    std::unique_lock trava(mutex_);
    // True means the object is being destroyed in time; the predicate keeps a spurious wake-up
    // from counting as either outcome.
    if (fim_.wait_for(trava, seconds(segundos), [this] { return terminou_; })) return;
    esgotado_ = true;
    std::fprintf(stderr, "pesagem-abate run: tempo limite de %d s atingido\n", segundos);
    std::fflush(stderr);
    // Asked again while waiting: a screen that was still opening closes once it shows.
    const auto prazo = steady_clock::now() + seconds(kCarenciaSegundos);
    while (steady_clock::now() < prazo) {
        // Widgets may be touched only from the GUI thread, so the close is queued to its event
        // loop; a loop that is stuck never runs it, hence the forced end below.
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
        if (fim_.wait_for(trava, milliseconds(250), [this] { return terminou_; })) return;
    }
    std::fprintf(stderr,
                 "pesagem-abate run: a estação não parou %d s depois do tempo limite; "
                 "encerrada\n",
                 kCarenciaSegundos);
    // _exit skips destructors and the flushing of stdio, so the buffers are written out first.
    std::fflush(nullptr);
    _exit(4);
}

Vigia::Vigia(db::TDatabase& banco, int pararApos) : banco_(banco), pararApos_(pararApos) {
    qputenv("PESAGEM_PARAR_APOS", QByteArray::number(pararApos));
    antes_ = ladosPesadosHoje();
}

// The day comes from the database's clock, not this machine's. COUNT skips nulls, so a row with
// both weighing dates adds 2 and one with a single date adds 1.
int Vigia::ladosPesadosHoje() {
    db::TQuery agora(banco_, {}, "SELECT sysdate() AS agora");
    agora.Open();
    db::TQuery q(banco_, {},
                 "SELECT COUNT(data_pesagem_banda_a) + COUNT(data_pesagem_banda_b) AS n"
                 " FROM registro_abate WHERE data_abate = :d");
    q.setParam("d", agora.asDate("agora"));
    q.Open();
    return int(q.asInteger("n"));
}

// With 10 sides before, 13 now and a target of 5, gravados is 3 and the result 4; without a target
// only the time limit gives 4.
int Vigia::resultado(bool tempoEsgotado) {
    const int gravados = ladosPesadosHoje() - antes_;
    QTextStream(stdout) << "lados gravados: " << gravados << Qt::endl;
    return tempoEsgotado || (pararApos_ > 0 && gravados < pararApos_) ? 4 : 0;
}

}  // namespace pesagem::programa
