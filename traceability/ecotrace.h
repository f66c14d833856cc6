#pragma once
// The client of the EcoTrace traceability service: a new authentication before every attempt,
// one request with the token it got, and one record in the database log per attempt. Addresses
// and credentials come from the integration registry; nothing about the service is built in.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "conjunto_dados.h"

namespace pesagem {

class TFMXRecursosAPI;
class TransporteHttp;

enum class TIntegracao {
    tiCorrelacionamento,
    tiClassificacaoAbate,
    tiCodigoDeBarra,
    tiPesoResgate,
    tiEscalaAbate,
    tiCancelaPeso,
    tiCancelaPesoMorto,
    tiAtualizaPeso,
    tiConsultaSequencialIA
};

class TFMXEcoTrace {
public:
    // Both arguments are accepted and not used: every address comes from the registries.
    TFMXEcoTrace(const QString& ABaseURL, int APorta);
    ~TFMXEcoTrace();
    TFMXEcoTrace(const TFMXEcoTrace&) = delete;
    TFMXEcoTrace& operator=(const TFMXEcoTrace&) = delete;

    // The connection (alias) of the registries and the log; a new name replaces the registry.
    void setDataBaseNameLog(const QString& nome);
    const QString& DataBaseNameLog() const { return FDataBaseNameLog; }
    int CodigoEmpresaAutenticacao = 0;
    int IdApiIntegracao = 0;
    QString Identificador;
    QString MSGRetorno() const { return FMSGRetorno; }
    // Why the last attempt of the last operation failed (empty after a success).
    QString UltimoErro() const { return FUltimoErro; }
    // The attempts the last operation made, each with its log record (the station's outbox
    // counts them).
    int Tentativas() const { return FTentativas; }
    // The workstation's clock, for the log's date and time.
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    // Authenticates and yields the access token; raises with the messages of the service's
    // failures ("Autenticação falhou: ...").
    void AutenticacaoExceptionEcoTraceMETODO(QString& AToken);

    // The two events the station reports; true when one of three attempts got a reply without
    // an error that the service did not refuse (a reply the log records as a failure is a
    // failed attempt). A resource that is not registered raises before anything is sent.
    bool AtualizaPesoEcotraceMETODO(TClientDataSet& ADataSet);
    bool CancelaPesoEcotraceMETODO(TClientDataSet& ADataSet);

    // The further operations; none of them is called by the station. Each returns true when a
    // request completed; the notes by each say where one differs from the two above.
    // Every schedule row with the array of all invoice rows, in one request.
    bool EscalaAbateEcotraceMETODO(TClientDataSet& ADataSet, TClientDataSet& ANotaFiscalDS);
    // The current row; raises the last error after the third failed attempt.
    bool EnviaCorrelacionamentoAbateEcotraceMETODO(TClientDataSet& ADataSet);
    // From the current row to the last, a request per row; true when one was accepted.
    bool EnviaClassificaoAbateEcotraceMETODO(TClientDataSet* ADataSet);
    // A GET per row; each bar code received is stored for the row's ID_CARCACA_PESAGEM.
    bool SolicitaCodigoBarrasEcotraceMETODO(TClientDataSet& ADataSet);
    bool AtualizaPesoResgateEcotraceMETODO(TClientDataSet& ADataSet);
    // An empty POST with a token of AutenticacaoEcoTraceMETODO; false without a token or when
    // the service refuses, sending errors raise.
    bool CancelaPesoMortoEcotraceMETODO();
    // Through the REST path with a bearer token; ARetorno takes the service's reply.
    bool ConsultaSequencialMETODO_IA(const QDate& ADataAbate, const QString& ASequencia, int ABanda,
                                     QString& ARetorno);

    // Up to three authentications, each failure logged; the token of the last, or empty.
    void AutenticacaoEcoTraceMETODO(QString& AToken);
    // The REST path's authentication (email and password to /auth/get-token); raises on a
    // refusal with the status and the service's message.
    void AutenticacaoExceptionEcoTraceMETODO_IA(QString& AToken);

    // The client's HTTP, exposed for its time-outs.
    TransporteHttp& transporte() { return *FRestClient; }

private:
    bool EnviarRequisicao(const QString& AToken, QString& ARetorno, const QString& ABody);
    void ExecutarServico(const QString& AToken, const QString& AServico, const QString& ABody);
    static QString MontarJSONErro(const QString& AMensagem);
    // A reply as the log reads it; none when the log cannot (empty, or a JSON object without
    // "success" or without both "msg" and "error").
    struct LeituraResposta {
        QString mensagem;
        bool json = false;
        bool sucesso = false;
    };
    std::optional<LeituraResposta> lerResposta(const QString& ARetorno) const;
    // Why the service refused a reply the log records as a failure; empty when it did not.
    QString motivoDeRecusa(const QString& ARetorno) const;
    void GravarLog(const QString& ARequisicao, const QString& ARetorno);
    QString erroDeEnvio(const std::exception& e) const;
    // The pattern of both operations: up to three attempts, each authenticated and logged.
    // relancar: the last failure raises to the caller instead of returning false.
    bool enviarComTentativas(TIntegracao tipo, const QString& ABody,
                             const std::function<QString()>& endereco, bool relancar = false);
    void GravarCodigoBarras(const QString& ARetorno, qint64 AIdCarcacaPesagem);
    bool solicitarCodigoDaLinha(TClientDataSet& ADataSet, const QString& endereco);
    // ATipoToken 1: "Authorization: Bearer", 0: "x-access-token".
    void EnviarRequisicaoREST(int ATipoToken, const QByteArray& AMetodo, QString& ARetorno,
                              const QString& ABody, const QString& AToken);

    friend struct AcessoTesteEcoTrace;

    QString FSeqCodBarras, FLoteCodBarras, FBandaCodBarras;
    std::unique_ptr<TransporteHttp> FRestClient;
    QString FMSGRetorno;
    QString FUltimoErro;
    int FTentativas = 0;
    QString FServico;
    QByteArray FMetodo = "POST";
    QString FDataBaseNameLog;
    std::unique_ptr<TFMXRecursosAPI> FRecursoAPI;
    TIntegracao FIntegracao = TIntegracao::tiAtualizaPeso;
};

}  // namespace pesagem
