#pragma once
// The weighing station's side of traceability: whether the integration is on, the client set up
// when the screen is created, the two datasets the operations read, the log label of each event,
// and the hand-over of each event to the worker thread. The screen calls it in one line at each
// place: creation, after every recording, during a reversal, on closing.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "conjunto_dados.h"
#include "consulta.h"
#include "ecotrace.h"

namespace pesagem {

class TFMXAutenticacao;
class TFMXRecursosAPI;
class TrabalhadorEcoTrace;

// The session set-up of the traceability connection: role with its password, language and
// formats, the screen's company.
void configurarSessaoEcoTrace(const QString& nomeConexao, int codigoEmpresa);
void DBEcotraceAfterConnect(db::TDatabase& conexao, int codigoEmpresa);

class EcoTraceEstacao {
public:
    explicit EcoTraceEstacao(db::TDatabase& principal);
    // Sends what is still pending, then frees the credentials and the client.
    ~EcoTraceEstacao();
    EcoTraceEstacao(const EcoTraceEstacao&) = delete;
    EcoTraceEstacao& operator=(const EcoTraceEstacao&) = delete;

    // Creation step: the client, when the integration is registered. A failure goes to the
    // error presentation and leaves the screen without a client (its events are not sent).
    void criarClienteEcoTrace(int codigoEmpresa, double modoClassificacaoFinal);
    bool possuiIntegracaoEcoTrace();
    bool permiteAtualizarPesoEcoTrace();

    // After the recording of a side, posted or not: the weight report. lote is the screen's
    // open-lot list on its current row; banda is "A" or "B".
    void atualizarPeso(const db::TQuery& lote, const QDate& dataAbate, const QString& banda,
                       qint64 sequencia, double peso);
    // The same once a recording has reached its post (postagemTentada), whether the post held
    // or failed; the flag is cleared, so that the report goes once however the recording ends.
    void atualizarPesoPostado(bool& postagemTentada, const db::TQuery& lote, const QDate& dataAbate,
                              const QString& banda, qint64 sequencia, double peso);
    // During a confirmed reversal, before its database changes: the weight cancellation. An
    // unregistered resource raises here, so that the reversal stops.
    void cancelarPeso(const db::TQuery& lote, const QDate& dataAbate, const QString& banda,
                      qint64 sequencia);
    // On closing the screen: waits for the events not yet sent, telling how many are left.
    void enviarPendentes(const std::function<void(const QString&)>& exibirMensagem);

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

private:
    static QString idLoteEcoTrace(const db::TQuery& lote);
    static QString identificador(const TClientDataSet& dados);
    void criarClienteEcoTraceOuFalhar();
    void entregar(TIntegracao tipo, const TClientDataSet& dados);

    db::TDatabase& principal_;
    int codigoEmpresa_ = 0;
    double modoClassificacaoFinal_ = 0;
    std::unique_ptr<TFMXRecursosAPI> recursos_;
};

}  // namespace pesagem
