// The further operations of the traceability client against the stand-in service: the bodies
// and query strings as they arrive, the attempts per row, the bar codes stored and the log.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "apoio_rastreabilidade.h"
#include "erros.h"
#include "reenvio_pesos.h"
#include "saida_rastreabilidade.h"

namespace pesagem::teste {
namespace {

using servico::AlvoFalha;
using servico::Falha;

// The slaughter day shared by the rows below. It shows up as 2024-05-10 in bodies and query
// strings and as 10/05/2024 in the stored bar codes, so changing it means changing those literals
// too.
const QDate kDiaOperacoes(2024, 5, 10);

// Registers one resource per operation and gives the tests two helpers: falhar makes the service
// misbehave, aoRecurso picks out the requests that reached one path.
class Operacoes : public TesteRastreabilidade {
protected:
    void SetUp() override {
        TesteRastreabilidade::SetUp();
        // The ids matter: the tests find 20 and 24 again in the log's recurso, and one test
        // deletes 21 to leave its operation unregistered.
        registrarRecurso(20, "EscalaAbate", "/Ecotrace/EscalaAbate");
        registrarRecurso(21, "EnviaCorrelacionamentoAbate",
                         "/Ecotrace/EnviaCorrelacionamentoAbate");
        registrarRecurso(22, "EnviaClassificacaoAbate", "/Ecotrace/EnviaClassificacaoAbate");
        registrarRecurso(23, "SolicitaCodigoBarras", "/Ecotrace/SolicitaCodigoBarras");
        registrarRecurso(24, "AtualizaPesoResgate", "/Ecotrace/AtualizaPesoResgate");
        registrarRecurso(25, "CancelaPesoMorto", "/Ecotrace/CancelaPesoMorto");
        // Registered without the leading slash, unlike the others. The test still expects the
        // request at /Ecotrace/ConsultaSequencial, so the client has to supply the separator when
        // it joins url and path.
        registrarRecurso(26, "ConsultaSequencial", "Ecotrace/ConsultaSequencial");
    }
    // With quantidade above 0 that many requests to the target fail and the later ones go through:
    // 3 uses up the attempts of one row. The tests pass 0 together with a fault where no attempt
    // is to succeed. status and corpo shape the faulty reply.
    void falhar(Falha f, AlvoFalha alvo, int quantidade, int status = 500, std::string corpo = {}) {
        servico::ConfiguracaoFalha c;
        c.falha = f;
        c.alvo = alvo;
        c.quantidade = quantidade;
        c.status = status;
        c.corpo = std::move(corpo);
        servico->definirFalha(c);
    }
    // Leaves out the authentication requests, which have a path of their own, and keeps the order
    // of arrival. The service's list grows during a test, so tests with several cases note the
    // size beforehand.
    std::vector<servico::Requisicao> aoRecurso(const std::string& caminho) {
        std::vector<servico::Requisicao> r;
        for (const auto& q : servico->requisicoes())
            if (q.caminho == caminho) r.push_back(q);
        return r;
    }
};

// An open dataset with no rows, used as it is for the empty schedule. It has only some of the
// columns that the body needs; the rest must come out as empty text or null, as objetoEscala
// spells out.
TClientDataSet escala() {
    TClientDataSet ds;
    ds.adicionarCampo("NUMERO_ORDEM_PRODUCAO", TipoCampoDados::Texto);
    ds.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    ds.adicionarCampo("PROPRIEDADE_RURAL", TipoCampoDados::Texto);
    ds.adicionarCampo("QUANTIDADE", TipoCampoDados::Inteiro);
    ds.adicionarCampo("NOME_PRODUTOR", TipoCampoDados::Texto);
    ds.adicionarCampo("SEQUENCIA", TipoCampoDados::Texto);
    ds.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto);
    ds.CreateDataSet();
    return ds;
}

void linhaEscala(TClientDataSet& ds, const QString& op, const QString& fazenda, int qtde,
                 const QString& produtor, const QString& sequencia, const QString& lote) {
    ds.Append();
    ds.setCampo("NUMERO_ORDEM_PRODUCAO", op);
    ds.setCampo("DATA_ABATE", kDiaOperacoes);
    ds.setCampo("PROPRIEDADE_RURAL", fazenda);
    ds.setCampo("QUANTIDADE", qtde);
    ds.setCampo("NOME_PRODUTOR", produtor);
    ds.setCampo("SEQUENCIA", sequencia);
    ds.setCampo("ID_LOTE_ECOTRACE", lote);
    ds.Post();
}

// Two invoices that belong to the whole schedule, not to one row: the client is expected to repeat
// both in the notas_fiscais of each object.
TClientDataSet notas() {
    TClientDataSet ds;
    ds.adicionarCampo("CHAVE_ACESSO", TipoCampoDados::Texto);
    ds.adicionarCampo("NUMERO_NOTA_FISCAL_PRODUTOR", TipoCampoDados::Texto);
    ds.adicionarCampo("SERIE", TipoCampoDados::Texto);
    ds.CreateDataSet();
    for (const auto& [chave, numero, serie] :
         {std::tuple{"35240512345678000190550010000010011000010010", "1001", "1"},
          std::tuple{"35240512345678000190550020000010021000010020", "1002", "2"}}) {
        ds.Append();
        ds.setCampo("CHAVE_ACESSO", chave);
        ds.setCampo("NUMERO_NOTA_FISCAL_PRODUTOR", numero);
        ds.setCampo("SERIE", serie);
        ds.Post();
    }
    return ds;
}

// The expected object as exact text, so key order and spacing count. The arguments are pasted in
// without escaping; a value with quotes or backslashes must be passed already escaped. qtde is a
// bare number, and dates without a column are null, not empty text.
std::string objetoEscala(const std::string& op, const std::string& fazenda, int qtde,
                         const std::string& produtor, const std::string& sequencia,
                         const std::string& lote) {
    return R"({"nr_op":")" + op +
           R"(","dt_abate":"2024-05-10","cnpj_emp_destino":"","faz_nome":")" + fazenda +
           R"(","faz_num_car":"","faz_num_incra":"","faz_num_lar_lau":"",)"
           R"("faz_num_licenca_ambiental":"","faz_num_licenca_operacao":"","faz_num_nirf":"",)"
           R"("faz_num_sisbov":"","faz_endereco":"","faz_cidade":"","faz_estado":"","faz_cep":"",)"
           R"("nr_lote_abate":")" +
           lote + R"(","nr_escala_abate":")" + sequencia +
           R"(","nr_seq_abate":"","nr_currais":"","mercado":"","qtde":)" + std::to_string(qtde) +
           R"(,"tipo_animal":"","gtas":"","prod_nome_razaosocial":")" + produtor +
           R"(","prod_cpf_cnpj":"","prod_num_ie":"","prod_rg":"","prod_rg_orgaoemissor":"",)"
           R"("prod_dt_nascimento":null,"prod_endereco":"","prod_cidade":"","prod_estado":"",)"
           R"("prod_cep":"","prod_email":"","dt_alteracao_escala":null,"id_monitoramento":"",)"
           R"("notas_fiscais":[{"chave":"35240512345678000190550010000010011000010010",)"
           R"("numero":"1001","serie":"1"},{"chave":"35240512345678000190550020000010021000010020",)"
           R"("numero":"1002","serie":"2"}]})";
}

TEST_P(Operacoes, EscalaLevaAcentosComoCaracteresEAsNotasEmCadaLinha) {
    TClientDataSet ds = escala(), nf = notas();
    linhaEscala(ds, "OP-7", "Fazenda São João", 12, "José \"Zé\" \\ Ñandú", "3", "812-3");
    linhaEscala(ds, "OP-8", "Sítio Boa Vista", 4, "Ana", "4", "812-4");
    ASSERT_TRUE(cliente().EscalaAbateEcotraceMETODO(ds, nf));

    const auto r = aoRecurso("/Ecotrace/EscalaAbate");
    // Two rows make one request: the schedule goes as a single array, with a single log row,
    // unlike the operations that send row by row.
    ASSERT_EQ(r.size(), 1u);
    // Quote and backslash keep their escapes: the array stays JSON.
    EXPECT_EQ(
        r[0].corpo,
        "[" +
            objetoEscala("OP-7", "Fazenda São João", 12, R"(José \"Zé\" \\ Ñandú)", "3", "812-3") +
            "," + objetoEscala("OP-8", "Sítio Boa Vista", 4, "Ana", "4", "812-4") + "]");
    EXPECT_TRUE(nlohmann::json::accept(r[0].corpo));
    const auto l = logs();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].situacao, "Executada");
    EXPECT_EQ(l[0].recurso, 20);
}

TEST_P(Operacoes, EscalaVaziaNaoEnviaERegistraOProblemaDoJSON) {
    TClientDataSet ds = escala(), nf = notas();
    EXPECT_FALSE(cliente().EscalaAbateEcotraceMETODO(ds, nf));
    // The count includes authentication, so with no rows the client must give up before it even
    // asks for a token.
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    const auto l = logs();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].envio, "Problema com a geração do JSON em EscalaAbateEcotraceMETODO");
    EXPECT_EQ(l[0].mensagem, "Não foi possível gerar o JSON em EscalaAbateEcotraceMETODO.");
    EXPECT_EQ(l[0].situacao, "Falha na Execução");
}

// The rows differ only in nr_sequencial, from 1 to linhas, so that number tells which row a
// request was for.
TClientDataSet classificacao(int linhas) {
    TClientDataSet ds;
    ds.adicionarCampo("id_acabamento", TipoCampoDados::Inteiro);
    ds.adicionarCampo("data_abate", TipoCampoDados::Data);
    ds.adicionarCampo("st_genero_animal", TipoCampoDados::Texto);
    ds.adicionarCampo("nr_banda", TipoCampoDados::Inteiro);
    ds.adicionarCampo("nr_lote_abate", TipoCampoDados::Texto);
    ds.adicionarCampo("nr_sequencial", TipoCampoDados::Inteiro);
    ds.adicionarCampo("peso", TipoCampoDados::Real);
    ds.CreateDataSet();
    for (int i = 1; i <= linhas; ++i) {
        ds.Append();
        ds.setCampo("id_acabamento", 2);
        ds.setCampo("data_abate", kDiaOperacoes);
        ds.setCampo("st_genero_animal", "M");
        ds.setCampo("nr_banda", 1);
        ds.setCampo("nr_lote_abate", "812-3");
        ds.setCampo("nr_sequencial", i);
        ds.setCampo("peso", 245.5);
        ds.Post();
    }
    return ds;
}

TEST_P(Operacoes, ClassificacaoTentaCadaLinhaTresVezes) {
    struct Caso {
        // inicio is how many rows the cursor moves past the first before the call, falhas how many
        // resource requests fail, and sequencias the kill numbers expected in order of arrival,
        // repeats being retries.
        int inicio, falhas;
        std::vector<int> sequencias;
        bool resultado;
    };
    // With 3 failures row 1 uses up its three attempts and is given up, then rows 2 and 3 pass: 1,
    // 1, 1, 2, 3, and the result is still true. With 9 each row fails three times and the result
    // is false.
    for (const Caso& c :
         {Caso{0, 0, {1, 2, 3}, true}, Caso{0, 3, {1, 1, 1, 2, 3}, true}, Caso{1, 0, {2, 3}, true},
          Caso{0, 9, {1, 1, 1, 2, 2, 2, 3, 3, 3}, false}}) {
        SCOPED_TRACE(c.falhas);
        // Requests of the earlier cases stay in the list, so this case's own begin at this index.
        const size_t antes = aoRecurso("/Ecotrace/EnviaClassificacaoAbate").size();
        // Without failures the fault itself has to be Nenhuma: a quantity of 0 with Falha::Status
        // would make the requests fail without end.
        falhar(c.falhas ? Falha::Status : Falha::Nenhuma, AlvoFalha::Recursos, c.falhas);
        TClientDataSet ds = classificacao(3);
        ds.First();
        // Sending starts at the dataset's current row and does not rewind: with inicio 1 the
        // cursor is on row 2, so only 2 and 3 go out.
        for (int i = 0; i < c.inicio; ++i) ds.Next();
        EXPECT_EQ(cliente().EnviaClassificaoAbateEcotraceMETODO(&ds), c.resultado);
        const auto r = aoRecurso("/Ecotrace/EnviaClassificacaoAbate");
        std::vector<int> sequencias;
        for (size_t i = antes; i < r.size(); ++i)
            sequencias.push_back(nlohmann::json::parse(r[i].corpo)["in_nr_sequencial"]);
        EXPECT_EQ(sequencias, c.sequencias);
    }
    // The first request of the first case, row 1. Columns that the dataset lacks arrive as 0 or
    // empty text according to their type, and the weight 245.5 travels as text with two decimals.
    EXPECT_EQ(
        aoRecurso("/Ecotrace/EnviaClassificacaoAbate")[0].corpo,
        R"({"in_id_acabamento":2,"in_id_conformacao":0,"in_flag_contusao":0,"in_dt_abate":"2024-05-10",)"
        R"("in_id_destino_abate":0,"in_id_destino_mercado":0,"in_st_genero_animal":"M",)"
        R"("in_st_forn_cpf_cnpj":"","in_nr_escala_abate":0,"in_id_empresa_abate":"",)"
        R"("in_st_forn_ie":"","in_id_status_integracao":0,"in_nr_banda":1,"in_id_maturidade":0,)"
        R"("in_nr_lote_abate":"812-3","in_id_raca":0,"in_nr_sequencial":1,)"
        R"("in_nr_sequencial_final":0,"in_st_sisbov":"","in_st_chip":"","in_peso":"245.50",)"
        R"("in_dif":"","in_cod_barra_ind":""})");
    // A null dataset is answered with false, not with an exception.
    EXPECT_FALSE(cliente().EnviaClassificaoAbateEcotraceMETODO(nullptr));
}

// The two sides of one carcass: date, kill number and lot are equal, and just the side and the id,
// 901 or 902, tell them apart.
TClientDataSet codigos() {
    TClientDataSet ds;
    ds.adicionarCampo("ID_CARCACA_PESAGEM", TipoCampoDados::Inteiro);
    ds.adicionarCampo("dt_abate", TipoCampoDados::Data);
    ds.adicionarCampo("nr_sequencial", TipoCampoDados::Inteiro);
    ds.adicionarCampo("nr_lote_abate", TipoCampoDados::Texto);
    ds.adicionarCampo("nr_lado", TipoCampoDados::Inteiro);
    ds.CreateDataSet();
    for (int lado : {1, 2}) {
        ds.Append();
        ds.setCampo("ID_CARCACA_PESAGEM", 900 + lado);
        ds.setCampo("dt_abate", kDiaOperacoes);
        ds.setCampo("nr_sequencial", 57);
        ds.setCampo("nr_lote_abate", "812-3");
        ds.setCampo("nr_lado", lado);
        ds.Post();
    }
    return ds;
}

// Each stored row becomes one text joined by '|', ordered by id so that the comparison does not
// depend on insertion order. The id comes first; the retry test cuts it out by that position.
QStringList codigosGravados(db::TDatabase& banco) {
    db::TQuery q(banco, {}, "SELECT * FROM carcaca_pesagem_ecotrace ORDER BY id_carcaca_pesagem");
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        for (const char* c :
             {"id_carcaca_pesagem", "codigo_barra", "data_abate", "sequencial", "numero_lote_abate",
              "tipo_selo", "peso_vivo", "peso_carcaca", "peso_pagadoria", "numero_lado"})
            campos << q.asString(c);
        l << campos.join('|');
    }
    return l;
}

TEST_P(Operacoes, CodigoDeBarrasPorLinhaGravadoERegistrado) {
    TClientDataSet ds = codigos();
    ASSERT_TRUE(cliente().SolicitaCodigoBarrasEcotraceMETODO(ds));
    const auto r = aoRecurso("/Ecotrace/SolicitaCodigoBarras");
    ASSERT_EQ(r.size(), 2u);
    // Requests follow the row order, so side 1 is at index 0 and side 2 at index 1.
    for (int lado : {1, 2}) {
        EXPECT_EQ(r[lado - 1].metodo, "GET");
        EXPECT_EQ(r[lado - 1].consulta,
                  "in_dt_abate=2024-05-10&in_nr_sequencial=57&in_nr_lote_abate=812-3&in_nr_lado=" +
                      std::to_string(lado));
        EXPECT_TRUE(nlohmann::json::parse(r[lado - 1].resposta)["msg"].is_object());
    }
    // Seal type and weights are not columns of the dataset, so they have to come from elsewhere
    // than the row. The two codes differ in their last digit, 1 and 2, as the sides do.
    EXPECT_EQ(codigosGravados(conexao()),
              (QStringList{"901|78920240510000571|10/05/2024|57|812-3|A|480.00|250.00|250.00|1",
                           "902|78920240510000572|10/05/2024|57|812-3|A|480.00|250.00|250.00|2"}));
    const auto l = logs();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].identificador, "Sequência: 57 Banda: 2 Lote: 812-3");
    // A GET has no body, so the log keeps the query string as what was sent.
    EXPECT_EQ(l[1].envio, QString::fromStdString(r[1].consulta));
    EXPECT_EQ(l[1].mensagem, "Código Solicitado com Sucesso");
    EXPECT_EQ(l[1].situacao, "Executada");
}

TEST_P(Operacoes, CodigoDeBarrasSemObjetoEmMsgEPedidoDeNovo) {
    // The reply comes with status 200 and success "true"; the attempt must fail only because msg
    // is text where an object with the code is expected.
    const std::string semObjeto = R"({"msg":"sem codigo","success":"true"})";
    struct Caso {
        int falhas;
        QStringList gravados;  // ids
    };
    // With 2 failures side 1 succeeds on its third attempt and both ids are stored. With 3 it is
    // given up, and only 902 is stored. Both cases take 3 + 1 = 4 requests, and the call returns
    // true even when a side was lost.
    for (const Caso& c : {Caso{2, {"901", "902"}}, Caso{3, {"902"}}}) {
        SCOPED_TRACE(c.falhas);
        // Both cases share one database, so the codes and log rows of the first must go before the
        // second is counted.
        executar("DELETE FROM carcaca_pesagem_ecotrace");
        executar("DELETE FROM integracao_log");
        const size_t antes = aoRecurso("/Ecotrace/SolicitaCodigoBarras").size();
        falhar(Falha::Resposta, AlvoFalha::Recursos, c.falhas, 200, semObjeto);
        TClientDataSet ds = codigos();
        EXPECT_TRUE(cliente().SolicitaCodigoBarrasEcotraceMETODO(ds));
        // The first side takes all three attempts, the second one.
        EXPECT_EQ(aoRecurso("/Ecotrace/SolicitaCodigoBarras").size() - antes, 4u);
        QStringList ids;
        for (const QString& linha : codigosGravados(conexao())) ids << linha.section('|', 0, 0);
        EXPECT_EQ(ids, c.gravados);
        const auto l = logs();
        ASSERT_EQ(l.size(), 4);
        // Failed attempts come first in the log, and there envio holds the unusable reply, not the
        // query. Banda 1 in each of them confirms that side 2 was not reached by the faults.
        for (int i = 0; i < c.falhas; ++i) {
            EXPECT_EQ(l[i].envio, QString::fromStdString(semObjeto));
            EXPECT_EQ(l[i].situacao, "Falha na Execução");
            EXPECT_EQ(l[i].identificador, "Sequência: 57 Banda: 1 Lote: 812-3");
        }
    }
}

TEST_P(Operacoes, ConsultaSequencialPeloCaminhoRestComBearer) {
    // Starts with old text to show that the reply replaces it: the comparison below is with the
    // whole response, so nothing may remain in front.
    QString retorno = "antigo";
    ASSERT_TRUE(cliente().ConsultaSequencialMETODO_IA(kDiaOperacoes, "57", 2, retorno));
    const auto r = servico->requisicoes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].metodo, "POST");
    EXPECT_EQ(r[0].caminho, "/auth/get-token");
    EXPECT_EQ(r[0].corpo,
              R"({"email":"estacao@frigorifico.test","password":"s3nh@\u0020da\u0020API"})");
    EXPECT_EQ(r[0].cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(r[1].metodo, "GET");
    EXPECT_EQ(r[1].caminho, "/Ecotrace/ConsultaSequencial");
    EXPECT_EQ(r[1].consulta, "sequenceNr=57&sideNr=2&slaughterDt=2024-05-10");
    // The token is taken from the service's own reply, so the test proves that the client passes
    // on what it has just received, and in the Authorization header alone.
    const std::string token = nlohmann::json::parse(r[0].resposta)["token"];
    EXPECT_EQ(r[1].cabecalho("Authorization"), "Bearer " + token);
    EXPECT_EQ(r[1].cabecalho("x-access-token"), "");
    EXPECT_EQ(retorno.toStdString(), r[1].resposta);
    const auto l = logs();
    // A successful authentication leaves no log row; the single one belongs to the query.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].envio, "sequenceNr=57&sideNr=2&slaughterDt=2024-05-10");
    EXPECT_EQ(l[0].situacao, "Executada");
}

TEST_P(Operacoes, ConsultaSequencialComAutenticacaoRecusada) {
    struct Caso {
        std::string corpo;
        QString mensagem;
    };
    // The first case quotes the service's message, the second falls back to a fixed text. The two
    // spaces before "Erro desconhecido" are part of the expected message.
    for (const Caso& c :
         {Caso{R"({"message":"Usuário inválido"})",
               "Autenticação falhou. Código: 401 Mensagem: Usuário inválido"},
          Caso{"", "Autenticação falhou. Código: 401 Mensagem:  Erro desconhecido"}}) {
        executar("DELETE FROM integracao_log");
        // Each authentication is refused, so the three attempts end there and leave three rows
        // with the same message.
        falhar(Falha::Resposta, AlvoFalha::Autenticacao, 0, 401, c.corpo);
        QString retorno;
        EXPECT_FALSE(cliente().ConsultaSequencialMETODO_IA(kDiaOperacoes, "57", 2, retorno));
        EXPECT_TRUE(retorno.isEmpty());
        const auto l = logs();
        ASSERT_EQ(l.size(), 3);
        for (const auto& linha : l) EXPECT_EQ(linha.mensagem, c.mensagem);
    }
    // Checked after the loop, so it holds for both cases: without a token the query is not sent.
    EXPECT_TRUE(aoRecurso("/Ecotrace/ConsultaSequencial").empty());
}

TClientDataSet correlacao() {
    TClientDataSet ds;
    ds.adicionarCampo("data_abate", TipoCampoDados::Data);
    ds.adicionarCampo("st_forn_cpf_cnpj", TipoCampoDados::Texto);
    ds.adicionarCampo("forn_nfs", TipoCampoDados::Texto);
    ds.adicionarCampo("nr_sequencial", TipoCampoDados::Inteiro);
    ds.CreateDataSet();
    ds.Append();
    ds.setCampo("data_abate", kDiaOperacoes);
    ds.setCampo("st_forn_cpf_cnpj", "12345678901");
    ds.setCampo("forn_nfs", "1001,1002");
    ds.setCampo("nr_sequencial", 1);
    ds.Post();
    return ds;
}

TEST_P(Operacoes, CorrelacionamentoEnviaERelancaAposTerceiraFalha) {
    TClientDataSet ds = correlacao();
    ASSERT_TRUE(cliente().EnviaCorrelacionamentoAbateEcotraceMETODO(ds));
    EXPECT_EQ(aoRecurso("/Ecotrace/EnviaCorrelacionamentoAbate")[0].corpo,
              R"({"v_dt_abate":"2024-05-10","v_forn_cpf_cnpj":"12345678901","v_forn_ie":"",)"
              R"("v_forn_nfes":"1001\u002C1002","v_nr_lote_abate":"","v_nr_sequencial":1,)"
              R"("v_nr_sequencial_final":0,"v_nr_escala_abate":0})");

    // From here no attempt succeeds. This operation throws after the third failure, where others
    // return false, so a caller has to be ready for Erro.
    falhar(Falha::Status, AlvoFalha::Recursos, 0);
    EXPECT_THROW(cliente().EnviaCorrelacionamentoAbateEcotraceMETODO(ds), Erro);
    // One request from the successful call and three from the failed one; the log grows in step,
    // one row per attempt.
    EXPECT_EQ(aoRecurso("/Ecotrace/EnviaCorrelacionamentoAbate").size(), 4u);
    EXPECT_EQ(logs().size(), 4);
}

TEST_P(Operacoes, CorrelacionamentoSemRecursoRegistraSucessoComoTexto) {
    // Removes the registration made in SetUp, so the client has no path to send to and must stop
    // before authenticating.
    executar("DELETE FROM integracao_recurso WHERE id_integracao_recurso = 21");
    TClientDataSet ds = correlacao();
    EXPECT_FALSE(cliente().EnviaCorrelacionamentoAbateEcotraceMETODO(ds));
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    const auto l = logs();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].envio, "Problema com a geração do JSON em EnviaCorrelacionamentoAbateMETODO");
    // Nothing was sent, so this reply is built by the client itself. success is the text "false",
    // not a boolean, and code that reads the log has to cope with both forms.
    EXPECT_EQ(
        l[0].retorno,
        R"({"msg":"EnviaCorrelacionamentoAbate , Recurso não encontrado/não cadastrado","success":"false"})");
    EXPECT_EQ(l[0].situacao, "Falha na Execução");
}

TEST_P(Operacoes, PesoResgateLevaOLote) {
    TClientDataSet ds = peso(kDiaOperacoes, 57, 2, 245.5);
    ASSERT_TRUE(cliente().AtualizaPesoResgateEcotraceMETODO(ds));
    const auto r = aoRecurso("/Ecotrace/AtualizaPesoResgate");
    ASSERT_EQ(r.size(), 1u);
    // The number fields go unquoted while the weight is text with two decimals: 245.5 becomes
    // "245.50".
    EXPECT_EQ(r[0].corpo, R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":57,"in_nr_banda":2,)"
                          R"("in_peso":"245.50","in_nr_lote_abate":"812-3"})");
    EXPECT_EQ(logs().value(0).recurso, 24);
}

TEST_P(Operacoes, CancelaPesoMortoCorpoVazioSemLog) {
    EXPECT_TRUE(cliente().CancelaPesoMortoEcotraceMETODO());
    const auto r = aoRecurso("/Ecotrace/CancelaPesoMorto");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].metodo, "POST");
    EXPECT_EQ(r[0].corpo, "");
    EXPECT_EQ(r[0].status, 200);
    EXPECT_TRUE(logs().isEmpty());
    // A refusal is no cancellation, though the reply is still not logged.
    falhar(Falha::Resposta, AlvoFalha::Recursos, 1, 200, R"({"msg":"Não","success":false})");
    // Status 200 does not help when success is false. The fault covers one request, so a second
    // attempt would have been accepted: the expected false shows that a refusal is not retried.
    EXPECT_FALSE(cliente().CancelaPesoMortoEcotraceMETODO());
    EXPECT_EQ(cliente().UltimoErro(), "Recusado pelo serviço: Não");
    EXPECT_TRUE(logs().isEmpty());
}

// Without a token nothing was cancelled: false, after each authentication logged.
TEST_P(Operacoes, CancelaPesoMortoSemTokenRegistraCadaAutenticacao) {
    // Each authentication gets 401, so the three attempts leave three log rows, unlike the
    // cancellation's own reply, which is not logged.
    falhar(Falha::Status, AlvoFalha::Autenticacao, 0, 401);
    EXPECT_FALSE(cliente().CancelaPesoMortoEcotraceMETODO());
    EXPECT_TRUE(aoRecurso("/Ecotrace/CancelaPesoMorto").empty());
    const auto l = logs();
    ASSERT_EQ(l.size(), 3);
    for (const auto& linha : l) {
        EXPECT_EQ(linha.envio,
                  "Não foi possível autenticar o serviço. Verifique as credenciais cadastradas. ");
        EXPECT_EQ(linha.retorno, R"({"msg": "Falha simulada do serviço", "success": false})");
    }
}

// The side's last event in the outbox decides, and only a side still weighed goes, with the
// weight stored now; each rescue becomes the side's newest event, so it goes once.
TEST_P(Operacoes, ReenvioMandaUmaVezCadaLadoAindaPesadoCujoUltimoPesoFalhou) {
    // The purchase order 812 and the sequence 3 form the lot label 812-3 that the bodies and the
    // log show; the id 5 only links the tables.
    inserir("lote_abate", {{"id_lote_abate", 5}, {"id_ordem_compra_gado", 812}, {"sequencia", 3}});
    // kill number, carcass weighing, side A and side B weights (0: not weighed)
    for (const auto& [sequencia, carcaca, pesoA, pesoB] :
         std::vector<std::tuple<int, int, double, double>>{
             {57, 70, 240, 245.5}, {58, 71, 230, 231}, {59, 72, 220, 0}, {61, 73, 0, 0}}) {
        inserir("carcaca_pesagem", {{"id_carcaca_pesagem", carcaca},
                                    {"id_lote_abate", 5},
                                    {"peso1", pesoA},
                                    {"peso2", pesoB}});
        // Ties the kill number to its weighing. A side with weight 0 also gets a NULL weighing
        // time, so side B of 59 and both sides of 61 count as not weighed in either table.
        inserir("registro_abate",
                {{"id_registro_abate", sequencia},
                 {"id_lote_abate", 5},
                 {"data_abate", kDiaOperacoes},
                 {"sequencia_abate", sequencia},
                 {"id_carcaca_pesagem", carcaca},
                 {"data_pesagem_banda_a",
                  pesoA > 0 ? QVariant(QDateTime(kDiaOperacoes, QTime(9, 0))) : QVariant()},
                 {"data_pesagem_banda_b",
                  pesoB > 0 ? QVariant(QDateTime(kDiaOperacoes, QTime(9, 1))) : QVariant()}});
    }
    // the side's events in order: type, outcome, weight the report carried
    struct Evento {
        QDate dia;
        int sequencia, banda;
        QString tipo, situacao;
        double kg;
    };
    const QString P = EventoSaida::kPeso, C = EventoSaida::kCancelamento;
    const QString ok = EventoSaida::kEnviado, falhou = EventoSaida::kFalhou;
    // The order of this list is the order in the outbox, and the last event of a side decides.
    // Side 1 of 58 ends as received and side 2 of 59 as cancelled, 61 has no stored weight, and
    // the last entry is of another day. That leaves side 2 of 57 and side 2 of 58.
    for (const Evento& e :
         {Evento{kDiaOperacoes, 57, 1, P, ok, 240},      // received
          Evento{kDiaOperacoes, 57, 2, P, falhou, 244},  // goes, as 245.5
          Evento{kDiaOperacoes, 58, 1, P, falhou, 230},  // received later
          Evento{kDiaOperacoes, 58, 1, P, ok, 230},
          Evento{kDiaOperacoes, 58, 2, P, falhou, 231},  // goes
          Evento{kDiaOperacoes, 59, 2, P, falhou, 219},  // reversed since
          Evento{kDiaOperacoes, 59, 2, C, ok, 0},
          Evento{kDiaOperacoes, 61, 1, P, falhou, 250.25},             // never stored
          Evento{kDiaOperacoes.addDays(1), 57, 1, P, falhou, 200}}) {  // another day
        EventoSaida s;
        s.tipo = e.tipo;
        s.codigoEmpresa = 1;
        s.estacao = "BALANCA1";
        s.dataAbate = e.dia;
        s.sequencia = e.sequencia;
        s.banda = e.banda;
        s.peso = e.kg;
        s.lote = "812-3";
        s.situacao = e.situacao;
        saida::enfileirar(conexao(), s);
    }

    QStringList linhas;
    // Captures linhas by reference, so the simulation and the real runs all add to one list, the
    // simulation's lines first.
    const auto saida = [&linhas](const QString& l) { linhas << l; };
    // With true as the fourth argument the sides are counted and described, but no request goes
    // out, not even for a token.
    const ResultadoReenvio simulado =
        reenviarPesos(cliente(), conexao(), kDiaOperacoes, true, saida);
    EXPECT_EQ(simulado.lados, 2);
    EXPECT_TRUE(servico->requisicoes().empty());

    falhar(Falha::Status, AlvoFalha::Recursos, 3);  // the first side's rescue fails again
    // The three faults use up the attempts for side 2 of 57, so 58 is received on the next
    // request: two sides, one sent, one failed.
    ResultadoReenvio r = reenviarPesos(cliente(), conexao(), kDiaOperacoes, false, saida);
    EXPECT_EQ(r.lados, 2);
    EXPECT_EQ(r.reenviados, 1);
    EXPECT_EQ(r.falharam, 1);
    // The failed rescue is now the newest event of 57, so that side is still pending; 58 has a
    // received one and drops out, which leaves one side.
    r = reenviarPesos(cliente(), conexao(), kDiaOperacoes, false, saida);
    EXPECT_EQ(r.lados, 1);
    EXPECT_EQ(r.reenviados, 1);

    const auto enviados = aoRecurso("/Ecotrace/AtualizaPesoResgate");
    std::vector<std::string> aceitos;
    for (const auto& q : enviados)
        if (q.status == 200) aceitos.push_back(q.corpo);
    // 58 comes first because 57 was accepted only in the later run. 57 carries the stored 245.50,
    // not the 244 of the report that failed.
    EXPECT_EQ(aceitos, (std::vector<std::string>{
                           R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":58,"in_nr_banda":2,)"
                           R"("in_peso":"231.00","in_nr_lote_abate":"812-3"})",
                           R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":57,"in_nr_banda":2,)"
                           R"("in_peso":"245.50","in_nr_lote_abate":"812-3"})"}));
    ASSERT_GE(linhas.size(), 2);
    // The first line is from the simulation, which goes by kill number and so begins with 57.
    EXPECT_TRUE(linhas[0].startsWith("Lote 812-3 - Banda 2 - Sequência 57: enviaria {"))
        << linhas[0].toStdString();
    // The last log row is the success of the second run, the rescue of 57.
    EXPECT_EQ(logs().last().identificador, "Lote 812-3 - Banda 2 - Sequência 57");

    // Once received, a side is no longer pending.
    EXPECT_EQ(reenviarPesos(cliente(), conexao(), kDiaOperacoes, false, saida).lados, 0);
}

PESAGEM_AMBOS_BANCOS(Operacoes);

}  // namespace
}  // namespace pesagem::teste
