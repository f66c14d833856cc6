#pragma once
// The client of the EcoTrace traceability service: a new authentication before every attempt,
// one request with the token it got, and one record in the database log per attempt. Addresses
// and credentials come from the integration registry; nothing about the service is built in.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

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
    // The workstation's clock, for the log's date and time.
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    // Authenticates and yields the access token; raises with the messages of the service's
    // failures ("Autenticação falhou: ...").
    void AutenticacaoExceptionEcoTraceMETODO(QString& AToken);

    // The two events the station reports; true when one of three attempts got a reply without
    // an error. A resource that is not registered raises before anything is sent.
    bool AtualizaPesoEcotraceMETODO(TClientDataSet& ADataSet);
    bool CancelaPesoEcotraceMETODO(TClientDataSet& ADataSet);

    // The client's HTTP, exposed for its time-outs.
    TransporteHttp& transporte() { return *FRestClient; }

private:
    bool EnviarRequisicao(const QString& AToken, QString& ARetorno, const QString& ABody);
    void ExecutarServico(const QString& AToken, const QString& AServico, const QString& ABody);
    static QString MontarJSONErro(const QString& AMensagem);
    void GravarLog(const QString& ARequisicao, const QString& ARetorno);
    QString erroDeEnvio(const std::exception& e) const;
    // The pattern of both operations: up to three attempts, each authenticated and logged.
    bool enviarComTentativas(TIntegracao tipo, const QString& ABody,
                             const std::function<QString()>& endereco);

    friend struct AcessoTesteEcoTrace;

    QString FSeqCodBarras, FLoteCodBarras, FBandaCodBarras;
    std::unique_ptr<TransporteHttp> FRestClient;
    QString FMSGRetorno;
    QString FServico;
    QByteArray FMetodo = "POST";
    QString FDataBaseNameLog;
    std::unique_ptr<TFMXRecursosAPI> FRecursoAPI;
    TIntegracao FIntegracao = TIntegracao::tiAtualizaPeso;
};

}  // namespace pesagem
