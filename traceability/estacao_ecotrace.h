#pragma once
// The weighing station's side of traceability: whether the integration is on, the client set up
// when the screen is created, the two datasets the operations read, the log label of each event,
// and the queueing of each event in the outbox that the worker thread drains. The screen calls it
// in one line at each place: creation, in the recording's and the reversal's transaction, after
// their commit, on closing.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "conjunto_dados.h"
#include "consulta.h"
#include "ecotrace.h"
#include "estado_ligacao.h"
#include "trabalhador_ecotrace.h"

namespace pesagem {

class TFMXAutenticacao;
class TFMXRecursosAPI;

// The session set-up of the traceability connection: role with its password, language and
// formats, the screen's company.
void configurarSessaoEcoTrace(const QString& nomeConexao, int codigoEmpresa);
void DBEcotraceAfterConnect(db::TDatabase& conexao, int codigoEmpresa);

class EcoTraceEstacao {
public:
    explicit EcoTraceEstacao(db::TDatabase& principal);
    // Stops the worker once the event it is sending is done; the rest stays in the outbox.
    ~EcoTraceEstacao();
    EcoTraceEstacao(const EcoTraceEstacao&) = delete;
    EcoTraceEstacao& operator=(const EcoTraceEstacao&) = delete;

    // Creation step: the client, when the integration is registered. A failure goes to the
    // error presentation and leaves the screen without a client; its events still go to the
    // outbox, for a later start to send.
    void criarClienteEcoTrace(int codigoEmpresa, double modoClassificacaoFinal);
    bool possuiIntegracaoEcoTrace();
    bool permiteAtualizarPesoEcoTrace();

    // The weight report of a recorded side, queued in the outbox on the screen's connection:
    // inside the recording's transaction, so that it exists exactly when the side is stored.
    // lote is the screen's open-lot list on its current row; banda is "A" or "B".
    void atualizarPeso(const db::TQuery& lote, const QDate& dataAbate, const QString& banda,
                       qint64 sequencia, double peso, double idCarcacaPesagem = 0);
    // The cancellation of a reversed side, queued inside the reversal's transaction. An
    // unregistered resource raises here, so that the reversal stops before its changes.
    void cancelarPeso(const db::TQuery& lote, const QDate& dataAbate, const QString& banda,
                      qint64 sequencia, double idCarcacaPesagem = 0);
    // After the transaction that queued events has committed: the worker looks at once.
    void acordar();
    // On closing the screen: waits up to esperaFechamentoMs for this station's events, telling
    // how many are left, then stops the worker; what is still pending is sent at the next start.
    void enviarPendentes(const std::function<void(const QString&)>& exibirMensagem);
    // This station's events not yet sent, read from the outbox.
    int pendentes();
    // Those and the station's events of the slaughter date that failed all their attempts.
    ContagemSaida contagem(const QDate& dataAbate);

    void prepararAtualizaPeso(int carcaca, qint64 sequencia, double peso, const QString& idLote,
                              const QDate& dataAbate);
    void enviarAtualizaPeso(TClientDataSet& dados);
    void prepararCancelaPeso(int carcaca, qint64 sequencia, const QString& idLote,
                             const QDate& dataAbate);
    void enviarCancelaPeso();

    db::TQuery Q_TestaMetodo;
    TClientDataSet CDS_AtualizaPesoResgate;
    TClientDataSet CDS_CancelaPeso;
    std::unique_ptr<TFMXAutenticacao> oFMXAutenticacao;
    // The client lives in this worker thread, with the connection DBEcotrace.
    std::unique_ptr<TrabalhadorEcoTrace> oLEcoTrace;
    // Runs in the worker once its client exists (tests shorten time-outs).
    std::function<void(TFMXEcoTrace&)> aoCriarCliente;
    // The service as the link indicator shows it: waiting for an answer until the first send's
    // outcome, connected after a send that went through, disconnected after one that failed all
    // its attempts, with the pending count, the sides waiting for a re-send and the reason.
    EstadoLigacao estado;
    // Called on the screen's thread for each event that failed all its attempts.
    std::function<void(const QString& linha)> aoFalharEvento;
    // The workstation whose events these are (the outbox keeps one line per station).
    QString estacao;
    int esperaFechamentoMs = 5000;
    // How often the worker re-sends failed weight reports while the service refuses them.
    int intervaloReenvioMs = TrabalhadorEcoTrace::kIntervaloReenvioMs;

private:
    static QString idLoteEcoTrace(const db::TQuery& lote);
    void criarClienteEcoTraceOuFalhar();
    void enfileirar(const QString& tipo, const TClientDataSet& dados, double idCarcacaPesagem);
    void mostrar(const TrabalhadorEcoTrace::Situacao& s);

    db::TDatabase& principal_;
    int codigoEmpresa_ = 0;
    double modoClassificacaoFinal_ = 0;
    double idCarcacaEvento_ = 0;
    std::unique_ptr<TFMXRecursosAPI> recursos_;
};

}  // namespace pesagem
