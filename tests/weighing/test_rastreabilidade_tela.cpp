// The station's traceability end to end: the weighing screen's controller reports each recorded
// side and each reversal to the stand-in service, from its worker, without waiting for it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "erros.h"
#include "indicador_ligacoes.h"
#include "servico.h"
#include "tela_teste.h"
#include "trabalhador_ecotrace.h"

namespace pesagem::teste {
namespace {

const char* const kSenha = "senha da planta de teste";

class TelaRastreabilidade : public TesteTela {
protected:
    void SetUp() override {
        TesteTela::SetUp();
        servico::Opcoes o;
        o.cnpj = "12345678000190";  // the demo company's CNPJ
        o.usuario = db::RastreabilidadeDemo().usuario.toStdString();
        o.senha = kSenha;
        servico = std::make_unique<servico::Servico>(o);
        servico->iniciar();
        db::RastreabilidadeDemo r;
        r.url = QString::fromStdString(servico->url());
        r.senha = kSenha;
        db::registrarRastreabilidadeDemo(conexao(), r);
    }
    void TearDown() override {
        tela.reset();  // sends what is pending while the service is still there
        servico.reset();
        TesteTela::TearDown();
    }
    void esperarEnvio() { ASSERT_TRUE(tela->ecoTrace().oLEcoTrace->esperarEnvio(60000)); }
    // The bodies of the events that reached the service, in order.
    std::vector<std::string> eventos() {
        std::vector<std::string> l;
        for (const auto& r : servico->requisicoes())
            if (r.caminho != "/Ecotrace/Autenticacao") l.push_back(r.caminho + " " + r.corpo);
        return l;
    }
    std::string corpo(const char* recurso, qint64 sequencia, const QString& banda,
                      const QString& ultimo) {
        return QString(
                   "/Ecotrace/%1 {\"in_dt_abate\":\"%2\",\"in_nr_sequencial\":%3,"
                   "\"in_nr_banda\":%4,%5}")
            .arg(recurso, tela->dataAbate().toString("yyyy-MM-dd"))
            .arg(sequencia)
            .arg(banda == "A" ? 1 : 2)
            .arg(ultimo)
            .toStdString();
    }
    QString loteEcoTrace() {
        return tela->consultas().Q_LoteAbate.asString("ID_ORDEM_COMPRA_GADO") + "-" +
               tela->consultas().Q_LoteAbate.asString("SEQUENCIA");
    }
    QStringList logs(const QString& coluna) {
        db::TQuery q(conexao(), {}, "SELECT * FROM integracao_log ORDER BY id_integracao_log");
        q.Open();
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) l << q.asString(coluna);
        return l;
    }
    int carcacas() { return valor("SELECT COUNT(*) FROM carcaca_pesagem").toInt(); }
    int ladosPesados() {
        return valor(
                   "SELECT SUM(CASE WHEN data_pesagem_banda_a IS NULL THEN 0 ELSE 1 END +"
                   " CASE WHEN data_pesagem_banda_b IS NULL THEN 0 ELSE 1 END) FROM registro_abate")
            .toInt();
    }

    std::unique_ptr<servico::Servico> servico;
};

TEST_P(TelaRastreabilidade, CadaLadoGravadoVaiAoServicoComSeuRotulo) {
    abrir();
    ASSERT_TRUE(tela->ecoTrace().oLEcoTrace);
    iniciar();
    QSignalSpy gravados(tela.get(), &ControladorPesagemAbate::ladoGravado);
    pesar(250);
    pesar(248.5);
    ASSERT_EQ(gravados.size(), 2) << (ui.caixas.isEmpty() ? ""
                                                          : ui.caixas.last().texto.toStdString());
    esperarEnvio();
    std::vector<std::string> esperados;
    QStringList rotulos;
    for (const auto& g : gravados) {
        const qint64 sequencia = g[1].toLongLong();
        const QString banda = g[2].toString();
        esperados.push_back(corpo("AtualizaPeso", sequencia, banda,
                                  QString("\"in_peso\":\"%1\"").arg(g[3].toDouble(), 0, 'f', 2)));
        rotulos << QString("Lote %1 - Banda %2 - Sequência %3")
                       .arg(loteEcoTrace())
                       .arg(banda == "A" ? 1 : 2)
                       .arg(sequencia);
    }
    EXPECT_EQ(eventos(), esperados);
    EXPECT_EQ(logs("identificador"), rotulos);
    EXPECT_EQ(logs("situacao"), (QStringList{"Executada", "Executada"}));
}

TEST_P(TelaRastreabilidade, EstornoCancelaNoServicoAntesDeMudarOBanco) {
    abrir();
    iniciar();
    QSignalSpy gravados(tela.get(), &ControladorPesagemAbate::ladoGravado);
    pesar(250);
    ASSERT_EQ(gravados.size(), 1);
    const qint64 sequencia = gravados[0][1].toLongLong();
    const QString banda = gravados[0][2].toString();
    ASSERT_EQ(carcacas(), 1);
    ui.respostaPerguntas = true;
    tela->btnEstornarClick();
    esperarEnvio();
    EXPECT_EQ(carcacas(), 0);
    const auto e = eventos();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1], corpo("CancelaPeso", sequencia, banda,
                          "\"in_nr_lote_abate\":\"" + loteEcoTrace() + "\""));
    EXPECT_EQ(logs("mensagem_retorno").value(1), "Peso cancelado com sucesso");
}

TEST_P(TelaRastreabilidade, RecursoDeCancelamentoNaoCadastradoParaOEstorno) {
    abrir();
    iniciar();
    pesar(250);
    ASSERT_EQ(carcacas(), 1);
    executar("DELETE FROM integracao_recurso WHERE nome_recurso = 'CancelaPeso'");
    ui.respostaPerguntas = true;
    try {
        tela->btnEstornarClick();
        FAIL() << "devia levantar";
    } catch (const Erro& e) {
        EXPECT_EQ(e.mensagem(), "CancelaPeso , Recurso não encontrado/não cadastrado");
    }
    EXPECT_EQ(carcacas(), 1);  // the reversal stopped before its database changes
    EXPECT_EQ(ladosPesados(), 1);
}

// The service holds every request it gets for a while: the recordings go on meanwhile, and the
// events wait for the worker, which sends them when the screen closes.
TEST_P(TelaRastreabilidade, GravacaoNaoEsperaOServicoMudo) {
    servico::ConfiguracaoFalha f;
    f.falha = servico::Falha::Silencio;
    f.quantidade = 2;
    servico->definirFalha(f);
    abrir();
    iniciar();
    QSignalSpy gravados(tela.get(), &ControladorPesagemAbate::ladoGravado);
    pesar(250);
    pesar(248.5);
    ASSERT_EQ(gravados.size(), 2);
    EXPECT_EQ(ladosPesados(), 2);
    EXPECT_TRUE(ui.caixas.isEmpty());
    EXPECT_EQ(tela->ecoTrace().pendentes(), 2);

    QStringList status;
    QObject::connect(tela.get(), &ControladorPesagemAbate::estadoMudou, [&] {
        if (status.isEmpty() || status.last() != tela->mensagem()) status << tela->mensagem();
    });
    tela->FormCloseQuery();
    EXPECT_EQ(tela->ecoTrace().pendentes(), 0);
    // The count shown falls as the events go, and the line clears once all are sent. Whether a
    // 100 ms tick falls while exactly one is left depends on the machine's timing.
    const QStringList envio = status.filter("Enviando à rastreabilidade");
    ASSERT_FALSE(envio.isEmpty()) << status.join("|").toStdString();
    EXPECT_EQ(envio.first(), "Enviando à rastreabilidade: 2 evento(s) pendente(s)...");
    for (const QString& s : envio.mid(1))
        EXPECT_EQ(s, "Enviando à rastreabilidade: 1 evento(s) pendente(s)...")
            << status.join("|").toStdString();
    EXPECT_EQ(status.last(), QString());
    EXPECT_EQ(logs("situacao"),
              (QStringList{"Falha na Execução", "Falha na Execução", "Executada", "Executada"}));
    EXPECT_EQ(logs("mensagem_retorno").value(0), "Read timed out.");
}

void falharInsercao(BancoTeste& banco, const char* tabela) {
    const QString t = tabela;
    const QStringList sql =
        banco.tipo() == TipoBanco::SQLite
            ? QStringList{"CREATE TRIGGER falha_pesagem BEFORE INSERT ON " + t +
                          " BEGIN SELECT RAISE(ABORT, 'falha simulada'); END"}
            : QStringList{
                  "CREATE FUNCTION telum_pec.falha_pesagem() RETURNS trigger "
                  "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'falha simulada'; "
                  "END $$",
                  "CREATE TRIGGER falha_pesagem BEFORE INSERT ON telum_pec." + t +
                      " FOR EACH ROW EXECUTE FUNCTION telum_pec.falha_pesagem()"};
    for (const QString& s : sql) banco.executarComoDono(s);
}

// A recording that does not commit reports nothing: the service never hears of a side the plant
// does not have, and nothing is left for a later re-send.
TEST_P(TelaRastreabilidade, PostagemQueFalhaNadaEnvia) {
    falharInsercao(*banco, "carcaca_pesagem");
    abrir();
    iniciar();
    pesar(250);
    ASSERT_FALSE(ui.caixas.isEmpty());
    EXPECT_TRUE(
        ui.caixas.last().texto.startsWith("Atenção! Problemas ao registrar peso desta carcaça!"));
    EXPECT_TRUE(ui.caixas.last().texto.contains("falha simulada"));
    EXPECT_FALSE(tela->pesando());
    EXPECT_EQ(carcacas(), 0);
    esperarEnvio();
    EXPECT_TRUE(eventos().empty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM rastreabilidade_evento").toInt(), 0);
}

// A reversal abandoned because no weight class fits what remains leaves the side weighed, so the
// service keeps its weight: no cancellation goes.
TEST_P(TelaRastreabilidade, EstornoAbandonadoNadaCancela) {
    abrir();
    iniciar();
    QSignalSpy gravados(tela.get(), &ControladorPesagemAbate::ladoGravado);
    // Until the newest side completes an animal: its reversal looks up a class for the other.
    auto completou = [&gravados] {
        for (int i = 0; i + 1 < gravados.size(); ++i)
            if (gravados[i][1] == gravados.last()[1]) return true;
        return false;
    };
    while (gravados.size() < 2 * animais && (gravados.isEmpty() || !completou()))
        pesar(250 - gravados.size());
    ASSERT_TRUE(completou());
    esperarEnvio();
    const int lados = ladosPesados();
    executar("DELETE FROM classificacao_pesagem");
    ui.respostaPerguntas = true;
    tela->btnEstornarClick();
    ASSERT_FALSE(ui.caixas.isEmpty());
    EXPECT_EQ(ui.caixas.last().texto, "Atenção! Não foi Localizado a Classificação de Pesagem!");
    esperarEnvio();
    EXPECT_EQ(ladosPesados(), lados);
    for (const auto& e : eventos()) EXPECT_EQ(e.find("CancelaPeso"), std::string::npos) << e;
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM rastreabilidade_evento WHERE tipo = 'CancelaPeso'").toInt(), 0);
}

// The server ends the worker's own session (as a restart does): the next report still reaches
// the service and its log row is written, on a connection the worker opened again.
TEST_P(TelaRastreabilidade, SessaoDoTrabalhadorEncerradaVoltaParaOProximoEvento) {
    if (GetParam() != TipoBanco::PostgreSQL) GTEST_SKIP() << "a SQLite file has no session to end";
    abrir();
    iniciar();
    pesar(250);
    esperarEnvio();
    ASSERT_EQ(logs("situacao"), QStringList{"Executada"});
    const int encerradas = valor(
                               "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity"
                               " WHERE datname = current_database() AND pid <> pg_backend_pid()")
                               .toInt();
    ASSERT_GE(encerradas, 1);  // DBEcotrace
    pesar(248.5);
    esperarEnvio();
    EXPECT_EQ(eventos().size(), 2u);
    EXPECT_EQ(logs("situacao"), (QStringList{"Executada", "Executada"}));
}

// The panel turns green only once the service has answered a report: opened with nothing sent
// yet, it says it is waiting for an answer.
TEST_P(TelaRastreabilidade, PainelAguardaAPrimeiraResposta) {
    abrir();
    esperarEnvio();  // the worker has looked at the empty outbox
    auto titulo = [this] {
        QCoreApplication::processEvents();
        return IndicadorLigacoes::titulo("RASTREABILIDADE", tela->ecoTrace().estado,
                                         QDateTime::currentDateTime());
    };
    EXPECT_EQ(titulo(), "RASTREABILIDADE: AGUARDANDO RESPOSTA");
    EXPECT_EQ(IndicadorLigacoes::cor(tela->ecoTrace().estado), QColor(40, 90, 160));
    iniciar();
    pesar(250);
    esperarEnvio();
    EXPECT_EQ(titulo(), "RASTREABILIDADE: CONECTADA");
}

TEST_P(TelaRastreabilidade, SemApiEcotraceNadaVaiAoServico) {
    executar("DELETE FROM integracao_api");
    abrir();
    EXPECT_FALSE(tela->ecoTrace().oLEcoTrace);
    iniciar();
    pesar(250);
    ASSERT_EQ(carcacas(), 1);
    ui.respostaPerguntas = true;
    tela->btnEstornarClick();
    EXPECT_EQ(carcacas(), 0);
    EXPECT_EQ(servico->quantidadeRequisicoes(), 0u);
    EXPECT_TRUE(logs("situacao").isEmpty());
}

PESAGEM_AMBOS_BANCOS(TelaRastreabilidade);

}  // namespace
}  // namespace pesagem::teste
