// The REST path of the kill-sequence query, the authentication of the dead-animal cancellation
// and the storage of the bar codes the service hands out.
#include <QDate>

#include "apoio_ecotrace.h"
#include "autenticacao.h"
#include "conexao.h"
#include "consulta.h"
#include "ecotrace.h"
#include "erros.h"
#include "recursos_api.h"
#include "texto_json.h"
#include "transacao.h"
#include "transporte_http.h"

namespace pesagem {

using namespace ecotrace;

namespace {

const QString kPrefixoAutenticacao = QStringLiteral("Autenticação falhou: ");

// The base URL and a resource joined by one slash.
QString juntar(const QString& base, const QString& recurso) {
    // Slashes at the end of the base are removed first, so "base/" with "/auth" and "base" with
    // "auth" both give "base/auth".
    QString b = base;
    while (b.endsWith('/')) b.chop(1);
    return recurso.startsWith('/') ? b + recurso : b + "/" + recurso;
}

// Raises on an absent member, naming it, so that an incomplete reply is not stored with blanks.
QString textoDoMembro(const nlohmann::json& j, const char* membro) {
    if (!j.contains(membro)) throw Erro(QString("Membro \"%1\" ausente na resposta").arg(membro));
    return comoTexto(j.at(membro));
}

}  // namespace

// Tries up to three times and returns at the first success. Authentication failures are logged and
// not raised, so after the third one the method returns normally and the caller has to look at
// AToken itself.
void TFMXEcoTrace::AutenticacaoEcoTraceMETODO(QString& AToken) {
    AToken.clear();
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            AutenticacaoExceptionEcoTraceMETODO(AToken);
            return;
        } catch (const std::exception& e) {
            QString mensagem = ecotrace::mensagemDe(e);
            // The log entry already says that authentication failed, so the prefix is cut and only
            // the cause goes into "msg".
            if (mensagem.startsWith(kPrefixoAutenticacao))
                mensagem = mensagem.mid(kPrefixoAutenticacao.size());
            GravarLog(
                "Não foi possível autenticar o serviço. Verifique as credenciais cadastradas. ",
                "{\"msg\": \"" + socketOuMensagem(mensagem) + "\", \"success\": false}");
        }
    }
}

// Makes a single attempt and raises on failure, leaving repetition to the caller. The token is
// cleared first, so a failure leaves it empty. The credentials are read anew on each call.
void TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO_IA(QString& AToken) {
    AToken.clear();
    FRestClient->limparCabecalhos();
    const TFMXAutenticacao credenciais(FDataBaseNameLog, CodigoEmpresaAutenticacao,
                                       QStringLiteral("ECOTRACE"), IdApiIntegracao);
    // The CA file has to be set before the request below, which carries the password.
    FRestClient->definirArquivoCA(
        db::Sessao::padrao().database(FDataBaseNameLog).configuracao.arquivoCARastreabilidade);
    FRestClient->adicionarCabecalho("Content-Type", "application/json");
    ObjetoJSON corpo;
    corpo.texto("email", credenciais.EMAIL);
    corpo.texto("password", credenciais.SENHA);
    QByteArray resposta;
    try {
        resposta = FRestClient->enviar("POST", juntar(credenciais.BASEURL, "/auth/get-token"),
                                       corpo.emTexto().toUtf8());
    } catch (const ErroStatusHttp& e) {
        // Redirects are told apart first and described by their status, without reading the body.
        // An empty body has no "message" to extract and gets a fixed text.
        if (e.redirecionamento()) throw Erro("Autenticação falhou. " + textoDoStatus(e));
        if (e.corpo().trimmed().isEmpty())
            throw Erro(QString("Autenticação falhou. Código: %1 Mensagem:  Erro desconhecido")
                           .arg(e.status()));
        throw Erro(QString("Autenticação falhou. Código: %1 Mensagem: %2")
                       .arg(e.status())
                       .arg(membroDeErro(e.corpo(), {"message"})));
    }
    const nlohmann::json j = objetoOuNulo(resposta);
    // A reply that yields no JSON object and an object without "token" end in the same error.
    if (j.is_null() || !j.contains("token")) throw Erro("Autenticação falhou. Resposta sem token");
    AToken = comoTexto(j.at("token"));
}

// FServico must hold the resource's address before the call. Token type 1 goes into a Bearer
// header, any other value into x-access-token. For GET, ABody is the query string and is appended
// as it comes, so the caller must have encoded it; for other methods it is the JSON body.
void TFMXEcoTrace::EnviarRequisicaoREST(int ATipoToken, const QByteArray& AMetodo,
                                        QString& ARetorno, const QString& ABody,
                                        const QString& AToken) {
    // The client is shared between requests: without this, headers of the previous one, such as
    // its token, would go out again.
    FRestClient->limparCabecalhos();
    const TFMXAutenticacao credenciais(FDataBaseNameLog, CodigoEmpresaAutenticacao,
                                       QStringLiteral("ECOTRACE"), IdApiIntegracao);
    if (ATipoToken == 1)
        FRestClient->adicionarCabecalho("Authorization", "Bearer " + AToken);
    else
        FRestClient->adicionarCabecalho("x-access-token", AToken);
    QString endereco = juntar(credenciais.BASEURL, FServico);
    QByteArray corpo;
    if (AMetodo == "GET") {
        endereco += "?" + ABody;
    } else {
        FRestClient->adicionarCabecalho("Content-Type", "application/json");
        corpo = ABody.toUtf8();
    }
    try {
        ARetorno = QString::fromUtf8(FRestClient->enviar(AMetodo, endereco, corpo));
    } catch (const ErroStatusHttp& e) {
        const QString mensagem = e.redirecionamento() ? textoDoStatus(e)
                                 : e.corpo().trimmed().isEmpty()
                                     ? QStringLiteral("Erro desconhecido")
                                     : membroDeErro(e.corpo(), {"message"});
        throw Erro(QString("O Serviço (%1) falhou. Código: %2 Mensagem: %3")
                       .arg(FServico)
                       .arg(e.status())
                       .arg(mensagem));
    }
    // Reached only on success; after an error FMSGRetorno still holds the earlier reply.
    FMSGRetorno = ARetorno;
}

bool TFMXEcoTrace::ConsultaSequencialMETODO_IA(const QDate& ADataAbate, const QString& ASequencia,
                                               int ABanda, QString& ARetorno) {
    if (!FRecursoAPI)
        throw Erro("Conexão do registro de integração não definida (DataBaseNameLog)");
    // Looked up outside the loop: an unregistered resource raises to the caller at once, with no
    // retry and no log entry from here.
    const QString endereco = FRecursoAPI->ConsultaSequencialIA();
    ARetorno.clear();
    // Sequence 152 on side 2 starts the query with "sequenceNr=152&sideNr=2".
    const QString consulta = "sequenceNr=" + ASequencia + "&sideNr=" + QString::number(ABanda) +
                             "&slaughterDt=" + ADataAbate.toString("yyyy-MM-dd");
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            QString token, resposta;
            // Each attempt asks for a new token, so a token that was turned down is not used
            // twice.
            AutenticacaoExceptionEcoTraceMETODO_IA(token);
            FIntegracao = TIntegracao::tiConsultaSequencialIA;
            // EnviarRequisicaoREST builds the address from this field, so it is set before the
            // call.
            FServico = endereco;
            EnviarRequisicaoREST(1, "GET", resposta, consulta, token);
            // Logged before the refusal test, so refused replies are recorded as well.
            GravarLog(consulta, resposta);
            if (!motivoDeRecusa(resposta).isEmpty()) continue;  // refused: the next attempt
            ARetorno = resposta;
            return true;
        } catch (const std::exception& e) {
            // Set again because the authentication may have raised before the assignment in the
            // try block, and the log entry should belong to this operation.
            FIntegracao = TIntegracao::tiConsultaSequencialIA;
            GravarLog(consulta, MontarJSONErro(ecotrace::mensagemDe(e)));
        }
    }
    // Three refusals or errors end here with ARetorno empty; the reasons are found only in the
    // log.
    return false;
}

// The reply's "msg" holds the code as a JSON object (or as the text of one).
void TFMXEcoTrace::GravarCodigoBarras(const QString& ARetorno, qint64 AIdCarcacaPesagem) {
    // With no database configured the code is not stored, and the reply is not even checked.
    if (FDataBaseNameLog.isEmpty()) return;
    const nlohmann::json resposta = objetoOuNulo(ARetorno.toUtf8());
    if (resposta.is_null() || !resposta.contains("msg"))
        throw Erro("Resposta do código de barras sem \"msg\"");
    const nlohmann::json& msg = resposta.at("msg");
    const nlohmann::json c =
        msg.is_string() ? objetoOuNulo(QByteArray::fromStdString(msg.get<std::string>())) : msg;
    // Also catches a "msg" that is plain text, such as an error message; the text is put into the
    // exception.
    if (!c.is_object()) throw Erro("\"msg\" não é um objeto JSON: " + comoTexto(msg));
    // Keeps what stands before the "T" of a timestamp; the time is dropped without any time zone
    // conversion.
    const QString dt = textoDoMembro(c, "dt_abate").section('T', 0, 0);
    const QDate data = QDate::fromString(dt, "yyyy-MM-dd");
    if (!data.isValid()) throw Erro("'" + dt + "' is not a valid date");

    db::TDatabase& banco = db::Sessao::padrao().database(FDataBaseNameLog);
    // A member missing below raises before ExecSQL and the commit, so no partial row is stored.
    db::Transacao bloco(banco);
    db::TQuery q(banco, "qryGravarCodigoBarras",
                 "INSERT INTO CARCACA_PESAGEM_ECOTRACE (ID_CARCACA_PESAGEM, CODIGO_BARRA,"
                 " DATA_ABATE, SEQUENCIAL, NUMERO_LOTE_ABATE, TIPO_SELO, PESO_VIVO, PESO_CARCACA,"
                 " PESO_PAGADORIA, NUMERO_LADO) VALUES (:ID_CARCACA_PESAGEM, :CODIGO_BARRA,"
                 " :DATA_ABATE, :SEQUENCIAL, :NUMERO_LOTE_ABATE, :TIPO_SELO, :PESO_VIVO,"
                 " :PESO_CARCACA, :PESO_PAGADORIA, :NUMERO_LADO)");
    q.setParam("ID_CARCACA_PESAGEM", AIdCarcacaPesagem);
    q.setParam("CODIGO_BARRA", textoDoMembro(c, "cod_barra"));
    q.setParam("DATA_ABATE", data.toString("dd/MM/yyyy"));
    q.setParam("SEQUENCIAL", textoDoMembro(c, "nr_sequencial"));
    q.setParam("NUMERO_LOTE_ABATE", textoDoMembro(c, "nr_lote_abate"));
    q.setParam("TIPO_SELO", textoDoMembro(c, "tipo_selo"));
    q.setParam("PESO_VIVO", textoDoMembro(c, "pesoVivo"));
    // The one optional member: when absent, the carcass weight is stored as "0".
    q.setParam("PESO_CARCACA",
               c.contains("pesoCarcaca") ? comoTexto(c.at("pesoCarcaca")) : QStringLiteral("0"));
    q.setParam("PESO_PAGADORIA", textoDoMembro(c, "pesoPagadoria"));
    q.setParam("NUMERO_LADO", textoDoMembro(c, "nr_lado"));
    q.ExecSQL();
    bloco.commit();
}

}  // namespace pesagem
