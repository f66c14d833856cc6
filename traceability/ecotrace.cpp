// The client's transport, authentication, failure reply and request log.
#include "ecotrace.h"

#include <nlohmann/json.hpp>

#include "apoio_ecotrace.h"
#include "autenticacao.h"
#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "recursos_api.h"
#include "texto_json.h"
#include "transacao.h"
#include "transporte_http.h"

namespace pesagem {

using namespace ecotrace;

TFMXEcoTrace::TFMXEcoTrace(const QString&, int)
    : FRestClient(std::make_unique<TransporteHttp>(1000, 1000)) {}

TFMXEcoTrace::~TFMXEcoTrace() = default;

void TFMXEcoTrace::setDataBaseNameLog(const QString& nome) {
    // IdApiIntegracao is handed over only when the registry object is built, and a repeated name
    // does not build it again, so the id must be set before the name.
    if (nome == FDataBaseNameLog) return;
    FDataBaseNameLog = nome;
    FRecursoAPI.reset();
    FRecursoAPI =
        std::make_unique<TFMXRecursosAPI>(nome, QStringLiteral("ECOTRACE"), IdApiIntegracao);
}

// Empties AToken before anything can fail, so the caller is never left with an old token. An error
// status, a connection error or an unusable reply leaves as an Erro that the log can show to the
// staff.
void TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO(QString& AToken) {
    AToken.clear();
    // The same FRestClient sends the operations too, so the x-access-token of an earlier request
    // must go before the credentials are sent.
    FRestClient->limparCabecalhos();
    FRestClient->adicionarCabecalho("Cache-Control", "no-cache");
    FRestClient->adicionarCabecalho("Content-Type", "application/json");
    // Read again on every authentication: a changed password counts from the next attempt.
    const TFMXAutenticacao credenciais(FDataBaseNameLog, CodigoEmpresaAutenticacao,
                                       QStringLiteral("ECOTRACE"), 0);
    FRestClient->definirArquivoCA(
        db::Sessao::padrao().database(FDataBaseNameLog).configuracao.arquivoCARastreabilidade);
    ObjetoJSON corpo;
    corpo.texto("cnpj", credenciais.CNPJ);
    corpo.texto("email", credenciais.EMAIL);
    corpo.texto("password", credenciais.SENHA);
    QByteArray resposta;
    try {
        resposta = FRestClient->enviar("POST", credenciais.BASEURL + "/Ecotrace/Autenticacao",
                                       corpo.emTexto().toUtf8());
    } catch (const ErroStatusHttp& e) {
        // A redirect's body is not searched for a message, so textoDoStatus can name the
        // destination instead.
        const QString mensagem =
            e.redirecionamento() ? QString() : membroDeErro(e.corpo(), {"error", "message"});
        throw Erro(!mensagem.isEmpty() ? mensagem : "Autenticação falhou: " + textoDoStatus(e));
    } catch (const ErroConexaoHttp& e) {
        throw Erro("Autenticação falhou: " + socketOuMensagem(e.mensagem()));
    }
    // An empty reply raises nothing: AToken stays empty, and enviarComTentativas goes on to send
    // its request with it.
    if (resposta.isEmpty()) return;
    // Said in words: the JSON reader's own texts mean nothing to the staff who read the log.
    const nlohmann::json j = objetoOuNulo(resposta);
    if (j.is_null())
        throw Erro("Autenticação falhou: a resposta não é um objeto JSON: " +
                   trecho(resposta, 100));
    if (!j.contains("token")) throw Erro("Autenticação falhou: a resposta não traz o token");
    AToken = comoTexto(j.at("token"));
}

// Takes the method, the address and the operation from FMetodo, FServico and FIntegracao, which
// must be set before the call. It returns true or throws; a failure is never a false.
bool TFMXEcoTrace::EnviarRequisicao(const QString& AToken, QString& ARetorno,
                                    const QString& ABody) {
    FRestClient->limparCabecalhos();
    FRestClient->adicionarCabecalho("Cache-Control", "no-cache");
    FRestClient->adicionarCabecalho("Content-type", "application/json");
    FRestClient->adicionarCabecalho("x-access-token", AToken);
    const QString prefixo =
        FIntegracao == TIntegracao::tiEscalaAbate
            ? QStringLiteral(
                  "Não foi possível fechar a Escala de Abate porque houve falha na "
                  "comunicação! Por favor, contacte o Setor de TI!\r")
            : QString();
    try {
        // In a GET, ABody is the query string and the body stays empty; in the other methods it is
        // the body, as UTF-8.
        const QByteArray resposta = FMetodo == "GET"
                                        ? FRestClient->enviar(FMetodo, FServico + "?" + ABody, {})
                                        : FRestClient->enviar(FMetodo, FServico, ABody.toUtf8());
        ARetorno = QString::fromUtf8(resposta);
        return true;
    } catch (const ErroStatusHttp& e) {
        // The members are tried in this order: a body with both "message" and "code" gives the
        // text of "message".
        throw Erro(prefixo + mensagemDoStatus(e, {"error", "message", "code"}));
    } catch (const ErroConexaoHttp& e) {
        throw Erro(prefixo + socketOuMensagem(e.mensagem()));
    }
}

// FMSGRetorno changes only when a reply arrives. After an exception it still holds the reply of an
// earlier request, so it must not be read as the result of the failed one.
void TFMXEcoTrace::ExecutarServico(const QString& AToken, const QString& AServico,
                                   const QString& ABody) {
    FServico = AServico;
    EnviarRequisicao(AToken, FMSGRetorno, ABody);
}

// The message goes between the quotes as it is: a quote in it makes the text invalid JSON,
// which the log then keeps as a reply that is not JSON.
QString TFMXEcoTrace::MontarJSONErro(const QString& AMensagem) {
    return "{\"msg\":\"" + AMensagem + "\",\"success\":false}";
}

// Both GravarLog and motivoDeRecusa judge a reply through this method, so the record in the log
// and the result of the attempt agree. For example, {"msg":"ok","success":true} gives the message
// "ok" and a success, while {"error":"x"} has no "success" and gives nullopt.
std::optional<TFMXEcoTrace::LeituraResposta> TFMXEcoTrace::lerResposta(
    const QString& ARetorno) const {
    if (ARetorno.trimmed().isEmpty()) return std::nullopt;
    LeituraResposta l;
    try {
        const nlohmann::json j = objetoOuNulo(ARetorno.toUtf8());
        // Text that is not a JSON object is kept whole as the message, with json and sucesso still
        // false: it is logged as a failure and counts as a refusal.
        if (!j.is_object()) {
            l.mensagem = ARetorno;
            return l;
        }
        // at() throws when the member is missing, and the catch below turns that into nullopt.
        l.mensagem = comoTexto(j.contains("msg") ? j.at("msg") : j.at("error"));
        l.json = true;
        const QString sucesso = comoTexto(j.at("success"));
        // Through comoTexto the boolean false and the string "false" read alike. These and an
        // empty string are failures; any other value counts as success.
        l.sucesso = !sucesso.isEmpty() && sucesso != "false";
        if (FIntegracao == TIntegracao::tiCodigoDeBarra && l.sucesso)
            l.mensagem = QStringLiteral("Código Solicitado com Sucesso");
    } catch (const std::exception&) {
        return std::nullopt;  // a reply the log cannot read
    }
    return l;
}

QString TFMXEcoTrace::motivoDeRecusa(const QString& ARetorno) const {
    const std::optional<LeituraResposta> l = lerResposta(ARetorno);
    // An empty or unreadable reply gives no reason, so enviarComTentativas takes it as delivered,
    // although GravarLog writes no record of it.
    if (!l || l->sucesso) return {};
    const QString mensagem = trecho(l->mensagem.toUtf8());
    return l->json ? "Recusado pelo serviço: " + mensagem
                   : "Resposta do serviço que não é JSON: " + mensagem;
}

void TFMXEcoTrace::GravarLog(const QString& ARequisicao, const QString& ARetorno) {
    if (FDataBaseNameLog.isEmpty()) return;
    const std::optional<LeituraResposta> leitura = lerResposta(ARetorno);
    if (!leitura) return;  // empty, or a reply the log cannot read: no record
    const QString mensagem = cortarParaLog(leitura->mensagem);
    // A reply that is not JSON goes only into the message column, and json_retorno stays empty.
    const QString jsonRetorno = leitura->json ? cortarParaLog(ARetorno) : QString();
    const int recurso = FRecursoAPI ? FRecursoAPI->ULTIMOIDINTEGRACAO : 0;
    try {
        db::TDatabase& banco = db::Sessao::padrao().database(FDataBaseNameLog);
        db::Transacao bloco(banco);
        db::TQuery q(banco, "qryInserirLogEcotrace",
                     "SELECT inserir_log_ecotrace(CAST(:id_integracao_recurso AS NUMERIC),"
                     " CAST(:datahora AS TEXT), CAST(:identificador AS TEXT),"
                     " CAST(:chave AS NUMERIC), CAST(:situacao AS TEXT), CAST(:json_envio AS TEXT),"
                     " CAST(:json_retorno AS TEXT), CAST(:mensagem_retorno AS TEXT))");
        q.setParam("id_integracao_recurso", recurso);
        q.setParam("datahora", relogio().toString("dd/MM/yyyy  HH:mm:ss"));
        q.setParam("identificador", FIntegracao == TIntegracao::tiCodigoDeBarra
                                        ? FSeqCodBarras + FBandaCodBarras + FLoteCodBarras
                                        : Identificador);
        q.setParam("chave", recurso);
        q.setParam("situacao", leitura->sucesso ? QStringLiteral("Executada")
                                                : QStringLiteral("Falha na Execução"));
        q.setParam("json_envio", ARequisicao);
        q.setParam("json_retorno", jsonRetorno);
        q.setParam("mensagem_retorno", mensagem);
        // The record is written by a function called in a SELECT, so the query is opened rather
        // than executed, and the commit comes after it.
        q.Open();
        bloco.commit();
    } catch (const std::exception&) {
        // The log never stops an operation.
    }
}

// Makes up to three attempts with no pause between them, and stops at the first reply that is not
// a refusal. A refusal followed by an acceptance returns true with FTentativas at 2 and
// FUltimoErro empty.
bool TFMXEcoTrace::enviarComTentativas(TIntegracao tipo, const QString& ABody,
                                       const std::function<QString()>& endereco, bool relancar) {
    FUltimoErro.clear();
    FTentativas = 0;
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        ++FTentativas;
        try {
            QString token;
            AutenticacaoExceptionEcoTraceMETODO(token);
            // Must be set before ExecutarServico: the prefix of the error text, the reading of the
            // reply and the log's identifier all depend on it.
            FIntegracao = tipo;
            FMetodo = "POST";
            // endereco() runs inside the try and again on each attempt, so an exception from it is
            // handled like a failed request.
            ExecutarServico(token, endereco(), ABody);
            GravarLog(ABody, FMSGRetorno);
            // A reply the log records as a failure is a refusal: no delivery, the next attempt.
            FUltimoErro = motivoDeRecusa(FMSGRetorno);
            if (FUltimoErro.isEmpty()) return true;
        } catch (const EnvioInterrompido&) {
            // The attempt was counted before it began. Interrupted during the second one,
            // FTentativas goes back to 1.
            --FTentativas;
            throw;  // the station is stopping: this attempt never completed, nothing to log
        } catch (const std::exception& e) {
            FUltimoErro = ecotrace::mensagemDe(e);
            // There is no reply to log here, so one is built with "success" false, which
            // lerResposta reads as a failure.
            GravarLog(ABody, MontarJSONErro(FUltimoErro));
        }
    }
    // Only three failed attempts lead here, and FUltimoErro holds the reason of the third.
    if (relancar) throw Erro(FUltimoErro);
    return false;
}

}  // namespace pesagem
