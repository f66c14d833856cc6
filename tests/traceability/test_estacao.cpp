// The station's hooks and their worker: set-up, the events handed over in order and sent on the
// worker's own connection, and what still raises at the hook.
#include <gtest/gtest.h>

#include "apoio_rastreabilidade.h"
#include "autenticacao.h"
#include "erros.h"
#include "estacao_ecotrace.h"
#include "guarda.h"
#include "trabalhador_ecotrace.h"

namespace pesagem::teste {
namespace {

using servico::AlvoFalha;
using servico::Falha;

const QDate kDia(2024, 5, 10);

class Estacao : public TesteRastreabilidade {
protected:
    void SetUp() override {
        TesteRastreabilidade::SetUp();
        instalarManipuladorExcecao([this](const std::exception& e) {
            const auto* erro = dynamic_cast<const Erro*>(&e);
            apresentados << (erro ? erro->mensagem() : QString::fromUtf8(e.what()));
        });
        lote = std::make_unique<db::TQuery>(conexao(), "Q_LoteAbate",
                                            "SELECT 812 AS id_ordem_compra_gado, 3 AS sequencia");
        lote->Open();
    }
    void TearDown() override {
        estacao.reset();
        lote.reset();
        instalarManipuladorExcecao({});
        TesteRastreabilidade::TearDown();
    }
    EcoTraceEstacao& criar(double modoClassificacaoFinal = 0) {
        estacao = std::make_unique<EcoTraceEstacao>(conexao());
        estacao->criarClienteEcoTrace(1, modoClassificacaoFinal);
        return *estacao;
    }
    void esperarEnvio() {
        if (estacao->oLEcoTrace) {
            ASSERT_TRUE(estacao->oLEcoTrace->esperarEnvio(60000));
        }
    }
    void falhar(Falha f, int quantidade) {
        servico::ConfiguracaoFalha c;
        c.falha = f;
        c.quantidade = quantidade;
        servico->definirFalha(c);
    }

    QStringList apresentados;
    std::unique_ptr<db::TQuery> lote;
    std::unique_ptr<EcoTraceEstacao> estacao;
};

TEST_P(Estacao, PesagemDoLadoBComRotuloNoLogEnviadaPeloTrabalhador) {
    EcoTraceEstacao& e = criar();
    ASSERT_TRUE(e.oLEcoTrace);
    EXPECT_EQ(e.oFMXAutenticacao->PORTA.toInt(), servico->porta());
    e.atualizarPeso(*lote, kDia, "B", 57, 245.5);
    esperarEnvio();
    const auto r = servico->requisicoes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(
        r[1].corpo,
        R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":57,"in_nr_banda":2,"in_peso":"245.50"})");
    const auto l = logs();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].identificador, "Lote 812-3 - Banda 2 - Sequência 57");
    EXPECT_EQ(l[0].situacao, "Executada");
    EXPECT_TRUE(apresentados.isEmpty()) << apresentados.join("; ").toStdString();
}

TEST_P(Estacao, SemRegistroEcotraceNadaSeEnviaNemRegistra) {
    executar("DELETE FROM integracao_api");
    EcoTraceEstacao& e = criar();
    EXPECT_FALSE(e.possuiIntegracaoEcoTrace());
    EXPECT_FALSE(e.oLEcoTrace);
    e.atualizarPeso(*lote, kDia, "A", 1, 250);
    e.cancelarPeso(*lote, kDia, "A", 1);
    // A row added while the screen is open counts for screens opened afterwards.
    registrarApi(QString::fromStdString(servico->url()));
    EXPECT_FALSE(e.possuiIntegracaoEcoTrace());
    e.atualizarPeso(*lote, kDia, "A", 1, 250);
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_TRUE(criar().possuiIntegracaoEcoTrace());
}

TEST_P(Estacao, FalhaNaPreparacaoApresentadaETelaSegueSemCliente) {
    struct Caso {
        QString url;
        const char* mensagem;
    };
    const QString base = QString("http://127.0.0.1:%1").arg(servico->porta());
    const Caso casos[] = {
        {"http://127.0.0.1", "'' is not a valid integer value"},
        {base + "/api",
         "'"
         "%1/api' is not a valid integer value"},
        {" ", "Atenção! URL não informada na API ECOTRACE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.url.toStdString());
        apresentados.clear();
        executar("UPDATE integracao_api SET url = :u", {{"u", c.url}});
        EcoTraceEstacao& e = criar();
        EXPECT_EQ(
            apresentados,
            QStringList{QString(c.mensagem).replace("%1", QString::number(servico->porta()))});
        EXPECT_TRUE(e.possuiIntegracaoEcoTrace());
        EXPECT_FALSE(e.oLEcoTrace);
        e.atualizarPeso(*lote, kDia, "A", 1, 250);  // without a client nothing goes, nothing raises
        e.cancelarPeso(*lote, kDia, "A", 1);
    }
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    EXPECT_TRUE(logs().isEmpty());
}

TEST_P(Estacao, RecursoNaoCadastradoLevantaNoGanchoENadaVaiAFila) {
    executar("DELETE FROM integracao_recurso");
    EcoTraceEstacao& e = criar();
    try {
        e.cancelarPeso(*lote, kDia, "A", 1);
        FAIL() << "devia levantar";
    } catch (const Erro& erro) {
        EXPECT_EQ(erro.mensagem(), "CancelaPeso , Recurso não encontrado/não cadastrado");
    }
    EXPECT_THROW(e.atualizarPeso(*lote, kDia, "A", 1, 250), Erro);
    EXPECT_EQ(e.oLEcoTrace->pendentes(), 0);
    esperarEnvio();
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
}

TEST_P(Estacao, ModoDeClassificacaoFinalSoDeixaOCancelamento) {
    EcoTraceEstacao& e = criar(1);
    EXPECT_FALSE(e.permiteAtualizarPesoEcoTrace());
    e.atualizarPeso(*lote, kDia, "A", 1, 250);
    e.cancelarPeso(*lote, kDia, "A", 1);
    esperarEnvio();
    const auto r = servico->requisicoes();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].caminho, "/Ecotrace/CancelaPeso");
}

// The hook hands the event over and returns while the service holds the request; the events
// go in the order they happened.
TEST_P(Estacao, GanchoNaoEsperaOServicoEEventosSaemNaOrdem) {
    EcoTraceEstacao& e = criar();
    falhar(Falha::Silencio, 1);
    e.atualizarPeso(*lote, kDia, "A", 1, 250);
    e.atualizarPeso(*lote, kDia, "B", 1, 251);
    e.cancelarPeso(*lote, kDia, "B", 1);
    e.atualizarPeso(*lote, kDia, "B", 1, 252.5);
    EXPECT_EQ(e.oLEcoTrace->pendentes(), 4);  // the first is still held by the silent service
    esperarEnvio();
    std::vector<std::string> enviados;
    for (const auto& r : servico->requisicoes())
        if (r.caminho != "/Ecotrace/Autenticacao" && r.status == 200)
            enviados.push_back(r.caminho.substr(10) + " " +
                               r.corpo.substr(r.corpo.find("in_nr_banda")));
    EXPECT_EQ(enviados,
              (std::vector<std::string>{R"(AtualizaPeso in_nr_banda":1,"in_peso":"250.00"})",
                                        R"(AtualizaPeso in_nr_banda":2,"in_peso":"251.00"})",
                                        R"(CancelaPeso in_nr_banda":2,"in_nr_lote_abate":"812-3"})",
                                        R"(AtualizaPeso in_nr_banda":2,"in_peso":"252.50"})"}));
    EXPECT_EQ(logs().size(), 5);  // the first report's silent attempt too
}

TEST_P(Estacao, AoFecharEnviaOsPendentesDizendoQuantosFaltam) {
    EcoTraceEstacao& e = criar();
    // Every report answered late, so that each count stays long enough to be shown.
    servico::ConfiguracaoFalha lento;
    lento.falha = Falha::Atraso;
    lento.atrasoMs = 400;
    servico->definirFalha(lento);
    e.atualizarPeso(*lote, kDia, "A", 1, 250);
    e.atualizarPeso(*lote, kDia, "B", 1, 251);
    QStringList status;
    e.enviarPendentes([&status](const QString& t) {
        if (status.isEmpty() || status.last() != t) status << t;
    });
    EXPECT_EQ(status.first(), "Enviando à rastreabilidade: 2 evento(s) pendente(s)...");
    EXPECT_TRUE(status.contains("Enviando à rastreabilidade: 1 evento(s) pendente(s)..."))
        << status.join("|").toStdString();
    EXPECT_EQ(status.last(), "");
    EXPECT_EQ(e.oLEcoTrace->pendentes(), 0);
    EXPECT_EQ(logs().size(), 2);
}

TEST_P(Estacao, ClienteLiberadoSoDepoisDeEnviarOQueFalta) {
    EcoTraceEstacao& e = criar();
    e.atualizarPeso(*lote, kDia, "A", 7, 250);
    e.cancelarPeso(*lote, kDia, "A", 7);
    estacao.reset();
    const auto l = logs();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].mensagem, "Peso cancelado com sucesso");
}

PESAGEM_AMBOS_BANCOS(Estacao);

}  // namespace
}  // namespace pesagem::teste
