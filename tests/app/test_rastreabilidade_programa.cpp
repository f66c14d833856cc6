// pesagem-abate rastreabilidade as staff run it: a separate process on a demo plant, against
// the stand-in service on loopback.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <nlohmann/json.hpp>

#include "consulta.h"
#include "demo.h"
#include "programa_teste.h"
#include "saida_rastreabilidade.h"
#include "servico.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

// These tests run the program's rastreabilidade command as a child process and check its exit
// code, its printed text, the HTTP requests it made and, for barcodes, the rows it stored. The
// fixture starts an in-process service and a ten-animal demo day, and writes the service's address
// and login into the plant's database, where the child finds them. A test first prepares weighed
// sides and logged reports, may then tell the service to fail, runs an operation and reads back
// what arrived. Weighing data and the report log are filled separately, since several tests depend
// on the two disagreeing.
const QDate kDia(2024, 5, 10);
// The same bytes go to the service's options and, through fromUtf8, to the plant's database. The
// accented letters make the encoding matter: read as Latin-1 on one side, the two passwords would
// differ.
const char* const kSenha = "senha da demonstração";

// Each test gets a fresh fixture, so the service's list of requests starts empty and the counts
// below cover that test's runs alone. Within one test the list keeps growing from run to run.
class RastreabilidadeNaPlanta : public PlantaDemo {
protected:
    // The service has to be running before its url() is stored with the demo's data: rastrear
    // passes nothing but the database, so that stored entry is how the child process reaches it.
    void SetUp() override {
        PlantaDemo::SetUp();
        servico::Opcoes o;
        o.cnpj = "12345678000190";
        o.usuario = "estacao@frigorifico-demonstracao.com.br";
        o.senha = kSenha;
        servico = std::make_unique<servico::Servico>(o);
        servico->iniciar();
        db::TDatabase d("demo");
        banco->apontar(d);
        db::OpcoesDemo demo;
        demo.animais = 10;
        demo.data = kDia;
        demo.estacao = nomeEstacao();
        // The day must exist before the helpers are used: pesarLado updates rows of registro_abate
        // and inserts none, so without the demo's kills it would mark nothing as weighed.
        db::criarDemo(d, demo);
        db::registrarRastreabilidadeDemo(
            d, {QString::fromStdString(servico->url()), QString::fromStdString(o.usuario),
                QString::fromUtf8(kSenha)});
    }
    // Stops the service while its object still exists; the unique_ptr frees it later, when the
    // fixture is destroyed.
    void TearDown() override { servico->parar(); }

    // A side of the day as the station stores it, and its weight report in the outbox.
    void pesarLado(int sequencia, int banda, double kg) {
        db::TDatabase d("pesagem");
        banco->apontar(d);
        // Both sides of an animal share one carcass row, with an id derived from the kill number:
        // sequence 3 gives 903 for side 1 and side 2 alike.
        const qint64 carcaca = 900 + sequencia;
        db::TQuery existe(
            d, {}, "SELECT COUNT(*) AS n FROM carcaca_pesagem WHERE id_carcaca_pesagem = :id");
        existe.setParam("id", carcaca);
        existe.Open();
        // The second side of an animal finds the row made for the first and just fills its own
        // weight column; a second insert would repeat the id.
        if (existe.asInteger("n") == 0)
            db::inserirLinha(d, "carcaca_pesagem", {{"id_carcaca_pesagem", carcaca}});
        // A column name cannot be a bound parameter, so it is chosen here and put into the text,
        // while the values stay bound. Side 1 writes peso1; any other number is taken as side 2
        // and writes peso2.
        db::TQuery c(d, {},
                     QString("UPDATE carcaca_pesagem SET %1 = :kg WHERE id_carcaca_pesagem = :id")
                         .arg(banda == 1 ? "peso1" : "peso2"));
        c.setParam("kg", kg);
        c.setParam("id", carcaca);
        c.ExecSQL();
        // This second update makes the side count as weighed: it dates the side and ties the kill
        // to its carcass. The weight alone, in carcaca_pesagem, would not link back to a kill of
        // the day.
        db::TQuery r(d, {},
                     QString("UPDATE registro_abate SET %1 = sysdate(), id_carcaca_pesagem = :id"
                             " WHERE data_abate = :dia AND sequencia_abate = :seq")
                         .arg(banda == 1 ? "data_pesagem_banda_a" : "data_pesagem_banda_b"));
        r.setParam("id", carcaca);
        r.setParam("dia", kDia);
        r.setParam("seq", sequencia);
        r.ExecSQL();
    }
    // Adds one entry to the report log and leaves the weighing tables alone, so a test can log a
    // report for a side that was never weighed. Calls for the same side add up in order, and the
    // last one stands for its present state.
    void registrarPeso(int sequencia, int banda, const QString& situacao, double kg = 240,
                       const QString& tipo = EventoSaida::kPeso, int tentativas = 0) {
        db::TDatabase d("saida");
        banco->apontar(d);
        EventoSaida e;
        e.tipo = tipo;
        e.codigoEmpresa = 1;
        e.estacao = "BALANCA1";
        e.dataAbate = kDia;
        e.sequencia = sequencia;
        e.banda = banda;
        e.peso = kg;
        e.lote = "1-1";
        e.situacao = situacao;
        e.tentativas = tentativas;
        // Just a failed entry carries a reason; the listing tests look for this text at the end of
        // the line.
        e.motivo = situacao == EventoSaida::kFalhou ? "Read timed out." : "";
        saida::enfileirar(d, e);
    }
    Execucao rastrear(const QStringList& argumentos) {
        return executarPrograma(QStringList{"rastreabilidade"} + argumentos +
                                QStringList{"--database", banco->url()});
    }
    // Copies the requests whose path matches exactly, in the order the service lists them. Other
    // calls the program makes to the service therefore do not disturb the counts.
    std::vector<servico::Requisicao> aoRecurso(const std::string& caminho) {
        std::vector<servico::Requisicao> r;
        for (const auto& q : servico->requisicoes())
            if (q.caminho == caminho) r.push_back(q);
        return r;
    }
    std::unique_ptr<servico::Servico> servico;
};
PESAGEM_AMBOS_BANCOS(RastreabilidadeNaPlanta);

// Of the four sides logged, one qualifies. Side 3/1 failed and is weighed; 3/2 was sent; 4/2
// failed but a later entry says sent; 5/1 failed but has no weighing behind it.
TEST_P(RastreabilidadeNaPlanta, ReenviaUmaVezOsLadosQueFalharam) {
    pesarLado(3, 1, 245.5);
    pesarLado(3, 2, 244);
    pesarLado(4, 2, 230);
    registrarPeso(3, 1, EventoSaida::kFalhou);
    registrarPeso(3, 2, EventoSaida::kEnviado);
    registrarPeso(4, 2, EventoSaida::kFalhou);
    registrarPeso(4, 2, EventoSaida::kEnviado);
    registrarPeso(5, 1, EventoSaida::kFalhou);  // a side the plant does not have

    // The dry run comes first on purpose: the real run after it still finds the side to send,
    // which shows that the rehearsal neither sent anything nor changed the log.
    Execucao e = rastrear({"reenviar-pesos", "--date", "2024-05-10", "--dry-run"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("Banda 1 - Sequência 3: enviaria {")) << relato(e);
    EXPECT_TRUE(servico->requisicoes().empty());

    e = rastrear({"reenviar-pesos", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    const auto enviados = aoRecurso("/Ecotrace/AtualizaPesoResgate");
    ASSERT_EQ(enviados.size(), 1u) << relato(e);
    const nlohmann::json corpo = nlohmann::json::parse(enviados[0].corpo);
    EXPECT_EQ(corpo["in_nr_sequencial"], 3);
    EXPECT_EQ(corpo["in_nr_banda"], 1);
    // The weight travels as text with two decimals and a point, so 245.5 becomes "245.50".
    EXPECT_EQ(corpo["in_peso"], "245.50");
    // The lot is two parts joined by a hyphen, so a bare "-" would mean that both came out empty.
    EXPECT_NE(corpo["in_nr_lote_abate"], "-") << "the lot of the demo's kill number 3";
    EXPECT_TRUE(
        e.saida.contains("1 lado(s) com o último relatório de peso sem sucesso: 1 reenviado(s), 0 "
                         "falharam de novo."))
        << relato(e);

    // The successful resend is now the side's latest entry, so a repeat finds nothing to do and
    // still exits 0. The request count stays at the one from the run before.
    e = rastrear({"reenviar-pesos", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("0 lado(s)")) << relato(e);
    EXPECT_EQ(aoRecurso("/Ecotrace/AtualizaPesoResgate").size(), 1u);
}

TEST_P(RastreabilidadeNaPlanta, PendentesListaAFilaSemEnviar) {
    registrarPeso(3, 1, EventoSaida::kFalhou);
    registrarPeso(3, 2, EventoSaida::kEnviado);
    registrarPeso(4, 2, EventoSaida::kPendente);
    registrarPeso(5, 1, EventoSaida::kFalhou);  // settled by the rescue after it
    registrarPeso(5, 1, EventoSaida::kEnviado, 240, EventoSaida::kResgate);
    Execucao e = rastrear({"pendentes", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    const QStringList linhas = e.saida.trimmed().split('\n');
    // Five entries give two listed sides and the summary: 3/1 failed and 4/2 pending. Side 3/2 is
    // left out as sent. No side was weighed, hence 0 waiting for the automatic resend despite the
    // failure.
    ASSERT_EQ(linhas.size(), 3) << relato(e);
    EXPECT_TRUE(linhas[0].contains(
        "falhou AtualizaPeso 2024-05-10 Lote 1-1 - Banda 1 - Sequência 3 estação BALANCA1"))
        << relato(e);
    EXPECT_TRUE(linhas[0].endsWith(": Read timed out.")) << relato(e);
    EXPECT_TRUE(linhas[1].contains("pendente AtualizaPeso")) << relato(e);
    EXPECT_EQ(linhas[2], "1 evento(s) pendente(s), 1 falharam, 0 à espera do reenvio automático.");
    EXPECT_TRUE(servico->requisicoes().empty());
    // The same log asked for the next day gives the summary alone, with zeros, so the date does
    // filter the entries.
    e = rastrear({"pendentes", "--date", "2024-05-11"});
    EXPECT_EQ(e.saida.trimmed(),
              "0 evento(s) pendente(s), 0 falharam, 0 à espera do reenvio automático.")
        << relato(e);
}

// A failed weight report of a side still weighed is one the station re-sends by itself: the
// listing says which and how many, with the attempts the log has.
TEST_P(RastreabilidadeNaPlanta, PendentesDizOQueEsperaOReenvioAutomatico) {
    // Sides 3/1 and 4/1 have the same state and number of attempts; this weighing is what sets
    // them apart. Both count as failed, and one of them as waiting for the automatic resend.
    pesarLado(3, 1, 245.5);
    registrarPeso(3, 1, EventoSaida::kFalhou, 245.5, EventoSaida::kPeso, 3);
    registrarPeso(4, 1, EventoSaida::kFalhou, 240, EventoSaida::kPeso, 3);  // not weighed
    const Execucao e = rastrear({"pendentes", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    const QStringList linhas = e.saida.trimmed().split('\n');
    ASSERT_EQ(linhas.size(), 3) << relato(e);
    EXPECT_TRUE(linhas[0].contains("Sequência 3 estação BALANCA1 tentativas 3")) << relato(e);
    EXPECT_TRUE(linhas[0].endsWith(": Read timed out. [reenvio automático]")) << relato(e);
    EXPECT_FALSE(linhas[1].contains("[reenvio automático]")) << relato(e);
    EXPECT_EQ(linhas[2], "0 evento(s) pendente(s), 2 falharam, 1 à espera do reenvio automático.");
}

// An operation whose every attempt the service refuses (HTTP 200 with "success" false) failed:
// exit 1, as for an error status.
TEST_P(RastreabilidadeNaPlanta, RecusaDoServicoTerminaComUm) {
    pesarLado(3, 1, 245.5);
    // Gives reenviar-pesos something to send. With no failed side it would make no request and
    // exit 0, and the refusal would never be met.
    registrarPeso(3, 1, EventoSaida::kFalhou);
    servico::ConfiguracaoFalha f;
    f.falha = servico::Falha::Resposta;
    f.status = 200;
    // The refusal is the string "false", not a JSON boolean, and comes with status 200, so neither
    // the status nor a plain boolean check reveals it.
    f.corpo = R"({"msg":"Abate não encontrado","success":"false"})";
    servico->definirFalha(f);
    const QStringList operacoes[] = {
        {"escala-abate", "--date", "2024-05-10"},
        {"consulta-sequencial", "--date", "2024-05-10", "--sequence", "3", "--side", "1"},
        {"cancela-peso-morto"},
        {"reenviar-pesos", "--date", "2024-05-10"},
    };
    for (const QStringList& operacao : operacoes) {
        SCOPED_TRACE(operacao.join(' ').toStdString());
        const Execucao e = rastrear(operacao);
        EXPECT_EQ(e.codigo, 1) << relato(e);
        EXPECT_TRUE(e.saida.contains("falhou")) << relato(e);
    }
}

// A lot as the service and the log name it (purchase order and lot sequence) is the same lot.
TEST_P(RastreabilidadeNaPlanta, LoteNaFormaDoServico) {
    pesarLado(3, 1, 250.4);
    db::TDatabase d("lote");
    banco->apontar(d);
    // The lot of kill 3 is read from the database, so the test does not depend on how the demo
    // divides its animals into lots.
    db::TQuery q(d, {},
                 "SELECT l.id_ordem_compra_gado, l.sequencia FROM registro_abate r"
                 " JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate"
                 " WHERE r.data_abate = :dia AND r.sequencia_abate = 3");
    q.setParam("dia", kDia);
    q.Open();
    const QString lote = q.asString("id_ordem_compra_gado") + "-" + q.asString("sequencia");
    Execucao e = rastrear({"codigos-barras", "--date", "2024-05-10", "--lot", lote});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_EQ(aoRecurso("/Ecotrace/SolicitaCodigoBarras").size(), 1u) << relato(e);
    // An order and sequence that match no lot of the day end in an error naming both, instead of
    // passing as a day with nothing to ask for.
    e = rastrear({"codigos-barras", "--date", "2024-05-10", "--lot", "999-9"});
    EXPECT_EQ(e.codigo, 1) << relato(e);
    EXPECT_TRUE(e.erros.contains("O lote 999-9 não existe em 2024-05-10.")) << relato(e);
}

TEST_P(RastreabilidadeNaPlanta, ConsultaMostraOEnviadoEOFalhoTerminaComUm) {
    Execucao e =
        rastrear({"consulta-sequencial", "--date", "2024-05-10", "--sequence", "3", "--side", "2"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("enviado: sequenceNr=3&sideNr=2&slaughterDt=2024-05-10"))
        << relato(e);
    EXPECT_TRUE(e.saida.contains("resposta (Executada): {")) << relato(e);

    servico::ConfiguracaoFalha f;
    f.falha = servico::Falha::Status;
    // The fault stays in force for every later request, so the retries fail too: the lookup is
    // tried three times, and each answer is printed.
    servico->definirFalha(f);
    e = rastrear({"consulta-sequencial", "--date", "2024-05-10", "--sequence", "3", "--side", "2"});
    EXPECT_EQ(e.codigo, 1) << relato(e);
    EXPECT_EQ(e.saida.count("resposta (Falha na Execução)"), 3) << relato(e);
}

TEST_P(RastreabilidadeNaPlanta, CodigosDeBarrasDosLadosPesadosGravados) {
    {
        db::TDatabase d("pesados");
        banco->apontar(d);
        // Side B alone gets a weighing date, so one request is expected, for side 2. The id 77 is
        // what the stored barcode row must carry to belong to this carcass.
        db::TQuery q(d, {},
                     "UPDATE registro_abate SET id_carcaca_pesagem = 77,"
                     " data_pesagem_banda_b = CURRENT_TIMESTAMP WHERE sequencia_abate = 3");
        q.ExecSQL();
    }
    const Execucao e = rastrear({"codigos-barras", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    const auto r = aoRecurso("/Ecotrace/SolicitaCodigoBarras");
    ASSERT_EQ(r.size(), 1u) << relato(e);
    EXPECT_TRUE(QString::fromStdString(r[0].consulta)
                    .contains(QRegularExpression("^in_dt_abate=2024-05-10&in_nr_sequencial=3&"
                                                 "in_nr_lote_abate=\\d+-\\d+&in_nr_lado=2$")))
        << r[0].consulta;
    EXPECT_TRUE(e.saida.contains("resposta (Executada)")) << relato(e);
    db::TDatabase d("codigos");
    banco->apontar(d);
    db::TQuery q(d, {}, "SELECT id_carcaca_pesagem, numero_lado FROM carcaca_pesagem_ecotrace");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.asInteger("id_carcaca_pesagem"), 77);
    EXPECT_EQ(q.asString("numero_lado"), "2");
}

TEST_P(RastreabilidadeNaPlanta, CancelaPesoMortoMostraAResposta) {
    const Execucao e = rastrear({"cancela-peso-morto"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("resposta: {")) << relato(e);
    EXPECT_EQ(aoRecurso("/Ecotrace/CancelaPesoMorto").size(), 1u);
}

TEST_P(RastreabilidadeNaPlanta, EscalaDoDiaUmObjetoPorLoteNumaRequisicao) {
    const Execucao e = rastrear({"escala-abate", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    const auto r = aoRecurso("/Ecotrace/EscalaAbate");
    // The whole day goes in a single request whose body is an array with one object per lot; the
    // quantities of all lots must add up to the demo's ten animals.
    ASSERT_EQ(r.size(), 1u) << relato(e);
    const nlohmann::json escala = nlohmann::json::parse(r[0].corpo);
    ASSERT_TRUE(escala.is_array());
    ASSERT_FALSE(escala.empty());
    int animais = 0;
    for (const auto& lote : escala) {
        animais += lote["qtde"].get<int>();
        EXPECT_EQ(lote["dt_abate"], "2024-05-10");
        EXPECT_EQ(lote["cnpj_emp_destino"], "12345678000190");
        EXPECT_EQ(lote["notas_fiscais"], nlohmann::json::array());
    }
    EXPECT_EQ(animais, 10);
    EXPECT_EQ(r[0].corpo.find("\\u"), std::string::npos) << r[0].corpo;
}

TEST_P(RastreabilidadeNaPlanta, ClassificacaoUmPedidoPorLadoPesado) {
    {
        db::TDatabase d("pesados");
        banco->apontar(d);
        // The classification sends weights, so the carcass row needs both: peso1 goes out as side
        // 1 with "250.40", peso2 as side 2 with "248.20".
        db::inserirLinha(d, "carcaca_pesagem",
                         {{"id_carcaca_pesagem", 77}, {"peso1", 250.4}, {"peso2", 248.2}});
        db::TQuery q(d, {},
                     "UPDATE registro_abate SET id_carcaca_pesagem = 77,"
                     " data_pesagem_banda_a = CURRENT_TIMESTAMP,"
                     " data_pesagem_banda_b = CURRENT_TIMESTAMP WHERE sequencia_abate = 3");
        q.ExecSQL();
    }
    const Execucao e = rastrear({"classificacao", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 0) << relato(e);
    const auto r = aoRecurso("/Ecotrace/EnviaClassificacaoAbate");
    ASSERT_EQ(r.size(), 2u) << relato(e);
    for (int banda : {1, 2}) {
        // Side 1 is expected in the first request and side 2 in the second, so the order of
        // sending is checked as well.
        const nlohmann::json j = nlohmann::json::parse(r[banda - 1].corpo);
        EXPECT_EQ(j["in_nr_sequencial"], 3);
        EXPECT_EQ(j["in_nr_banda"], banda);
        EXPECT_EQ(j["in_peso"], banda == 1 ? "250.40" : "248.20");
        EXPECT_EQ(j["in_dt_abate"], "2024-05-10");
    }
}

TEST_P(RastreabilidadeNaPlanta, CorrelacaoQueFalhaTresVezesTerminaComUm) {
    servico::ConfiguracaoFalha f;
    f.falha = servico::Falha::Status;
    servico->definirFalha(f);
    const Execucao e = rastrear({"correlacao", "--date", "2024-05-10"});
    EXPECT_EQ(e.codigo, 1) << relato(e);
    // Counted at the service as well as in the output: three printed failures must match three
    // requests that really arrived.
    EXPECT_EQ(aoRecurso("/Ecotrace/EnviaCorrelacionamentoAbate").size(), 3u) << relato(e);
    EXPECT_EQ(e.saida.count("resposta (Falha na Execução)"), 3) << relato(e);
    EXPECT_TRUE(e.erros.contains("Falha simulada do serviço")) << relato(e);
}

}  // namespace

namespace {

// A mistyped command line says what was wrong, shows the usage and exits 2, before any database.
TEST(RastreabilidadeLinhaDeComando, erroDizOQueEstaErradoETerminaComDois) {
    // Each case pairs a command line with the start of the message it must give. Sides "7" and "A"
    // share one message: a number out of range and a letter are refused alike.
    const struct {
        QStringList argumentos;
        QString motivo;
    } casos[] = {
        {{}, "diga uma operação"},
        {{"voar"}, "operação desconhecida: voar"},
        {{"escala-abate", "classificacao"}, "uma operação só, não escala-abate classificacao"},
        {{"escala-abate", "--bogus"}, "Opção desconhecida: 'bogus'."},
        {{"escala-abate", "--date", "2024-05-10", "--dry-run"},
         "--dry-run não vale para escala-abate"},
        {{"cancela-peso-morto", "--dry-run"}, "--dry-run não vale para cancela-peso-morto"},
        {{"escala-abate"}, "escala-abate precisa de --date"},
        {{"classificacao", "--date", "10/05/2024"}, "--date precisa de uma data AAAA-MM-DD"},
        {{"consulta-sequencial", "--date", "2024-05-10", "--sequence", "3", "--side", "7"},
         "--side precisa de 1 (banda A) ou 2 (banda B)"},
        {{"consulta-sequencial", "--date", "2024-05-10", "--sequence", "3", "--side", "A"},
         "--side precisa de 1 (banda A) ou 2 (banda B)"},
        {{"correlacao", "--date", "2024-05-10", "--side", "1"}, "--side não vale para correlacao"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        // No --database is passed, so the arguments have to be judged before one is needed. Exit
        // code 2 keeps a wrong command line apart from an operation that ran and failed, which
        // gives 1.
        const Execucao e = executarPrograma(QStringList{"rastreabilidade"} + c.argumentos);
        EXPECT_EQ(e.codigo, 2) << relato(e);
        EXPECT_TRUE(e.erros.startsWith("pesagem-abate rastreabilidade: " + c.motivo)) << relato(e);
        EXPECT_TRUE(e.erros.contains("uso: pesagem-abate rastreabilidade")) << relato(e);
    }
}

}  // namespace
