// The traceability client against the stand-in service over loopback: the requests as they
// arrive, an authentication per attempt, the attempts and the log of each kind of reply.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <nlohmann/json.hpp>

#include "apoio_rastreabilidade.h"
#include "erros.h"
#include "servidor_bruto.h"

namespace pesagem::teste {
namespace {

using servico::AlvoFalha;
using servico::Falha;

// Appears as 2024-05-10 in request bodies and as 10/05/2024 in the log's datahora.
const QDate kDia(2024, 5, 10);

// A missing token gives an empty string, which the caller checks for; text that is not JSON throws
// and fails the test.
std::string tokenDe(const std::string& resposta) {
    return nlohmann::json::parse(resposta).value("token", "");
}

// The defaults of reportar and corpoPeso describe the same weight, 245.5 sent as "245.50", so a
// test can call both without arguments and compare.
class Cliente : public TesteRastreabilidade {
protected:
    // quantidade is how many matching requests fail before the service behaves normally again; the
    // tests that need a failure at every attempt pass 0.
    void falhar(Falha f, AlvoFalha alvo, int quantidade, int status = 500, std::string corpo = {}) {
        servico::ConfiguracaoFalha c;
        c.falha = f;
        c.alvo = alvo;
        c.quantidade = quantidade;
        c.status = status;
        c.corpo = std::move(corpo);
        servico->definirFalha(c);
    }
    // The result is that of the whole operation, so it is true even when an early attempt failed
    // and a later one was accepted.
    bool reportar(int sequencia = 57, int banda = 2, double kg = 245.5) {
        TClientDataSet ds = peso(kDia, sequencia, banda, kg);
        return cliente().AtualizaPesoEcotraceMETODO(ds);
    }
    // Compared as text, so key order counts, and the weight is a quoted string with two decimals
    // rather than a number.
    static QString corpoPeso(int sequencia = 57, int banda = 2, const char* kg = "245.50") {
        return QString(
                   R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":%1,"in_nr_banda":%2,"in_peso":"%3"})")
            .arg(sequencia)
            .arg(banda)
            .arg(kg);
    }
    // A set ignores the order of arrival but exposes a header that is missing or was added.
    static std::set<std::string> nomesCabecalhos(const servico::Requisicao& r) {
        std::set<std::string> nomes;
        for (const auto& [n, v] : r.cabecalhos) nomes.insert(n);
        return nomes;
    }
};

TEST_P(Cliente, RequisicoesComoChegamAoServicoEOLogDaTentativa) {
    cliente().Identificador = "Lote 812-3 - Banda 2 - Sequência 57";
    // A fixed clock makes datahora predictable: date, two spaces, then 06:07:08.
    cliente().relogio = [] { return QDateTime(kDia, QTime(6, 7, 8)); };
    ASSERT_TRUE(reportar());

    const auto r = servico->requisicoes();
    // One authentication followed by one report; the assertion also protects the indexing below.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].metodo, "POST");
    EXPECT_EQ(r[0].caminho, "/Ecotrace/Autenticacao");
    EXPECT_EQ(
        r[0].corpo,
        R"({"cnpj":"12345678000190","email":"estacao@frigorifico.test","password":"s3nh@\u0020da\u0020API"})");
    EXPECT_EQ(nomesCabecalhos(r[0]),
              (std::set<std::string>{"Cache-Control", "Content-Length", "Content-Type", "Host"}));
    EXPECT_EQ(r[0].cabecalho("Cache-Control"), "no-cache");
    EXPECT_EQ(r[0].cabecalho("Content-Type"), "application/json");

    EXPECT_EQ(r[1].metodo, "POST");
    EXPECT_EQ(r[1].caminho, "/Ecotrace/AtualizaPeso");
    EXPECT_EQ(r[1].corpo, corpoPeso().toStdString());
    // The report spells it Content-type where the authentication has Content-Type, and both
    // spellings are part of the expectation.
    EXPECT_EQ(nomesCabecalhos(r[1]),
              (std::set<std::string>{"Cache-Control", "Content-Length", "Content-type", "Host",
                                     "x-access-token"}));
    EXPECT_EQ(r[1].cabecalho("Content-type"), "application/json");
    const std::string token = tokenDe(r[0].resposta);
    EXPECT_FALSE(token.empty());
    // The token handed out by the first reply must travel unchanged in the second request.
    EXPECT_EQ(r[1].cabecalho("x-access-token"), token);

    const auto l = logs();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].recurso, 10);
    EXPECT_EQ(l[0].chave, 10);
    EXPECT_EQ(l[0].datahora, "10/05/2024  06:07:08");
    EXPECT_EQ(l[0].identificador, "Lote 812-3 - Banda 2 - Sequência 57");
    EXPECT_EQ(l[0].situacao, "Executada");
    EXPECT_EQ(l[0].envio, corpoPeso());
    EXPECT_EQ(l[0].retorno.toStdString(), r[1].resposta);
    EXPECT_EQ(l[0].mensagem, "Peso atualizado com sucesso");
    EXPECT_EQ(cliente().MSGRetorno().toStdString(), r[1].resposta);
}

TEST_P(Cliente, CadaOperacaoAutenticaDeNovoENuncaReusaOToken) {
    // Reported first because the service refuses to cancel a weight it never received.
    ASSERT_TRUE(reportar(57, 1));
    TClientDataSet cancela = peso(kDia, 57, 1, 0);
    ASSERT_TRUE(cliente().CancelaPesoEcotraceMETODO(cancela));
    const auto r = servico->requisicoes();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[2].caminho, "/Ecotrace/Autenticacao");
    EXPECT_EQ(r[3].caminho, "/Ecotrace/CancelaPeso");
    // Positions 1 and 3 are the two resource requests; 0 and 2 are their authentications.
    EXPECT_NE(r[1].cabecalho("x-access-token"), r[3].cabecalho("x-access-token"));
    // A cancellation carries the lot in place of the weight, so the 0 kg given above does not
    // show.
    EXPECT_EQ(
        r[3].corpo,
        R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":57,"in_nr_banda":1,"in_nr_lote_abate":"812-3"})");
    const auto l = logs();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].recurso, 11);
    EXPECT_EQ(l[1].mensagem, "Peso cancelado com sucesso");
}

TEST_P(Cliente, ServicoForaDoArTresTentativasTresLinhas) {
    // Listening and closing again yields a port where nobody answers, so the connection is refused
    // at once instead of running into a time-out.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    executar("UPDATE integracao_api SET url = :u",
             {{"u", QString("http://127.0.0.1:%1").arg(porta)}});
    EXPECT_FALSE(reportar());
    const auto l = logs();
    ASSERT_EQ(l.size(), 3);
    // The authentication is what failed, yet each row carries the resource and body of the report
    // that was meant to follow.
    for (const auto& linha : l) {
        EXPECT_EQ(linha.situacao, "Falha na Execução");
        EXPECT_EQ(linha.mensagem, "Autenticação falhou: Socket Error - Servidor não Localizado");
        EXPECT_EQ(
            linha.retorno,
            R"({"msg":"Autenticação falhou: Socket Error - Servidor não Localizado","success":false})");
        EXPECT_EQ(linha.envio, corpoPeso());
        EXPECT_EQ(linha.recurso, 10);
    }
}

TEST_P(Cliente, FalhaUmaVezEAceitaNaSegunda) {
    falhar(Falha::Status, AlvoFalha::Recursos, 1, 503);
    EXPECT_TRUE(reportar());
    const auto l = logs();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].situacao, "Falha na Execução");
    // The text the service gives when the fault is set without a body.
    EXPECT_EQ(l[0].mensagem, "Falha simulada do serviço");
    EXPECT_EQ(l[1].situacao, "Executada");
    EXPECT_EQ(servico->quantidadeRequisicoes(), 4u);  // two authentications, two reports
}

// registra says whether the reply leaves a log row, and retornoJson whether json_retorno keeps the
// body or stays empty.
struct CasoResposta {
    const char* nome;
    std::string corpo;
    bool registra;
    const char* situacao;
    const char* mensagem;
    bool retornoJson;
};

// The reply of a request that did not fail, read by the log. One the log records as a failure
// is a refusal: that attempt failed and the next one goes.
TEST_P(Cliente, LogDeCadaFormaDeResposta) {
    // success is judged by its text: false, "false" and "" refuse, while "False", null and "true"
    // pass. A blank reply, or an object lacking success or lacking both msg and error, leaves no
    // row yet counts as delivered. Text that is not a JSON object is a refusal with itself as the
    // message. When msg and error are both there, msg wins.
    const CasoResposta casos[] = {
        {"sucesso_verdadeiro", R"({"msg":"ok","success":true})", true, "Executada", "ok", true},
        {"erro_falso", R"({"error":"x","success":false})", true, "Falha na Execução", "x", true},
        {"texto_false", R"({"msg":"ok","success":"false"})", true, "Falha na Execução", "ok", true},
        {"texto_False", R"({"msg":"ok","success":"False"})", true, "Executada", "ok", true},
        {"nulo", R"({"msg":"ok","success":null})", true, "Executada", "ok", true},
        {"vazio", R"({"msg":"ok","success":""})", true, "Falha na Execução", "ok", true},
        {"msg_antes_de_error", R"({"error":"b","msg":"a","success":"true"})", true, "Executada",
         "a", true},
        {"sem_success", R"({"msg":"ok"})", false, "", "", false},
        {"sem_msg_nem_error", R"({"success":"true"})", false, "", "", false},
        {"corpo_vazio", "", false, "", "", false},
        {"so_brancos", "  \n ", false, "", "", false},
        {"nao_json", "tudo certo", true, "Falha na Execução", "tudo certo", false},
        {"lista", "[1,2]", true, "Falha na Execução", "[1,2]", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once for the whole loop, so the rows of the previous case have to go.
        executar("DELETE FROM integracao_log");
        falhar(Falha::Resposta, AlvoFalha::Recursos, 1, 200, c.corpo);
        EXPECT_TRUE(reportar());  // the first attempt's reply, then the service's own
        const bool recusa = QString(c.situacao) == "Falha na Execução";
        EXPECT_EQ(cliente().Tentativas(), recusa ? 2 : 1);
        const auto l = logs();
        // A refusal gives 1 + 1 = 2 rows, the refused attempt and the accepted one; an accepted
        // reply gives 1; an unrecorded one gives 0.
        ASSERT_EQ(l.size(), (c.registra ? 1 : 0) + (recusa ? 1 : 0));
        if (!c.registra) continue;
        EXPECT_EQ(l[0].situacao, c.situacao);
        EXPECT_EQ(l[0].mensagem, c.mensagem);
        EXPECT_EQ(l[0].retorno.toStdString(), c.retornoJson ? c.corpo : std::string());
        if (recusa) {
            EXPECT_EQ(l[1].situacao, "Executada");
        }
    }
}

// A service that refuses every attempt has not received the report: three attempts, three
// records, false, and the reason in words.
TEST_P(Cliente, RecusaEmTodasAsTentativasNaoEEntrega) {
    const struct {
        std::string corpo;
        const char* erro;
    } casos[] = {
        {R"({"msg":"Lote fechado","success":false})", "Recusado pelo serviço: Lote fechado"},
        {"<html><body>Manutenção</body></html>",
         "Resposta do serviço que não é JSON: <html><body>Manutenção</body></html>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        executar("DELETE FROM integracao_log");
        // Quantity 0 keeps the refusal in place for all three attempts.
        falhar(Falha::Resposta, AlvoFalha::Recursos, 0, 200, c.corpo);
        EXPECT_FALSE(reportar());
        // The prefix tells a refusal written in JSON from a reply that could not be read as JSON.
        EXPECT_EQ(cliente().UltimoErro(), c.erro);
        EXPECT_EQ(cliente().Tentativas(), 3);
        const auto l = logs();
        ASSERT_EQ(l.size(), 3);
        for (const auto& linha : l) EXPECT_EQ(linha.situacao, "Falha na Execução");
    }
    // Two cases, three attempts each, with an authentication and a report per attempt: 2 x 3 x 2 =
    // 12.
    EXPECT_EQ(servico->quantidadeRequisicoes(), 12u);
}

// Only 200 confirms: any other status fails the attempt, with a message that names it.
TEST_P(Cliente, StatusAlemDe200FalhaATentativa) {
    // A body is quoted after the status and an empty one leaves the status alone; 404 has a
    // wording of its own. The 201 case shows that a success of true in the body does not outweigh
    // the status.
    const struct {
        int status;
        std::string corpo;
        const char* mensagem;
    } casos[] = {
        {201, R"({"msg":"criado","success":true})",
         R"(Resposta HTTP 201 em vez de 200: {"msg":"criado","success":true})"},
        {202, "", "Resposta HTTP 202 em vez de 200"},
        {204, "", "Resposta HTTP 204 em vez de 200"},
        {404, "", "HTTP 404 sem corpo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        executar("DELETE FROM integracao_log");
        falhar(Falha::Resposta, AlvoFalha::Recursos, 0, c.status, c.corpo);
        EXPECT_FALSE(reportar());
        EXPECT_EQ(cliente().UltimoErro(), c.mensagem);
        const auto l = logs();
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[0].situacao, "Falha na Execução");
    }
}

// A redirect is named as one with where it points, at the resource and at the authentication.
TEST_P(Cliente, RedirecionamentoNomeadoENaoSeguido) {
    ServidorBruto desvio(
        "HTTP/1.1 301 Moved Permanently\r\nLocation: https://novo.exemplo/api\r\n"
        "Content-Length: 0\r\n\r\n");
    const QString esperado =
        "Redirecionado (HTTP 301) para https://novo.exemplo/api; redirecionamentos não são "
        "seguidos: corrija o endereço registrado";
    // A complete URL in the resource diverts the reports alone; authentication still reaches the
    // normal service.
    executar(
        "UPDATE integracao_recurso SET stored_procedure = :e WHERE nome_recurso = "
        "'AtualizaPeso'",
        {{"e", QString::fromStdString(desvio.url()) + "/Ecotrace/AtualizaPeso"}});
    EXPECT_FALSE(reportar());
    EXPECT_EQ(cliente().UltimoErro(), esperado);
    // value(0) gives an empty row when the log has none, so the check fails instead of the program
    // crashing.
    EXPECT_EQ(logs().value(0).mensagem, esperado);
    // Now the authentication itself is diverted. It fails first, so no report is sent and the
    // server sees just three more requests.
    executar("UPDATE integracao_api SET url = :u", {{"u", QString::fromStdString(desvio.url())}});
    EXPECT_FALSE(reportar());
    EXPECT_EQ(cliente().UltimoErro(), "Autenticação falhou: " + esperado);
    EXPECT_EQ(desvio.requisicoes().size(), 6u);  // three reports, three authentications
}

// A reply past 1 MiB is a failed attempt that says so; a long reply that is read is kept in the
// log by its first few kilobytes only.
TEST_P(Cliente, RespostaGrandeFalhaELogGuardaSoOComeco) {
    // 2 << 20 is 2,097,152 spaces, twice the limit. With {} at the end it is still valid JSON, so
    // size is the one reason to fail it.
    falhar(Falha::Resposta, AlvoFalha::Recursos, 1, 200, std::string(2 << 20, ' ') + "{}");
    EXPECT_TRUE(reportar());
    auto l = logs();
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].mensagem.startsWith("Resposta do serviço maior que 1 MiB"))
        << l[0].mensagem.toStdString();

    executar("DELETE FROM integracao_log");
    const std::string longa = std::string(100000, 'm');
    // The "false" turns the long reply into a refusal, so its msg becomes the message of the first
    // row.
    falhar(Falha::Resposta, AlvoFalha::Recursos, 1, 200,
           R"({"msg":")" + longa + R"(","success":"false"})");
    EXPECT_TRUE(reportar());
    l = logs();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].situacao, "Falha na Execução");
    // The bound leaves room for the kept beginning plus the note about the cut.
    EXPECT_LT(l[0].mensagem.size(), 4200);
    EXPECT_LT(l[0].retorno.size(), 4200);
    EXPECT_TRUE(l[0].mensagem.startsWith("mmmm"));
    // The note counts the whole reply: 8 characters before the long text, 100000 of it and 20
    // after, 100028 in all.
    EXPECT_TRUE(l[0].retorno.endsWith("… [cortado: 100028 caracteres ao todo]"))
        << l[0].retorno.right(60).toStdString();
}

// alvo decides whether the authentication or the resource request receives the faulty reply.
struct CasoErro {
    const char* nome;
    AlvoFalha alvo;
    int status;
    std::string corpo;
    const char* mensagem;  // of the first, failed, attempt's log row
};

TEST_P(Cliente, MensagemDeCadaFalhaNoLogEDepoisNovaTentativa) {
    // error is preferred to message, and message to code. A numeric code alone serves as the
    // message for a resource, but for the authentication the whole body is quoted behind a prefix
    // instead.
    const CasoErro casos[] = {
        {"envio_error", AlvoFalha::Recursos, 500, R"({"error":"e1","message":"m1"})", "e1"},
        {"envio_message", AlvoFalha::Recursos, 400, R"({"message":"m1","code":7})", "m1"},
        {"envio_code_numero", AlvoFalha::Recursos, 422, R"({"code":42})", "42"},
        {"envio_nao_json", AlvoFalha::Recursos, 502, "Bad Gateway", "Bad Gateway"},
        {"autenticacao_error", AlvoFalha::Autenticacao, 401, R"({"error":"Negado"})", "Negado"},
        {"autenticacao_message", AlvoFalha::Autenticacao, 500, R"({"message":"m2","code":1})",
         "m2"},
        {"autenticacao_so_code", AlvoFalha::Autenticacao, 500, R"({"code":1})",
         R"(Autenticação falhou: {"code":1})"},
        {"autenticacao_nao_json", AlvoFalha::Autenticacao, 503, "fora",
         "Autenticação falhou: fora"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM integracao_log");
        falhar(Falha::Resposta, c.alvo, 1, c.status, c.corpo);
        EXPECT_TRUE(reportar());
        const auto l = logs();
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].situacao, "Falha na Execução");
        EXPECT_EQ(l[1].situacao, "Executada");
        // A message with a double quote makes the failure reply invalid JSON: the log keeps it
        // as a reply that is not JSON.
        const QString falha = QString(R"({"msg":"%1","success":false})").arg(c.mensagem);
        // Of the cases above, autenticacao_so_code is the one that comes this way, through the
        // quotes around code.
        if (QString(c.mensagem).contains('"')) {
            EXPECT_EQ(l[0].mensagem, falha);
            EXPECT_EQ(l[0].retorno, "");
        } else {
            EXPECT_EQ(l[0].mensagem, c.mensagem);
            EXPECT_EQ(l[0].retorno, falha);
        }
    }
}

// The authentication's reply without a token says so in words, never the JSON reader's text.
TEST_P(Cliente, RespostaDeAutenticacaoSemTokenOuQueNaoEJson) {
    falhar(Falha::Resposta, AlvoFalha::Autenticacao, 1, 200, R"({"tok":"1"})");
    EXPECT_TRUE(reportar());
    falhar(Falha::Resposta, AlvoFalha::Autenticacao, 1, 200, "<html/>");
    EXPECT_TRUE(reportar());
    // An empty reply gives an empty token: the request goes and the service refuses it.
    falhar(Falha::Resposta, AlvoFalha::Autenticacao, 1, 200, "");
    EXPECT_TRUE(reportar());
    const auto l = logs();
    // Two rows per operation, the failed attempt and the accepted one, so the failures sit at 0, 2
    // and 4.
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l[0].mensagem, "Autenticação falhou: a resposta não traz o token");
    EXPECT_EQ(l[2].mensagem, "Autenticação falhou: a resposta não é um objeto JSON: <html/>");
    EXPECT_EQ(l[4].mensagem, "Token inválido ou já utilizado");
    for (const auto& linha : l) EXPECT_FALSE(linha.mensagem.contains("json.exception"));
    // The first two operations take 3 requests each, as their failed attempt stops at the
    // authentication. The third takes 4, because its empty token is still sent: 3 + 3 + 4 = 10.
    EXPECT_EQ(servico->quantidadeRequisicoes(), 10u);
}

TEST_P(Cliente, SenhaTrocadaNoRegistroValeNaProximaTentativa) {
    executar("UPDATE integracao_api SET senha = 'errada'");
    EXPECT_FALSE(reportar());
    auto l = logs();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2].mensagem, "Credenciais inválidas");
    // The same client object succeeds afterwards, so the password must be read from the table
    // again and not kept from the first operation.
    executar("UPDATE integracao_api SET senha = :s", {{"s", QString::fromStdString(kSenha)}});
    EXPECT_TRUE(reportar());
    // Three refused attempts from before and one accepted now.
    EXPECT_EQ(logs().size(), 4);
}

TEST_P(Cliente, UrlAusenteRegistradaComoFalhaDeCadaTentativa) {
    // A blank address counts as a missing one.
    executar("UPDATE integracao_api SET url = ' '");
    EXPECT_FALSE(reportar());
    const auto l = logs();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].mensagem, "Atenção! URL não informada na API ECOTRACE");
    // The attempts are made and logged although nothing leaves the client.
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
}

// A resource that is not registered is not retried like a failed request: the exception reaches
// the caller, with nothing sent and nothing logged.
TEST_P(Cliente, RecursoNaoCadastradoLevantaAntesDeEnviarOuRegistrar) {
    executar("DELETE FROM integracao_recurso WHERE nome_recurso = 'CancelaPeso'");
    TClientDataSet ds = peso(kDia, 57, 1, 0);
    try {
        cliente().CancelaPesoEcotraceMETODO(ds);
        FAIL() << "devia levantar";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), "CancelaPeso , Recurso não encontrado/não cadastrado");
    }
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    EXPECT_TRUE(logs().isEmpty());
}

TEST_P(Cliente, EnderecoRelativoAoDaAutenticacaoOuCompletoEmOutroServidor) {
    servico::Opcoes o;
    o.cnpj = kCnpj;
    o.usuario = kUsuario;
    o.senha = kSenha;
    servico::Servico outro(o);
    outro.iniciar();
    // Just the cancellation moves to the second server; the report keeps its relative path and
    // goes to the first.
    executar(
        "UPDATE integracao_recurso SET stored_procedure = :e WHERE nome_recurso = 'CancelaPeso'",
        {{"e", QString::fromStdString(outro.url()) + "/Ecotrace/CancelaPeso"}});
    ASSERT_TRUE(reportar(57, 1));
    TClientDataSet ds = peso(kDia, 57, 1, 0);
    cliente().CancelaPesoEcotraceMETODO(ds);
    // The cancellation went to the other server with a token of this one: refused there.
    const auto l = logs();
    // One accepted report and three refused cancellations.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1].mensagem, "Token inválido ou já utilizado");
    // Three cancellations and no authentication, which stays with the first server even when the
    // resource lives elsewhere.
    ASSERT_EQ(outro.quantidadeRequisicoes(), 3u);
    EXPECT_EQ(outro.requisicoes()[0].caminho, "/Ecotrace/CancelaPeso");
    EXPECT_EQ(servico->requisicoes()[1].caminho, "/Ecotrace/AtualizaPeso");
}

TEST_P(Cliente, CancelamentoInformaAUltimaLinha) {
    TClientDataSet ds = peso(kDia, 57, 1, 0);
    // The second row gets no DATA_ABATE, which is why the body expected below has a null date.
    ds.Append();
    ds.setCampo("CARCACA", 2);
    ds.setCampo("SEQUENCIA", 58);
    ds.setCampo("ID_LOTE_ECOTRACE", "9-1");
    ds.Post();
    // Moves back to the first row, so the expected values of the second show that the current
    // position does not decide what is sent.
    ds.First();
    // The stand-in refuses the cancellation of a weight it never got: three attempts.
    EXPECT_FALSE(cliente().CancelaPesoEcotraceMETODO(ds));
    const auto r = servico->requisicoes();
    // Three attempts of two requests each; r[1] is the cancellation of the first attempt.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(
        r[1].corpo,
        R"({"in_dt_abate":null,"in_nr_sequencial":58,"in_nr_banda":2,"in_nr_lote_abate":"9-1"})");
}

TEST_P(Cliente, DataVaziaVaiComoNuloEPesoInteiroComDuasCasas) {
    // An invalid date reaches the dataset as null, and the whole number 300 must still be written
    // as "300.00".
    TClientDataSet ds = peso(QDate(), 3, 1, 300);
    // The stand-in refuses a report without a date: three attempts.
    EXPECT_FALSE(cliente().AtualizaPesoEcotraceMETODO(ds));
    const auto r = servico->requisicoes();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1].corpo,
              R"({"in_dt_abate":null,"in_nr_sequencial":3,"in_nr_banda":1,"in_peso":"300.00"})");
}

// A server that accepts and says nothing, or trickles, fails the attempt on the read time-out:
// the operation comes back while the server is still holding the request.
TEST_P(Cliente, ServidorMudoOuGotejandoFalhaATentativa) {
    // Silence, a trickle and a delay must end alike, in the read time-out. With one fault set, the
    // second attempt is answered normally and the operation succeeds.
    for (Falha f : {Falha::Silencio, Falha::Gotejamento, Falha::Atraso}) {
        SCOPED_TRACE(int(f));
        executar("DELETE FROM integracao_log");
        falhar(f, AlvoFalha::Recursos, 1);
        EXPECT_TRUE(reportar());
        const auto l = logs();
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].mensagem, "Read timed out.");
        EXPECT_EQ(l[1].situacao, "Executada");
    }
    // The same silence at the authentication gives the same text behind the authentication prefix.
    falhar(Falha::Silencio, AlvoFalha::Autenticacao, 1);
    executar("DELETE FROM integracao_log");
    EXPECT_TRUE(reportar());
    EXPECT_EQ(logs().value(0).mensagem, "Autenticação falhou: Read timed out.");
}

// Without this the TEST_P bodies above would have no parameter and would not run; it creates each
// of them once for SQLite and once for PostgreSQL.
PESAGEM_AMBOS_BANCOS(Cliente);

}  // namespace
}  // namespace pesagem::teste
