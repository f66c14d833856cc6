/*
 * Runs the station with nobody at the screen, bounds its time and turns the count of recorded
 * sides into an exit code. TempoLimite waits in a thread of its own until its destructor says the
 * run ended; if the limit comes first, it asks the windows to close and, failing that, ends the
 * process. Vigia needs qApp to exist already, since the count travels in one of its properties.
 */
#include "execucao_sem_operador.h"

#include <unistd.h>

#include <QApplication>
#include <QTextStream>
#include <chrono>
#include <cstdio>

namespace pesagem::programa {

namespace {
const char* const kTempoEsgotado =
    QT_TRANSLATE_NOOP("pesagem::programa::Vigia", "tempo limite de %1 s atingido");
const char* const kNaoParou = QT_TRANSLATE_NOOP(
    "pesagem::programa::Vigia", "a estação não parou %1 s depois do tempo limite; encerrada");
const char* const kGravados = QT_TRANSLATE_NOOP("pesagem::programa::Vigia", "lados gravados: %1");

// The unattended output reads in the station's language too.
QString traduzir(const char* texto) {
    return QCoreApplication::translate("pesagem::programa::Vigia", texto);
}

void escreverErro(const QString& linha) {
    const QByteArray bytes = ("pesagem-abate run: " + linha + "\n").toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
}  // namespace

void prepararSemOperador() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PESAGEM_SEM_OPERADOR", "1");
}

TempoLimite::TempoLimite(int segundos) {
    if (segundos > 0) thread_ = std::thread([this, segundos] { vigiar(segundos); });
}

TempoLimite::~TempoLimite() {
    {
        // Set under the mutex, or the watcher could test terminou_ and fall asleep just before the
        // notification. The lock is gone again before join, because the watcher needs it to wake.
        std::lock_guard trava(mutex_);
        terminou_ = true;
    }
    fim_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void TempoLimite::vigiar(int segundos) {
    using namespace std::chrono;
    std::unique_lock trava(mutex_);
    if (fim_.wait_for(trava, seconds(segundos), [this] { return terminou_; })) return;
    esgotado_ = true;
    escreverErro(traduzir(kTempoEsgotado).arg(segundos));
    // Asked again while waiting: a screen that was still opening closes once it shows.
    const auto prazo = steady_clock::now() + seconds(kCarenciaSegundos);
    while (steady_clock::now() < prazo) {
        // Queued, since windows belong to the GUI thread and this is the watcher's.
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
        if (fim_.wait_for(trava, milliseconds(250), [this] { return terminou_; })) return;
    }
    escreverErro(traduzir(kNaoParou).arg(kCarenciaSegundos));
    // _exit runs no destructors and flushes no stdio buffers, so they are flushed here.
    std::fflush(nullptr);
    _exit(4);
}

Vigia::Vigia(int pararApos) : pararApos_(pararApos) {
    qputenv("PESAGEM_PARAR_APOS", QByteArray::number(pararApos));
    qApp->setProperty("pesagemLadosGravados", 0);
}

int Vigia::resultado(bool tempoEsgotado) {
    const int gravados = qApp->property("pesagemLadosGravados").toInt();
    QTextStream(stdout) << traduzir(kGravados).arg(gravados) << Qt::endl;
    // With pararApos 10, 8 sides give 4 even within the time; with 0 only the time limit does.
    return tempoEsgotado || (pararApos_ > 0 && gravados < pararApos_) ? 4 : 0;
}

}  // namespace pesagem::programa
