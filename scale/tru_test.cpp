#include "tru_test.h"

#include <QMetaObject>

#include "guarda.h"
#include "link_balanca.h"

namespace pesagem {

namespace {
const QByteArray kRequisicao = QByteArrayLiteral("{RW}");
// Requests not yet on the wire beyond this are not piled up (a stalled line).
constexpr qint64 kLimiteSaida = 256;
}  // namespace

TTruTest::TTruTest(LinkSerial& comPort, qint16 tempoMilessegundos, QObject* pai)
    : QThread(pai),
      FPortaComunicacao(comPort),
      FTempoSolicitacaoPeso(tempoMilessegundos < 0 ? 0 : tempoMilessegundos) {
    start();
}

TTruTest::~TTruTest() { terminarEAguardar(); }

void TTruTest::terminarEAguardar() {
    requestInterruption();
    wait();
}

void TTruTest::run() {
    while (!isInterruptionRequested() && !falhou_) {
        if (FTempoSolicitacaoPeso > 0)
            msleep(FTempoSolicitacaoPeso);
        else
            usleep(500);  // back to back, without spinning the processor
        // One request in flight at a time, so a period of 0 cannot flood the UI thread.
        if (isInterruptionRequested() || pendente_.exchange(true)) continue;
        // The poller object lives on the UI thread: the call runs there, and is dropped if the
        // poller is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { executarGuardado([this] { solicitar(); }); }, Qt::QueuedConnection);
    }
    FprocessoTerminado = true;
}

void TTruTest::solicitar() {
    QSerialPort& porta = FPortaComunicacao.porta();
    if (porta.isOpen() && porta.bytesToWrite() < kLimiteSaida &&
        FPortaComunicacao.escrever(kRequisicao) < 0)
        falhou_ = true;
    pendente_ = false;
}

}  // namespace pesagem
