#pragma once
// The network side of the station's traceability: a thread that owns the database connection
// "DBEcotrace" and the client, and sends the events it is handed strictly in the order they
// came, each with the client's attempts and log. The screen never waits for the service.
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <deque>
#include <exception>
#include <functional>
#include <memory>

#include "configuracao.h"
#include "conjunto_dados.h"
#include "ecotrace.h"

namespace pesagem {

class TFMXAutenticacao;

struct EventoEcoTrace {
    TIntegracao tipo = TIntegracao::tiAtualizaPeso;  // tiAtualizaPeso or tiCancelaPeso
    TClientDataSet dados;                            // the row to report, a copy of the screen's
    QString identificador;                           // the event's label in the log
};

class TrabalhadorEcoTrace : public QThread {
public:
    struct Parametros {
        QStringList params;  // the main connection's NAME=value list
        db::Configuracao configuracao;
        int codigoEmpresa = 0;
    };
    explicit TrabalhadorEcoTrace(Parametros parametros);
    // Sends what is still pending, then ends the thread.
    ~TrabalhadorEcoTrace() override;

    // Starts the thread and waits for its set-up: DBEcotrace connected with its session, the
    // credentials read, the port checked, the client created. Throws the set-up's error, after
    // which the thread has ended. Returns the credentials read.
    std::unique_ptr<TFMXAutenticacao> iniciar();

    void entregar(EventoEcoTrace evento);
    // Events handed over and not yet completely sent.
    int pendentes() const;
    // Waits up to ms for every event to be sent; true when none is left.
    bool esperarEnvio(int ms);

    // Runs in the thread once the client exists (tests shorten time-outs or fix the clock).
    std::function<void(TFMXEcoTrace&)> aoCriarCliente;

protected:
    void run() override;

private:
    void enviar(TFMXEcoTrace& cliente, EventoEcoTrace& evento);

    const Parametros parametros_;
    mutable QMutex mutex_;
    QWaitCondition mudou_;
    std::deque<EventoEcoTrace> fila_;
    bool enviando_ = false;
    bool encerrar_ = false;
    bool preparado_ = false;
    std::exception_ptr erroPreparacao_;
    std::unique_ptr<TFMXAutenticacao> credenciais_;
};

}  // namespace pesagem
