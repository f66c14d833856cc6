// Two connections of one process writing at the same time (the screen's and the traceability
// worker's): neither makes the other fail.
#include <gtest/gtest.h>

#include <QThread>
#include <future>
#include <thread>

#include "fixture.h"
#include "funcoes.h"
#include "transacao.h"

using namespace pesagem;
using teste::TesteBanco;

class Concorrencia : public TesteBanco {
protected:
    // Runs trabalho on a connection of its own in another thread.
    template <typename F>
    std::future<QString> emOutraConexao(F trabalho) {
        return std::async(std::launch::async, [this, trabalho] {
            try {
                db::TDatabase outra("outra");
                banco->apontar(outra);
                outra.Open();
                trabalho(outra);
                return QString();
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
        });
    }
};
PESAGEM_AMBOS_BANCOS(Concorrencia);

// A statement that writes through a routine waits for the other connection's transaction
// instead of failing at once.
TEST_P(Concorrencia, RotinaQueGravaEsperaATransacaoDaOutraConexao) {
    executar("INSERT INTO empresa (codigo_empresa, razao_social) VALUES (1, 'X')");
    std::promise<void> escrevendo;
    std::promise<void> liberar;
    auto outra = emOutraConexao([&](db::TDatabase& c) {
        db::Transacao t(c);
        db::TQuery(c, {}, "UPDATE empresa SET razao_social = 'Y'").ExecSQL();
        escrevendo.set_value();
        liberar.get_future().wait();
        t.commit();
    });
    escrevendo.get_future().wait();
    auto sequencia = std::async(std::launch::async, [&] {
        QThread::msleep(200);
        liberar.set_value();
    });
    EXPECT_GT(proximoSequencial("telum_mat.sq_integracao_log"), 0);
    sequencia.wait();
    EXPECT_EQ(outra.get(), QString());
}

// A transaction that reads before it writes is not undone by a write of the other connection
// in between.
TEST_P(Concorrencia, TransacaoQueLeAntesDeGravar) {
    executar("INSERT INTO empresa (codigo_empresa, razao_social) VALUES (1, 'X')");
    std::future<QString> outra;
    {
        db::Transacao t(conexao());
        EXPECT_EQ(valor("SELECT COUNT(*) FROM empresa").toInt(), 1);
        outra = emOutraConexao([](db::TDatabase& c) {
            db::TQuery(c, {}, "INSERT INTO empresa (codigo_empresa, razao_social) VALUES (2, 'Z')")
                .ExecSQL();
        });
        QThread::msleep(200);  // let the other connection try its write meanwhile
        executar("UPDATE empresa SET razao_social = 'W' WHERE codigo_empresa = 1");
        t.commit();
    }
    EXPECT_EQ(outra.get(), QString());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM empresa").toInt(), 2);
    EXPECT_EQ(valor("SELECT razao_social FROM empresa WHERE codigo_empresa = 1").toString(), "W");
}
