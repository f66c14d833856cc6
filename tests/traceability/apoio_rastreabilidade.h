/*
 * Adds a running HTTP service to the database fixture and registers it where the client looks for
 * it. SetUp inserts the company, starts the service, then stores its address and two resources in
 * the integration tables. A test builds a dataset with peso, passes it to the shared client and
 * checks the outcome through logs and the service's own record of requests. TearDown releases the
 * client first, then the service, then the database they were set up around.
 */
#pragma once
// A plant database with the company, the ECOTRACE registry pointing at a stand-in service on
// loopback, and helpers to read the request log and build the datasets the operations read.
#include <QDate>
#include <memory>

#include "conjunto_dados.h"
#include "ecotrace.h"
#include "fixture.h"
#include "servico.h"

namespace pesagem::teste {

// Bare digits, while SetUp stores the company's number with punctuation: the client has to strip
// it before authenticating.
inline const std::string kCnpj = "12345678000190";
inline const std::string kUsuario = "estacao@frigorifico.test";
// The space and the @ are deliberate: the request test expects the space escaped in the JSON body
// and the @ left as it is.
inline const std::string kSenha = "s3nh@ da API";

// logs() fills this by position, so the order of the fields must match the order of the values
// there.
struct LinhaLog {
    qint64 recurso = 0, chave = 0;
    QString datahora, identificador, situacao, envio, retorno, mensagem;
};

class TesteRastreabilidade : public TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        inserir("empresa", {{"codigo_empresa", 1},
                            {"razao_social", "Frigorífico"},
                            {"cgc", "12.345.678/0001-90"}});
        servico::Opcoes o;
        o.cnpj = kCnpj;
        o.usuario = kUsuario;
        o.senha = kSenha;
        o.certificado = certificado;
        o.chave = chave;
        servico = std::make_unique<servico::Servico>(o);
        servico->iniciar();
        registrarApi(QString::fromStdString(servico->url()));
        // The log tests compare these ids with the recurso column: 10 for a weight report, 11 for
        // a cancellation.
        registrarRecurso(10, "AtualizaPeso", "/Ecotrace/AtualizaPeso");
        registrarRecurso(11, "CancelaPeso", "/Ecotrace/CancelaPeso");
    }
    void TearDown() override {
        cliente_.reset();
        // Null when SetUp failed before creating the service, since GoogleTest calls TearDown even
        // then.
        if (servico) servico->parar();
        servico.reset();
        TesteBanco::TearDown();
    }

    // The row has id 1, which is also the default api of registrarRecurso, so resources attach to
    // it unless told otherwise.
    void registrarApi(const QString& url, const QString& nome = "ECOTRACE",
                      const QString& senha = QString::fromStdString(kSenha)) {
        inserir("integracao_api", {{"id_integracao_api", 1},
                                   {"nome", nome},
                                   {"usuario", QString::fromStdString(kUsuario)},
                                   {"senha", senha},
                                   {"url", url}});
    }
    // The address goes into the stored_procedure column. SetUp stores paths relative to the API's
    // address; tests may put a complete URL there.
    void registrarRecurso(int id, const QString& nome, const QString& endereco, int api = 1) {
        inserir("integracao_recurso", {{"id_integracao_recurso", id},
                                       {"id_integracao_api", api},
                                       {"nome_recurso", nome},
                                       {"stored_procedure", endereco}});
    }

    // Created on first use and kept until TearDown, so a clock or identifier set by a test stays
    // in force for its later operations.
    TFMXEcoTrace& cliente() {
        if (!cliente_) {
            cliente_ = std::make_unique<TFMXEcoTrace>(QString(), 0);
            cliente_->setDataBaseNameLog("Data_Base");
            // Matches the codigo_empresa inserted by SetUp.
            cliente_->CodigoEmpresaAutenticacao = 1;
        }
        return *cliente_;
    }

    // Ordered by id, so the first element is the oldest attempt still in the log.
    QList<LinhaLog> logs() {
        db::TQuery q(conexao(), {}, "SELECT * FROM integracao_log ORDER BY id_integracao_log");
        q.Open();
        QList<LinhaLog> l;
        for (q.First(); !q.Eof(); q.Next())
            l.append({q.asInteger("id_integracao_recurso"), q.asInteger("chave"),
                      q.asString("datahora"), q.asString("identificador"), q.asString("situacao"),
                      q.asString("json_envio"), q.asString("json_retorno"),
                      q.asString("mensagem_retorno")});
        return l;
    }

    // The weight report's dataset as the station fills it.
    static TClientDataSet peso(const QDate& data, int sequencia, int carcaca, double kg,
                               const QString& lote = "812-3") {
        TClientDataSet ds;
        ds.adicionarCampo("PESO", TipoCampoDados::Real);
        ds.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
        ds.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
        ds.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
        ds.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
        ds.CreateDataSet();
        ds.Append();
        ds.setCampo("PESO", kg);
        ds.setCampo("CARCACA", carcaca);
        // An invalid date becomes a null field, which lets a test send a report without a date.
        ds.setCampo("DATA_ABATE", data.isValid() ? QVariant(data) : QVariant());
        ds.setCampo("SEQUENCIA", sequencia);
        ds.setCampo("ID_LOTE_ECOTRACE", lote);
        ds.Post();
        return ds;
    }

    std::string certificado, chave;  // set before SetUp for https
    std::unique_ptr<servico::Servico> servico;

private:
    std::unique_ptr<TFMXEcoTrace> cliente_;
};

}  // namespace pesagem::teste
