#pragma once
// SIGINT and SIGTERM stop a running station as the operator's close would: the windows are asked
// to close (the recording in progress ends first, the summaries print, the traceability events
// not yet sent stay in the outbox), and the run ends with 130 or 143. A second signal does not
// wait: the process ends at once with the same code, and the outbox keeps what was queued.
#include <QObject>

class QSocketNotifier;

namespace pesagem::programa {

class ParadaPorSinal : public QObject {
public:
    ParadaPorSinal();
    ~ParadaPorSinal() override;
    ParadaPorSinal(const ParadaPorSinal&) = delete;
    ParadaPorSinal& operator=(const ParadaPorSinal&) = delete;

    // The signal received (SIGINT or SIGTERM), 0 while none.
    int sinal() const { return sinal_; }
    // 128 + the signal, as a shell reports a process a signal ended.
    int codigoSaida() const { return 128 + sinal_; }

private:
    void recebido();
    void pedirFechamento();

    QSocketNotifier* notificador_ = nullptr;
    int sinal_ = 0;
};

}  // namespace pesagem::programa
