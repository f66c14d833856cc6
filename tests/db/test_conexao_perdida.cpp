// A PostgreSQL session that the server ends (restart, pg_terminate_backend): every failure that
// follows carries the server's text, never an empty one.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "banco_teste.h"
#include "consulta.h"
#include "erros.h"
#include "transacao.h"

namespace pesagem::teste {
namespace {

// Ends the station's session from the outside, as an administrator would.
void encerrarSessao(const BancoTeste& banco, int pid) {
    banco.executarComoDono(QString("SELECT pg_terminate_backend(%1)").arg(pid));
}

TEST(ConexaoPerdida, cadaFalhaDizOQueAconteceu) {
    BancoTeste banco(TipoBanco::PostgreSQL);
    struct Passo {
        const char* nome;
        std::function<void(db::TDatabase&, db::TQuery&)> executar;
    };
    const Passo passos[] = {
        {"consultaJaPreparada", [](db::TDatabase&, db::TQuery& q) { q.Open(); }},
        {"consultaNova",
         [](db::TDatabase& d, db::TQuery&) { db::TQuery(d, {}, "SELECT 2 AS dois").Open(); }},
        {"transacao", [](db::TDatabase& d, db::TQuery&) { db::Transacao t(d); }},
        {"pontoDeSalvamento",
         [](db::TDatabase& d, db::TQuery&) { db::PontoSalvamento p(d, "antes"); }},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        db::TDatabase d("perdida");
        banco.apontar(d);
        db::TQuery q(d, {}, "SELECT pg_backend_pid() AS pid");
        q.Open();
        encerrarSessao(banco, q.asInteger("pid"));
        // The first failure finds the session gone; the ones after it meet a dead connection.
        for (int vez = 1; vez <= 3; ++vez) {
            try {
                p.executar(d, q);
                ADD_FAILURE() << "no error on a terminated session, time " << vez;
            } catch (const Erro& e) {
                // The server's own words for the loss, also once the connection is closed.
                EXPECT_TRUE(e.mensagem().contains("terminating connection"))
                    << "time " << vez << ": " << e.mensagem().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace pesagem::teste
