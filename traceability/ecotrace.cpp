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
    if (nome == FDataBaseNameLog) return;
    FDataBaseNameLog = nome;
    FRecursoAPI.reset();
    FRecursoAPI =
        std::make_unique<TFMXRecursosAPI>(nome, QStringLiteral("ECOTRACE"), IdApiIntegracao);
}

void TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO(QString& AToken) {
    AToken.clear();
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
        const QString mensagem = membroDeErro(e.corpo(), {"error", "message"});
        throw Erro(!mensagem.isEmpty() ? mensagem
                                       : "Autenticação falhou: " + QString::fromUtf8(e.corpo()));
    } catch (const ErroConexaoHttp& e) {
        throw Erro("Autenticação falhou: " + socketOuMensagem(e.mensagem()));
    }
    if (resposta.isEmpty()) return;
    try {
        const nlohmann::json j =
            nlohmann::json::parse(resposta.constData(), resposta.constData() + resposta.size());
        AToken = comoTexto(j.at("token"));
    } catch (const nlohmann::json::exception& e) {
        throw Erro(QString::fromUtf8(e.what()));
    }
}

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
        const QByteArray resposta = FMetodo == "GET"
                                        ? FRestClient->enviar(FMetodo, FServico + "?" + ABody, {})
                                        : FRestClient->enviar(FMetodo, FServico, ABody.toUtf8());
        ARetorno = QString::fromUtf8(resposta);
        return true;
    } catch (const ErroStatusHttp& e) {
        const QString mensagem = membroDeErro(e.corpo(), {"error", "message", "code"});
        throw Erro(prefixo + (mensagem.isEmpty() ? QString::fromUtf8(e.corpo()) : mensagem));
    } catch (const ErroConexaoHttp& e) {
        throw Erro(prefixo + socketOuMensagem(e.mensagem()));
    }
}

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

void TFMXEcoTrace::GravarLog(const QString& ARequisicao, const QString& ARetorno) {
    if (ARetorno.trimmed().isEmpty() || FDataBaseNameLog.isEmpty()) return;
    QString mensagem, jsonRetorno, sucesso;
    try {
        const nlohmann::json j = objetoOuNulo(ARetorno.toUtf8());
        if (j.is_object()) {
            mensagem = comoTexto(j.contains("msg") ? j.at("msg") : j.at("error"));
            jsonRetorno = ARetorno;
            sucesso = comoTexto(j.at("success"));
            if (sucesso.isEmpty()) sucesso = QStringLiteral("false");
            if (FIntegracao == TIntegracao::tiCodigoDeBarra && sucesso != "false")
                mensagem = QStringLiteral("Código Solicitado com Sucesso");
        } else {
            mensagem = ARetorno;
            sucesso = QStringLiteral("false");
        }
    } catch (const std::exception&) {
        return;  // a reply the log cannot read leaves no record
    }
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
        q.setParam("situacao", sucesso == "false" ? QStringLiteral("Falha na Execução")
                                                  : QStringLiteral("Executada"));
        q.setParam("json_envio", ARequisicao);
        q.setParam("json_retorno", jsonRetorno);
        q.setParam("mensagem_retorno", mensagem);
        q.Open();
        bloco.commit();
    } catch (const std::exception&) {
        // The log never stops an operation.
    }
}

bool TFMXEcoTrace::enviarComTentativas(TIntegracao tipo, const QString& ABody,
                                       const std::function<QString()>& endereco, bool relancar) {
    FUltimoErro.clear();
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            QString token;
            AutenticacaoExceptionEcoTraceMETODO(token);
            FIntegracao = tipo;
            FMetodo = "POST";
            ExecutarServico(token, endereco(), ABody);
            GravarLog(ABody, FMSGRetorno);
            FUltimoErro.clear();
            return true;
        } catch (const EnvioInterrompido&) {
            throw;  // the station is stopping: this attempt never completed, nothing to log
        } catch (const std::exception& e) {
            FUltimoErro = ecotrace::mensagemDe(e);
            GravarLog(ABody, MontarJSONErro(FUltimoErro));
            if (relancar && tentativa == 2) throw;
        }
    }
    return false;
}

}  // namespace pesagem
