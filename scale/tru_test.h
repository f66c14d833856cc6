#pragma once
// The Tru-Test indicator answers requests instead of streaming: this worker writes "{RW}" to the
// scale's serial port every period while the port is open. QSerialPort belongs to the UI thread,
// so each write is handed to it through a queued call.
#include <QThread>
#include <atomic>

namespace pesagem {

class LinkSerial;

class TTruTest : public QThread {
    Q_OBJECT
public:
    // Starts polling at once, as the indicator's poller always did.
    TTruTest(LinkSerial& comPort, qint16 tempoMilessegundos, QObject* pai = nullptr);
    ~TTruTest() override;  // terminates and waits

    static TTruTest* SolicitarPesagens(LinkSerial& comPort, qint16 tempoMilessegundos,
                                       QObject* pai = nullptr) {
        return new TTruTest(comPort, tempoMilessegundos, pai);
    }

    bool processoTerminado() const { return FprocessoTerminado; }
    // Asks the loop to end and waits for it: at most one period.
    void terminarEAguardar();

protected:
    void run() override;

private:
    void solicitar();  // on the UI thread

    LinkSerial& FPortaComunicacao;
    const qint16 FTempoSolicitacaoPeso;
    std::atomic<bool> FprocessoTerminado{false};
    std::atomic<bool> pendente_{false};  // a request is queued and not written yet
    std::atomic<bool> falhou_{false};    // a write failed: the poller ends
};

}  // namespace pesagem
