// The station's hooks and their worker: set-up, the events queued in the outbox and sent in order
// on the worker's own connection, what still raises at the hook, and what survives a stop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

#include "apoio_rastreabilidade.h"
#include "autenticacao.h"
#include "erros.h"
#include "estacao_ecotrace.h"
#include "guarda.h"
#include "saida_rastreabilidade.h"
#include "trabalhador_ecotrace.h"

namespace pesagem::teste {
namespace {

using servico::AlvoFalha;
using servico::Falha;

const QDate kDiaEstacao(2024, 5, 10);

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
    EcoTraceEstacao& criar(double modoClassificacaoFinal = 0,
                           int intervaloReenvioMs = TrabalhadorEcoTrace::kIntervaloReenvioMs) {
        estacao = std::make_unique<EcoTraceEstacao>(conexao());
        estacao->intervaloReenvioMs = intervaloReenvioMs;
        estacao->criarClienteEcoTrace(1, modoClassificacaoFinal);
        return *estacao;
    }
    // A side of the day as a recording leaves it stored: the re-send only sends sides still
    // weighed.
    void pesado(int sequencia, double kg) {
        inserir("carcaca_pesagem", {{"id_carcaca_pesagem", 900 + sequencia}, {"peso1", kg}});
        inserir("registro_abate", {{"id_registro_abate", sequencia},
                                   {"data_abate", kDiaEstacao},
                                   {"sequencia_abate", sequencia},
                                   {"id_carcaca_pesagem", 900 + sequencia},
                                   {"data_pesagem_banda_a", QDateTime::currentDateTime()}});
    }
    // The worker's news reach the indicator through the test thread's event loop.
    EstadoLigacao& painel() {
        QCoreApplication::processEvents();
        return estacao->estado;
    }
    // Every event as "type situation attempts".
    QStringList fila() {
        QStringList l;
        for (const EventoSaida& e : saida::listar(conexao(), QDate()))
            l << QString("%1 %2 %3 %4")
                     .arg(e.tipo)
                     .arg(e.sequencia)
                     .arg(e.situacao)
                     .arg(e.tentativas);
        return l;
    }
    std::unique_ptr<EcoTraceEstacao> outra(const QString& nome) {
        auto e = std::make_unique<EcoTraceEstacao>(conexao());
        e->estacao = nome;
        e->criarClienteEcoTrace(1, 0);
        return e;
    }
    QStringList situacoes() {
        QStringList l;
        for (const EventoSaida& e : saida::listar(conexao(), QDate())) l << e.situacao;
        return l;
    }
    // The events the service accepted, in order.
    std::vector<std::string> caminhosEnviados() {
        std::vector<std::string> l;
        for (const auto& r : servico->requisicoes())
            if (r.caminho != "/Ecotrace/Autenticacao" && r.status == 200) l.push_back(r.caminho);
        return l;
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
    e.atualizarPeso(*lote, kDiaEstacao, "B", 57, 245.5);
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
    e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
    e.cancelarPeso(*lote, kDiaEstacao, "A", 1);
    // A row added while the screen is open counts for screens opened afterwards.
    registrarApi(QString::fromStdString(servico->url()));
    EXPECT_FALSE(e.possuiIntegracaoEcoTrace());
    e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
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
        e.atualizarPeso(*lote, kDiaEstacao, "A", 1,
                        250);  // without a client nothing goes, nothing raises
        e.cancelarPeso(*lote, kDiaEstacao, "A", 1);
    }
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    EXPECT_TRUE(logs().isEmpty());
}

// A cancellation's missing resource stops the reversal at the hook; a weight's must not cost the
// side being recorded: the report is queued and fails in the worker, saying why.
TEST_P(Estacao, RecursoNaoCadastradoLevantaNoCancelamentoEFalhaOPesoNoTrabalhador) {
    executar("DELETE FROM integracao_recurso");
    EcoTraceEstacao& e = criar();
    try {
        e.cancelarPeso(*lote, kDiaEstacao, "A", 1);
        FAIL() << "devia levantar";
    } catch (const Erro& erro) {
        EXPECT_EQ(erro.mensagem(), "CancelaPeso , Recurso não encontrado/não cadastrado");
    }
    EXPECT_EQ(e.pendentes(), 0);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
    esperarEnvio();
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    const auto eventos = saida::listar(conexao(), kDiaEstacao);
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].situacao, EventoSaida::kFalhou);
    EXPECT_EQ(eventos[0].motivo, "AtualizaPeso , Recurso não encontrado/não cadastrado");
}

// The stand-in refuses the cancellation of a weight it never got: with no weight report sent,
// the cancellation is refused in each attempt and fails.
TEST_P(Estacao, ModoDeClassificacaoFinalSoDeixaOCancelamento) {
    EcoTraceEstacao& e = criar(1);
    EXPECT_FALSE(e.permiteAtualizarPesoEcoTrace());
    e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
    e.cancelarPeso(*lote, kDiaEstacao, "A", 1);
    esperarEnvio();
    std::set<std::string> caminhos;
    for (const auto& r : servico->requisicoes()) caminhos.insert(r.caminho);
    EXPECT_EQ(caminhos, (std::set<std::string>{"/Ecotrace/Autenticacao", "/Ecotrace/CancelaPeso"}));
    EXPECT_EQ(fila(), QStringList{"CancelaPeso 1 falhou 3"});
    EXPECT_EQ(saida::listar(conexao(), QDate()).value(0).motivo,
              "Recusado pelo serviço: Peso não encontrado para cancelamento");
}

// The hook hands the event over and returns while the service holds the request; the events
// go in the order they happened.
TEST_P(Estacao, GanchoNaoEsperaOServicoEEventosSaemNaOrdem) {
    EcoTraceEstacao& e = criar();
    falhar(Falha::Silencio, 1);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
    e.atualizarPeso(*lote, kDiaEstacao, "B", 1, 251);
    e.cancelarPeso(*lote, kDiaEstacao, "B", 1);
    e.atualizarPeso(*lote, kDiaEstacao, "B", 1, 252.5);
    EXPECT_EQ(e.pendentes(), 4);  // the first is still held by the silent service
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
    e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
    e.atualizarPeso(*lote, kDiaEstacao, "B", 1, 251);
    QStringList status;
    e.enviarPendentes([&status](const QString& t) {
        if (status.isEmpty() || status.last() != t) status << t;
    });
    EXPECT_EQ(status.first(), "Enviando à rastreabilidade: 2 evento(s) pendente(s)...");
    EXPECT_TRUE(status.contains("Enviando à rastreabilidade: 1 evento(s) pendente(s)..."))
        << status.join("|").toStdString();
    EXPECT_EQ(status.last(), "");
    EXPECT_EQ(e.pendentes(), 0);
    EXPECT_EQ(logs().size(), 2);
    EXPECT_EQ(situacoes(), (QStringList{"enviado", "enviado"}));
}

// The wait on closing is bounded and the stop does not wait for the service: the request in
// progress is given up, and the station's next start sends that event again and the rest after it.
TEST_P(Estacao, OQueNaoFoiEnviadoAoFecharVaiNoProximoInicio) {
    EcoTraceEstacao& e = criar();
    e.esperaFechamentoMs = 300;
    falhar(Falha::Silencio, 0);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 7, 250);
    e.cancelarPeso(*lote, kDiaEstacao, "A", 7);
    QElapsedTimer relogio;
    relogio.start();
    e.enviarPendentes([](const QString&) {});
    EXPECT_FALSE(e.oLEcoTrace);
    EXPECT_LT(relogio.elapsed(), 1000 + 300);  // far less than one attempt's time-outs
    EXPECT_EQ(e.pendentes(), 2);
    EXPECT_EQ(situacoes(), (QStringList{"enviando", "pendente"}));
    EXPECT_TRUE(logs().isEmpty());  // an attempt given up is no attempt
    estacao.reset();

    falhar(Falha::Nenhuma, 0);
    criar();
    esperarEnvio();
    EXPECT_EQ(caminhosEnviados(),
              (std::vector<std::string>{"/Ecotrace/AtualizaPeso", "/Ecotrace/CancelaPeso"}));
    EXPECT_EQ(situacoes(), (QStringList{"enviado", "enviado"}));
    EXPECT_EQ(logs().last().mensagem, "Peso cancelado com sucesso");
}

// Another station reverses a side whose report is still waiting at the station that weighed it:
// the cancellation goes only after that report, whichever station sends what.
TEST_P(Estacao, CancelamentoDeOutraEstacaoEsperaOPesoPendente) {
    EventoSaida peso;
    peso.tipo = EventoSaida::kPeso;
    peso.codigoEmpresa = 1;
    peso.estacao = "BALANCA1";
    peso.dataAbate = kDiaEstacao;
    peso.sequencia = 9;
    peso.banda = 2;
    peso.peso = 244;
    peso.lote = "812-3";
    saida::enfileirar(conexao(), peso);  // queued by a station that is not running now

    auto segunda = outra("BALANCA2");
    segunda->cancelarPeso(*lote, kDiaEstacao, "B", 9);
    segunda->acordar();
    EXPECT_FALSE(segunda->oLEcoTrace->esperarEnvio(2500));
    EXPECT_TRUE(caminhosEnviados().empty());
    EXPECT_EQ(segunda->pendentes(), 1);

    auto primeira = outra("BALANCA1");
    ASSERT_TRUE(primeira->oLEcoTrace->esperarEnvio(30000));
    ASSERT_TRUE(segunda->oLEcoTrace->esperarEnvio(30000));
    EXPECT_EQ(caminhosEnviados(),
              (std::vector<std::string>{"/Ecotrace/AtualizaPeso", "/Ecotrace/CancelaPeso"}));
    EXPECT_EQ(situacoes(), (QStringList{"enviado", "enviado"}));
}

// A report the service refuses in every attempt (HTTP 200, "success" false) is not delivered:
// the event fails, with as many attempts as the log has records.
TEST_P(Estacao, RecusaDoServicoFalhaOEventoComAsTentativasDoLog) {
    EcoTraceEstacao& e = criar();
    servico::ConfiguracaoFalha recusa;
    recusa.falha = Falha::Resposta;
    recusa.status = 200;
    recusa.corpo = R"({"msg":"Sequencial inexistente","success":"false"})";
    servico->definirFalha(recusa);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 7, 250);
    esperarEnvio();
    EXPECT_EQ(fila(), QStringList{"AtualizaPeso 7 falhou 3"});
    EXPECT_EQ(logs().size(), 3);
    EXPECT_EQ(saida::listar(conexao(), QDate()).value(0).motivo,
              "Recusado pelo serviço: Sequencial inexistente");
    EXPECT_EQ(painel().situacao(), EstadoLigacao::Situacao::Desconectada);
}

// Until a send has its outcome the panel is neither green nor red: with nothing listening and
// nothing to send it waits; the first outcome turns it green or red.
TEST_P(Estacao, PainelAguardaAPrimeiraResposta) {
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const QString semServico = QString("http://127.0.0.1:%1").arg(fechado.serverPort());
    fechado.close();
    using S = EstadoLigacao::Situacao;
    const struct {
        QString url;
        S depois;
    } casos[] = {{semServico, S::Desconectada},
                 {QString::fromStdString(servico->url()), S::Conectada}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.url.toStdString());
        executar("UPDATE integracao_api SET url = :u", {{"u", c.url}});
        EcoTraceEstacao& e = criar();
        esperarEnvio();  // the worker has looked at the empty outbox
        EXPECT_EQ(painel().situacao(), S::Aguardando) << painel().motivo().toStdString();
        EXPECT_EQ(painel().motivo(), "0 pendente(s)");
        e.atualizarPeso(*lote, kDiaEstacao, "A", 1, 250);
        esperarEnvio();
        EXPECT_EQ(painel().situacao(), c.depois) << painel().motivo().toStdString();
        estacao.reset();
        executar("DELETE FROM rastreabilidade_evento");
    }
}

// A weight report that failed all its attempts goes again by itself, as a rescue weight with the
// weight stored now, once the service accepts the station's next report; the panel counts it
// while it waits.
TEST_P(Estacao, PesoQueFalhouVaiComoResgateQuandoOServicoVolta) {
    registrarRecurso(12, "AtualizaPesoResgate", "/Ecotrace/AtualizaPesoResgate");
    pesado(7, 250.5);
    pesado(8, 240);
    // No timed re-send within the test; the first look, with nothing failed yet, is done.
    EcoTraceEstacao& e = criar(0, 3600 * 1000);
    esperarEnvio();
    falhar(Falha::Status, 0);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 7, 250.5);
    esperarEnvio();
    EXPECT_EQ(fila(), QStringList{"AtualizaPeso 7 falhou 3"});
    EXPECT_TRUE(painel().motivo().startsWith("0 pendente(s), 1 a reenviar - "))
        << painel().motivo().toStdString();

    falhar(Falha::Nenhuma, 0);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 8, 240);
    esperarEnvio();
    EXPECT_EQ(fila(), (QStringList{"AtualizaPeso 7 falhou 3", "AtualizaPeso 8 enviado 1",
                                   "AtualizaPesoResgate 7 enviado 1"}));
    const auto r = servico->requisicoes();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().caminho, "/Ecotrace/AtualizaPesoResgate");
    EXPECT_EQ(
        r.back().corpo,
        R"({"in_dt_abate":"2024-05-10","in_nr_sequencial":7,"in_nr_banda":1,"in_peso":"250.50","in_nr_lote_abate":"-"})");
    EXPECT_EQ(painel().situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_EQ(painel().motivo(), "0 pendente(s)");
    // Nothing left to re-send: the next accepted report sends only itself.
    e.atualizarPeso(*lote, kDiaEstacao, "A", 8, 240);
    esperarEnvio();
    EXPECT_EQ(fila().size(), 4);
}

// While the service refuses, the re-send is tried once per interval and stops at the side
// refused: the other sides wait for the next interval. A side refused again keeps one row.
TEST_P(Estacao, ReenvioParaNaRecusaEVoltaACadaIntervalo) {
    pesado(7, 250.5);
    pesado(8, 240);
    pesado(9, 230);
    EcoTraceEstacao& e = criar(0, 3600 * 1000);
    esperarEnvio();  // its first look, with nothing failed yet
    falhar(Falha::Status, 0);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 7, 250.5);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 8, 240);
    esperarEnvio();
    // The service accepts reports again but the rescue's resource is not registered yet: the
    // re-send that the accepted report starts fails at its first side and goes no further.
    falhar(Falha::Nenhuma, 0);
    e.atualizarPeso(*lote, kDiaEstacao, "A", 9, 230);
    esperarEnvio();
    EXPECT_EQ(fila(), (QStringList{"AtualizaPeso 7 falhou 3", "AtualizaPeso 8 falhou 3",
                                   "AtualizaPeso 9 enviado 1", "AtualizaPesoResgate 7 falhou 0"}));
    estacao.reset();

    // A station started with a short interval: its first look re-sends, and again each interval.
    registrarRecurso(12, "AtualizaPesoResgate", "/Ecotrace/AtualizaPesoResgate");
    falhar(Falha::Status, 0);
    criar(0, 200);
    QElapsedTimer limite;
    limite.start();
    auto tentativasDoResgateDe8 = [this] {
        for (const EventoSaida& ev : saida::listar(conexao(), QDate()))
            if (ev.tipo == EventoSaida::kResgate && ev.sequencia == 8) return ev.tentativas;
        return 0;
    };
    while (tentativasDoResgateDe8() < 6 && limite.elapsed() < 60000) QThread::msleep(50);
    ASSERT_GE(tentativasDoResgateDe8(), 6);  // refused in two intervals at least
    const QStringList antes = fila();
    EXPECT_EQ(antes.filter("AtualizaPesoResgate 8").size(), 1) << antes.join(" | ").toStdString();

    falhar(Falha::Nenhuma, 0);
    while (fila().filter("enviado").size() < 3 && limite.elapsed() < 60000) QThread::msleep(50);
    const QStringList depois = fila();
    EXPECT_EQ(depois.filter(QRegularExpression("^AtualizaPesoResgate [78] enviado")).size(), 2)
        << depois.join(" | ").toStdString();
    EXPECT_EQ(depois.size(), 5) << depois.join(" | ").toStdString();
}

PESAGEM_AMBOS_BANCOS(Estacao);

}  // namespace
}  // namespace pesagem::teste
