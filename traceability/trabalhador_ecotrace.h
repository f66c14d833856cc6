#pragma once
// The network side of the station's traceability: a thread that owns the database connection
// "DBEcotrace" and the client, and drains the station's events from the outbox strictly in the
// order they were queued, each with the client's attempts and log, marking each sent or failed.
// The screen never waits for the service; what was not sent when the station stops stays in
// the outbox for its next start.
#include <QDeadlineTimer>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "configuracao.h"
#include "ecotrace.h"
#include "saida_rastreabilidade.h"

namespace pesagem {

class TFMXAutenticacao;
namespace db {
class TDatabase;
}

class TrabalhadorEcoTrace : public QThread {
public:
    struct Parametros {
        QStringList params;  // the main connection's NAME=value list
        db::Configuracao configuracao;
        int codigoEmpresa = 0;
        QString estacao;  // whose events it sends
    };
    // What the worker knows after each event or look at the outbox.
    struct Situacao {
        int pendentes = 0;        // -1 when the outbox cannot be read
        bool falhando = false;    // the last send, or the outbox itself, failed
        QString motivo;           // why, or the service's last reply
        bool aguardando = false;  // no send has had its outcome since the worker started
        int aReenviar = 0;  // sides whose weight report failed, waiting for the automatic re-send
    };
    explicit TrabalhadorEcoTrace(Parametros parametros);
    // Ends the thread at once: a request in progress is given up and its event, left as being
    // sent, goes again at the next start (a report and a cancellation are safe to repeat).
    ~TrabalhadorEcoTrace() override;

    // Starts the thread and waits for its set-up: DBEcotrace connected with its session, the
    // credentials read, the port checked, the client created. Throws the set-up's error, after
    // which the thread has ended. Returns the credentials read.
    std::unique_ptr<TFMXAutenticacao> iniciar();

    // An event was committed to the outbox: look at it now rather than at the next poll.
    void acordar();
    // Waits up to ms until the outbox holds nothing this station can send now; true then.
    bool esperarEnvio(int ms);

    // Called in the worker's thread: once the client exists (tests shorten time-outs or fix the
    // clock), after every change of situation, and for each event that failed all attempts.
    std::function<void(TFMXEcoTrace&)> aoCriarCliente;
    std::function<void(const Situacao&)> aoMudar;
    std::function<void(const EventoSaida&)> aoFalhar;

    // How long the worker waits before looking at the outbox again with nothing to send.
    static constexpr int kEsperaOciosoMs = 5000;
    static constexpr int kEsperaBloqueadoMs = 1000;
    // The station's failed weight reports go again as rescue weights, one side after another
    // while the service accepts them: when it accepts a report after failing, and at most this
    // often while it does not (tests shorten it; set before iniciar).
    static constexpr int kIntervaloReenvioMs = 5 * 60 * 1000;
    int intervaloReenvioMs = kIntervaloReenvioMs;

protected:
    void run() override;

private:
    bool preparar(std::unique_ptr<db::TDatabase>& conexao, std::unique_ptr<TFMXEcoTrace>& cliente);
    // One look at the outbox; the milliseconds to wait before the next, 0 for none.
    int passo(db::TDatabase& conexao, TFMXEcoTrace& cliente);
    void enviar(db::TDatabase& conexao, TFMXEcoTrace& cliente, EventoSaida& evento);
    // Queues the next side of the re-send in progress, or starts one when it is time; false
    // when there is none to queue.
    bool reenviarProximoLado(db::TDatabase& conexao);
    void publicar(db::TDatabase& conexao);

    const Parametros parametros_;
    mutable QMutex mutex_;
    QWaitCondition mudou_;
    bool novos_ = false;  // woken since the last look
    bool vazio_ = false;  // the last look found nothing to send
    bool encerrar_ = false;
    std::atomic<bool> interromper_{false};  // read by the client's HTTP while a request runs
    bool preparado_ = false;
    std::exception_ptr erroPreparacao_;
    std::unique_ptr<TFMXAutenticacao> credenciais_;
    // The worker's own thread only.
    QString falhaEnvio_;         // why the last send failed, empty after a success
    QString falhaBanco_;         // why the outbox could not be read
    bool respondeu_ = false;     // a send has had its outcome
    bool servicoFalhou_ = true;  // the last report (not a rescue) failed, or none went yet
    bool reenviarAgora_ = false;
    QDeadlineTimer proximoReenvio_{0};  // expired: the first idle look re-sends
    // The sides the re-send in progress has queued; none when no re-send is in progress.
    std::optional<std::set<std::tuple<QDate, qint64, int>>> reenvio_;
};

}  // namespace pesagem
