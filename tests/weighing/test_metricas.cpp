// The station's monitoring on the weighing screen's controller: what the endpoint serves after
// real weighings, the health answer while the database is lost and back, and the heartbeat row;
// on both databases, over loopback HTTP from the screen's own thread.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <map>

#include "tela_teste.h"
#include "versao.h"
#include "weighing/metricas_pesagem.h"

using namespace pesagem;
using teste::quadro;
using teste::esperar;
using teste::TesteTela;
using teste::TipoBanco;

namespace {


struct Resposta {
    int status = 0;
    std::string corpo, tipo;
};

// A request from this thread, the screen's: an answer proves that serving needs nothing of it.
Resposta obter(int porta, const char* caminho) {
    httplib::Client cliente("127.0.0.1", porta);
    cliente.set_read_timeout(5, 0);
    const auto r = cliente.Get(caminho);
    if (!r) return {};
    return {r->status, r->body, r->get_header_value("Content-Type")};
}

// Each sample of the page, by its name and labels as written.
std::map<std::string, double> amostras(const std::string& pagina) {
    std::map<std::string, double> m;
    for (const QString& linha : QString::fromStdString(pagina).split('\n')) {
        if (linha.isEmpty() || linha.startsWith('#')) continue;
        const int espaco = int(linha.lastIndexOf(' '));
        m[linha.left(espaco).toStdString()] = linha.mid(espaco + 1).toDouble();
    }
    return m;
}

class Metricas : public TesteTela {
protected:
    ControladorPesagemAbate& abrirComMetricas() {
        auto& t = abrir();
        t.vigiaBanco().atrasoInicialMs = 50;
        t.vigiaBanco().atrasoMaximoMs = 200;
        conexao().configuracao.enderecoMetricas = QStringLiteral("127.0.0.1:0");
        servico = std::make_unique<ServicoMetricas>();
        servico->intervaloBatimentoMs = 100;
        servico->observar(t, conexao());
        return t;
    }
    void TearDown() override {
        servico.reset();
        TesteTela::TearDown();
    }
    std::unique_ptr<ServicoMetricas> servico;
};
PESAGEM_AMBOS_BANCOS(Metricas);

}  // namespace

TEST_P(Metricas, contaOQueATelaFezEServeNoFormatoDoPrometheus) {
    auto& t = abrirComMetricas();
    ASSERT_GT(servico->porta(), 0);
    iniciar();
    // The database link is seen up by its first probe, from the event loop.
    ASSERT_TRUE(esperar(
        [&] { return t.vigiaBanco().estado.situacao() == EstadoLigacao::Situacao::Conectada; }));
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    pesar(251.0);
    teste::entregar(t, "E002400 kg\n\r");   // end character in the wrong place
    teste::entregar(t, "E0024000 kg\r\n");  // one character too many
    pesar(248.0);
    ui.respostaPerguntas = true;
    t.btnEstornarClick();

    const Resposta r = obter(servico->porta(), "/metrics");
    ASSERT_EQ(r.status, 200) << r.corpo;
    EXPECT_EQ(r.tipo, "text/plain; version=0.0.4; charset=utf-8");
    const auto m = amostras(r.corpo);
    const std::string estacao = maiusculasAscii(nomeEstacao()).toStdString();
    const std::map<std::string, double> esperadas = {
        {"pesagem_lados_gravados_total", 2},
        {"pesagem_estornos_total", 1},
        // The empty scale that armed it, then three frames per carcass and the two refused.
        {"pesagem_quadros_lidos_total", 1 + 3 + 2 + 3},
        {"pesagem_quadros_recusados_total{motivo=\"fim_errado\"}", 1},
        {"pesagem_quadros_recusados_total{motivo=\"quadro_longo\"}", 1},
        {"pesagem_quadros_recusados_total{motivo=\"campo_invalido\"}", 0},
        {"pesagem_gravacao_segundos_count", 2},
        {"pesagem_gravacao_segundos_bucket{le=\"+Inf\"}", 2},
        {"pesagem_ligacao_estado{ligacao=\"banco\"}", 1},
        {"pesagem_ligacao_estado{ligacao=\"impressora\"}", 0},
        // No printer in this plant: stopped, which is not down.
        {"pesagem_ligacao_situacao{ligacao=\"impressora\",situacao=\"parada\"}", 1},
        {"pesagem_ligacao_situacao{ligacao=\"impressora\",situacao=\"desconectada\"}", 0},
        {"pesagem_ligacao_situacao{ligacao=\"banco\",situacao=\"conectada\"}", 1},
        {"pesagem_etiquetas_falhas_total", 0},
        {"pesagem_estacao_info{estacao=\"" + estacao +
             "\",empresa=\"1\",versao=\"" PESAGEM_VERSAO "\"}",
         1},
    };
    for (const auto& [nome, valor] : esperadas) {
        ASSERT_TRUE(m.count(nome)) << nome << "\n" << r.corpo;
        EXPECT_EQ(m.at(nome), valor) << nome;
    }
    EXPECT_GT(m.at("pesagem_gravacao_segundos_sum"), 0);
    // Buckets only grow towards +Inf.
    double anterior = 0;
    for (const double limite : metricas::RegistroMetricas::kLimitesGravacao) {
        const std::string balde = "pesagem_gravacao_segundos_bucket{le=\"" +
                                  QByteArray::number(limite, 'g', 15).toStdString() + "\"}";
        ASSERT_TRUE(m.count(balde)) << balde;
        EXPECT_GE(m.at(balde), anterior);
        anterior = m.at(balde);
    }
    // The heartbeat's row: the sides that stay recorded, the last of them, the links as seen.
    ASSERT_EQ(gravados.size(), 2);
    ASSERT_TRUE(esperar([&] {
        return valor("SELECT lados FROM estacao_batimento WHERE estacao = :e",
                     {{"e", QString::fromStdString(estacao)}})
                   .toInt() == 1;
    })) << valor("SELECT lados FROM estacao_batimento").toString().toStdString();
    EXPECT_EQ(valor("SELECT banco FROM estacao_batimento").toString(), "conectada");
    EXPECT_EQ(valor("SELECT encerrada FROM estacao_batimento").toInt(), 0);
    EXPECT_DOUBLE_EQ(valor("SELECT ultimo_peso FROM estacao_batimento").toDouble(),
                     gravados[0][3].toDouble());
    EXPECT_EQ(valor("SELECT ultima_sequencia FROM estacao_batimento").toLongLong(),
              gravados[0][1].toLongLong());
}

TEST_P(Metricas, saudeDizQuandoOBancoSePerdeEQuandoATelaFecha) {
    abrirComMetricas();
    iniciar();
    Resposta r = obter(servico->porta(), "/healthz");
    EXPECT_EQ(r.status, 200) << r.corpo;
    EXPECT_EQ(r.corpo, "ok\n");
    {
        std::unique_ptr<QSqlDatabase> trava;
        if (GetParam() == TipoBanco::SQLite) {
            // Another process holds the plant locked: the next recording finds it so.
            trava = std::make_unique<QSqlDatabase>(
                QSqlDatabase::addDatabase("QSQLITE", "outro_processo"));
            trava->setDatabaseName(db::UrlBanco::ler(banco->url()).caminho);
            ASSERT_TRUE(trava->open());
            ASSERT_TRUE(QSqlQuery(*trava).exec("BEGIN IMMEDIATE"));
        } else {
            const int pid = valor("SELECT pg_backend_pid()").toInt();
            banco->executarComoDono(QString("SELECT pg_terminate_backend(%1)").arg(pid));
        }
        pesar(250.0);
        ASSERT_TRUE(conexao().perdida());
        r = obter(servico->porta(), "/healthz");
        EXPECT_EQ(r.status, 503) << r.corpo;
        EXPECT_TRUE(QString::fromStdString(r.corpo).startsWith("banco de dados perdido desde "))
            << r.corpo;
        EXPECT_EQ(amostras(obter(servico->porta(), "/metrics").corpo)
                      .at("pesagem_ligacao_estado{ligacao=\"banco\"}"),
                  0);
        if (trava) {
            QSqlQuery(*trava).exec("ROLLBACK");
            trava->close();
            trava.reset();
            QSqlDatabase::removeDatabase("outro_processo");
        }
    }
    ASSERT_TRUE(esperar([&] { return !conexao().perdida(); }));
    r = obter(servico->porta(), "/healthz");
    EXPECT_EQ(r.status, 200) << r.corpo;
    // The screen gone: the row says so, and the answer too.
    tela.reset();
    r = obter(servico->porta(), "/healthz");
    EXPECT_EQ(r.status, 503);
    EXPECT_EQ(r.corpo, "tela de pesagem fechada\n");
    ASSERT_TRUE(
        esperar([&] { return valor("SELECT encerrada FROM estacao_batimento").toInt() == 1; }));
}
