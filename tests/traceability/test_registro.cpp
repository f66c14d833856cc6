// The integration registry: the credentials of an API and the addresses of its resources.
#include <gtest/gtest.h>

#include "autenticacao.h"
#include "erros.h"
#include "fixture.h"
#include "recursos_api.h"

namespace pesagem::teste {
namespace {

// Seeds two companies with different CNPJs, so a test can tell which company's row the credentials
// came from. The API and resource rows are left to each test, because their absence is one of the
// cases checked.
class Registro : public TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        inserir("empresa", {{"codigo_empresa", 1}, {"cgc", "12.345.678/0001-90"}});
        inserir("empresa", {{"codigo_empresa", 2}, {"cgc", "98.765.432/0001-10"}});
    }
    // User and password are derived from the name ("EcoTrace" gives "uEcoTrace" and "pEcoTrace"),
    // which ties each credential to its row. The url is a QVariant so that a test can store NULL
    // by passing QVariant().
    void api(int id, const QString& nome, const QVariant& url) {
        inserir("integracao_api", {{"id_integracao_api", id},
                                   {"nome", nome},
                                   {"usuario", "u" + nome},
                                   {"senha", "p" + nome},
                                   {"url", url}});
    }
    void recurso(int id, int api, const QString& nome, const QVariant& endereco) {
        inserir("integracao_recurso", {{"id_integracao_recurso", id},
                                       {"id_integracao_api", api},
                                       {"nome_recurso", nome},
                                       {"stored_procedure", endereco}});
    }
    // Turns the raised Erro into text that EXPECT_EQ can compare. "(nada)" stands for no error, so
    // a call that wrongly succeeds shows up as a mismatch; an exception of another type goes
    // through and fails the test.
    static QString mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const Erro& e) {
            return e.mensagem();
        }
        return "(nada)";
    }
};

TEST_P(Registro, CredenciaisDoCnpjUsuarioSenhaEEndereco) {
    api(1, "EcoTrace", "https://rastreio.exemplo.com.br:443");
    // The row is named "EcoTrace" and is asked for as "ECOTRACE": the API name is matched without
    // regard to case. The 0 as id leaves the search to the name, and company 2 must yield its own
    // CNPJ, reduced to digits.
    const TFMXAutenticacao a("Data_Base", 2, "ECOTRACE", 0);
    EXPECT_EQ(a.CNPJ, "98765432000110");
    EXPECT_EQ(a.EMAIL, "uEcoTrace");
    EXPECT_EQ(a.SENHA, "pEcoTrace");
    EXPECT_EQ(a.HOST, "rastreio.exemplo.com.br");
    EXPECT_EQ(a.PORTA, "443");
    EXPECT_EQ(a.BASEURL, "https://rastreio.exemplo.com.br:443");
    EXPECT_EQ(a.DBNAME, "Data_Base");
}

TEST_P(Registro, HostEPortaSeparadosDoEndereco) {
    struct Caso {
        const char* url;
        const char* host;
        const char* porta;
    };
    // The port is whatever follows the colon after the host, cut to ten characters and not checked
    // to be a number: a path stays glued to it ("443/api"), and fourteen digits come back as the
    // first ten.
    const Caso casos[] = {
        {"http://127.0.0.1:4002", "127.0.0.1", "4002"},
        {"http://rastreio.exemplo.com.br", "rastreio.exemplo.com.br", ""},
        {"https://h:443/api", "h", "443/api"},
        {"https://h:12345678901234", "h", "1234567890"},
        {"h:80", "", "80"},  // no "//": the remainder starts at the second character
        {"xh:80", "h", "80"},
    };
    int id = 0;
    for (const Caso& c : casos) {
        // The table is emptied for each case because every row has the same name; a row left
        // behind could answer for the address under test.
        executar("DELETE FROM integracao_api");
        api(++id, "ECOTRACE", c.url);
        const TFMXAutenticacao a("Data_Base", 1, "ECOTRACE", 0);
        EXPECT_EQ(a.HOST, c.host) << c.url;
        EXPECT_EQ(a.PORTA, c.porta) << c.url;
    }
}

// A missing row, a blank address and a NULL address all end in the same message. It names ECOTRACE
// even when the API asked for is OUTRA, so the name in the text is fixed.
TEST_P(Registro, SemEnderecoOuSemApiFalhaComAMensagemDaUrl) {
    const QString esperado = "Atenção! URL não informada na API ECOTRACE";
    EXPECT_EQ(mensagem([] { TFMXAutenticacao("Data_Base", 1, "ECOTRACE", 0); }), esperado);
    api(1, "ECOTRACE", "   ");
    EXPECT_EQ(mensagem([] { TFMXAutenticacao("Data_Base", 1, "ECOTRACE", 0); }), esperado);
    api(2, "OUTRA", QVariant());
    EXPECT_EQ(mensagem([] { TFMXAutenticacao("Data_Base", 1, "OUTRA", 0); }), esperado);
}

TEST_P(Registro, ApiPorIdQuandoOIdNaoEZero) {
    api(1, "ECOTRACE", "http://a:1");
    api(2, "OUTRA", "http://b:2");
    // The id 2 prevails over the name, which belongs to row 1: the host is "b", not "a".
    EXPECT_EQ(TFMXAutenticacao("Data_Base", 1, "ECOTRACE", 2).HOST, "b");
    // A company without a row authenticates with an empty CNPJ.
    EXPECT_EQ(TFMXAutenticacao("Data_Base", 9, "ECOTRACE", 0).CNPJ, "");
}

TEST_P(Registro, RecursosPeloNomeExatoComOIdDaUltimaBusca) {
    api(1, "EcoTrace", "http://a:1");
    api(2, "OUTRA", "http://b:2");
    recurso(21, 1, "AtualizaPeso", "  /Ecotrace/AtualizaPeso  ");
    recurso(22, 1, "CancelaPeso", "https://outro:9/Cancela");
    recurso(23, 1, "ConsultaSequencial", "/seq");
    // A decoy: ConsultaSequencialIA() looks up the resource "ConsultaSequencial" and must return
    // "/seq" from row 23, never this address.
    recurso(24, 1, "ConsultaSequencialIA", "/errado");
    // Resource names, unlike the API name, are matched with their case, so this row must not
    // answer for CancelaPesoMorto().
    recurso(25, 1, "cancelapesomorto", "/minusculas");
    // Belongs to API 2, so it stays out of reach of the object opened for ECOTRACE and is found
    // only by the one opened with id 2.
    recurso(26, 2, "EscalaAbate", "/da-outra-api");
    recurso(27, 1, "SolicitaCodigoBarras", "   ");
    TFMXRecursosAPI r("Data_Base", "ECOTRACE", 0);
    EXPECT_EQ(r.AtualizaPeso(), "/Ecotrace/AtualizaPeso");
    EXPECT_EQ(r.ULTIMOIDINTEGRACAO, 21);
    EXPECT_EQ(r.CancelaPeso(), "https://outro:9/Cancela");
    EXPECT_EQ(r.ULTIMOIDINTEGRACAO, 22);
    EXPECT_EQ(r.ConsultaSequencialIA(), "/seq");
    EXPECT_EQ(r.ULTIMOIDINTEGRACAO, 23);

    EXPECT_EQ(mensagem([&] { r.CancelaPesoMorto(); }),
              "CancelaPesoMorto , Recurso não encontrado/não cadastrado");
    // A search that finds no row sets the id back to 0 rather than keeping the 23 of the previous
    // one.
    EXPECT_EQ(r.ULTIMOIDINTEGRACAO, 0);
    EXPECT_EQ(mensagem([&] { r.EscalaAbate(); }),
              "EscalaAbate , Recurso não encontrado/não cadastrado");
    EXPECT_EQ(mensagem([&] { r.SolicitaCodigoBarras(); }),
              "SolicitaCodigoBarras , Recurso não encontrado/não cadastrado");
    EXPECT_EQ(r.ULTIMOIDINTEGRACAO, 27);  // the row exists, only its address is blank

    TFMXRecursosAPI porId("Data_Base", "ECOTRACE", 2);
    EXPECT_EQ(porId.EscalaAbate(), "/da-outra-api");
}

TEST_P(Registro, NomeDaApiComAspasNaoMudaAConsulta) {
    api(1, "O'BRIEN", "http://a:1");
    recurso(21, 1, "AtualizaPeso", "/p");
    // The apostrophe has to reach the query as part of the value, and the lower-case spelling
    // still finds "O'BRIEN".
    TFMXRecursosAPI r("Data_Base", "o'brien", 0);
    EXPECT_EQ(r.AtualizaPeso(), "/p");
    // Pasted into the SQL text, this name would turn the condition into one that is true for every
    // row and would find API 1. Taken as a plain value it matches no API, so the resource search
    // raises.
    TFMXRecursosAPI injecao("Data_Base", "X' OR '1'='1", 0);
    EXPECT_THROW(injecao.AtualizaPeso(), Erro);
}

PESAGEM_AMBOS_BANCOS(Registro);

}  // namespace
}  // namespace pesagem::teste
