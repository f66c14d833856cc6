/*
 * Gives each test a database of the parameter's kind and a second, separately named connection to
 * it that plays the host. SetUp opens that connection and creates the handshake table in its
 * session; tests insert rows, pass the raw connection to the library and then list the names left
 * behind. A test that closes and reopens the host must create the table again itself.
 */
#pragma once
// A host's own session on a fresh plant database, as the host program opens it, with helpers to
// write and read handshake rows in that session.
#include <gtest/gtest.h>

#include <QVariant>
#include <memory>

#include "banco_teste.h"
#include "conexao.h"
#include "consulta.h"
#include "data_module.h"
#include "esquema.h"

namespace pesagem::teste {

class TesteHospedeiro : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        banco = std::make_unique<BancoTeste>(GetParam());
        hospedeiro = std::make_unique<db::TDatabase>("Hospedeiro");
        banco->apontar(*hospedeiro);
        // Set before Open, so that the session is already configured when the table is created.
        hospedeiro->AfterConnect = [](db::TDatabase& c) { configurarSessao(c); };
        hospedeiro->Open();
        db::criarTabelaSessao(*hospedeiro);
    }
    void TearDown() override {
        // The session goes first, while the database it is connected to still exists.
        hospedeiro.reset();
        banco.reset();
    }
    void inserir(const QString& nome, const QVariant& valor, const QVariant& n) {
        inserirEm(*hospedeiro, nome, valor, n);
    }
    static void inserirEm(db::TDatabase& sessao, const QString& nome, const QVariant& valor,
                          const QVariant& n) {
        db::TQuery q(sessao, {},
                     "INSERT INTO telum_session (name, c_value, n_value) VALUES (:n, :v, :o)");
        q.setParam("n", nome);
        q.setParam("v", valor);
        q.setParam("o", n);
        q.ExecSQL();
    }
    QStringList nomesNaTabela() {
        db::TQuery q(*hospedeiro, {}, "SELECT name FROM telum_session ORDER BY name");
        q.Open();
        QStringList nomes;
        for (q.First(); !q.Eof(); q.Next()) nomes << q.asString("name");
        return nomes;
    }
    QSqlDatabase* handle() { return &hospedeiro->conexao(); }

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::TDatabase> hospedeiro;
};

}  // namespace pesagem::teste
