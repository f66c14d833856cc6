// The traceability outbox through the real program on a demo plant, against the stand-in service:
// the station killed at random moments while the service does not answer, and stopped by SIGTERM
// and SIGINT; afterwards every stored side reaches the service once and nothing else does.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "consulta.h"
#include "demo.h"
#include "fixture.h"
#include "saida_rastreabilidade.h"
#include "servico.h"
#include "simulador_teste.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

const char* const kSenhaApi = "senha da api de teste";
using Lado = std::pair<qint64, int>;  // kill number, side number

class SaidaPrograma : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        banco = std::make_unique<BancoTeste>(GetParam());
        opcoes.cnpj = "12345678000190";
        opcoes.usuario = db::RastreabilidadeDemo().usuario.toStdString();
        opcoes.senha = kSenhaApi;
        servico = std::make_unique<servico::Servico>(opcoes);
        servico->iniciar();
        const int porta = portaLivre();
        QProcess init;
        init.setProcessEnvironment(ambiente());
        init.start(programa(), {"init-db", "--database", banco->url(), "--demo", "--animals", "60",
                                "--scale-port", QString::number(porta), "--trace-port",
                                QString::number(servico->porta())});
        ASSERT_TRUE(init.waitForFinished(60000));
        ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
        ASSERT_FALSE(
            iniciarSimulador(simulador,
                             {"--tcp", QString::number(porta), "--random", "200:300", "--seed", "7",
                              "--fps", "50", "--empty", "0.1", "--settle", "0.1", "--hold", "0.15"},
                             "tcp")
                .isEmpty());
    }
    void TearDown() override {
        simulador.kill();
        simulador.waitForFinished(5000);
        if (servico) servico->parar();
    }

    static QString programa() { return QString(PESAGEM_BIN_DIR) + "/pesagem-abate"; }
    static QProcessEnvironment ambiente() {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("PESAGEM_DEMO_TRACE_PASSWORD", kSenhaApi);
        return e;
    }
    void definirFalha(servico::Falha f, int atrasoMs = 0) {
        servico::ConfiguracaoFalha c;
        c.falha = f;
        c.alvo = servico::AlvoFalha::Todas;
        c.atrasoMs = atrasoMs;
        servico->definirFalha(c);
    }
    QProcess* estacao(const QStringList& extra) {
        auto* p = new QProcess;
        processos.emplace_back(p);
        p->setProcessEnvironment(ambiente());
        p->start(programa(),
                 QStringList{"run", "--database", banco->url(), "--unattended"} + extra);
        p->waitForStarted(5000);
        return p;
    }
    // Reads the station's output until a line starts with inicio (count times) or it ends.
    static bool esperarLinha(QProcess& p, const QString& inicio, int vezes, QString& saida,
                             int limiteMs = 30000) {
        QElapsedTimer relogio;
        relogio.start();
        while (vezes > 0 && p.state() == QProcess::Running && relogio.elapsed() < limiteMs) {
            p.waitForReadyRead(5);
            while (vezes > 0 && p.canReadLine()) {
                const QString linha = QString::fromUtf8(p.readLine());
                saida += linha;
                if (linha.startsWith(inicio)) --vezes;
            }
        }
        return vezes == 0;
    }
    // Sides stored today.
    std::set<Lado> ladosGuardados() {
        db::TDatabase d("verificacao");
        banco->apontar(d);
        db::TQuery q(d, {},
                     "SELECT sequencia_abate, data_pesagem_banda_a, data_pesagem_banda_b"
                     " FROM registro_abate");
        q.Open();
        std::set<Lado> l;
        for (q.First(); !q.Eof(); q.Next()) {
            if (!q.isNull("data_pesagem_banda_a")) l.insert({q.asInteger("sequencia_abate"), 1});
            if (!q.isNull("data_pesagem_banda_b")) l.insert({q.asInteger("sequencia_abate"), 2});
        }
        return l;
    }
    // Weight reports (ordinary or rescue) the service got, and how many it accepted, by side.
    void relatorios(std::set<Lado>& recebidos, std::map<Lado, int>& aceitos) {
        std::vector<servico::Requisicao> todas = anteriores;
        for (auto& r : servico->requisicoes()) todas.push_back(r);
        for (const auto& r : todas) {
            if (r.caminho != "/Ecotrace/AtualizaPeso" &&
                r.caminho != "/Ecotrace/AtualizaPesoResgate")
                continue;
            const auto j = nlohmann::json::parse(r.corpo);
            const Lado lado{j["in_nr_sequencial"].get<qint64>(), j["in_nr_banda"].get<int>()};
            recebidos.insert(lado);
            if (r.status == 200) ++aceitos[lado];
        }
    }
    QList<EventoSaida> eventos() {
        db::TDatabase d("eventos");
        banco->apontar(d);
        return saida::listar(d, QDate());
    }
    // The start that drains what earlier runs left, and the staff re-send of what failed, with
    // a new service on the same address: nothing held by the old one answers late.
    void retomarEReenviar() {
        opcoes.porta = servico->porta();
        servico->parar();
        for (auto& r : servico->requisicoes()) anteriores.push_back(r);
        servico = std::make_unique<servico::Servico>(opcoes);
        servico->iniciar();
        QProcess* p = estacao({"--stop-after", "1", "--time-limit", "90"});
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString saida = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0)
            << saida.toStdString() << p->readAllStandardError().toStdString();
        EXPECT_TRUE(saida.contains("rastreabilidade: 0 evento(s) pendente(s)"))
            << saida.toStdString();
        QProcess reenvio;
        reenvio.setProcessEnvironment(ambiente());
        reenvio.start(programa(), {"rastreabilidade", "reenviar-pesos", "--database", banco->url(),
                                   "--date", QDate::currentDate().toString("yyyy-MM-dd")});
        ASSERT_TRUE(reenvio.waitForFinished(120000));
        EXPECT_EQ(reenvio.exitCode(), 0) << reenvio.readAllStandardOutput().toStdString();
    }
    // Every stored side reached the service and was accepted once; nothing else was reported;
    // every event that was sent has its log row.
    void verificarNadaPerdido() {
        const std::set<Lado> guardados = ladosGuardados();
        ASSERT_FALSE(guardados.empty());
        std::set<Lado> recebidos;
        std::map<Lado, int> aceitos;
        relatorios(recebidos, aceitos);
        // A report given up in flight at a stop may have been accepted all the same, and goes
        // again at the next start: reports are safe to repeat, so those alone may count twice.
        for (const Lado& l : guardados)
            if (abandonados.count(l))
                EXPECT_TRUE(aceitos[l] == 1 || aceitos[l] == 2) << "lado " << l.first;
            else
                EXPECT_EQ(aceitos[l], 1) << "lado " << l.first << "/" << l.second;
        for (const Lado& l : recebidos)
            EXPECT_TRUE(guardados.count(l)) << "relatório de um lado não guardado " << l.first;
        for (const EventoSaida& e : eventos())
            EXPECT_NE(e.situacao, EventoSaida::kPendente) << e.identificador().toStdString();
        db::TDatabase d("log");
        banco->apontar(d);
        for (const EventoSaida& e : eventos()) {
            if (e.situacao != EventoSaida::kEnviado) continue;
            db::TQuery q(d, {},
                         "SELECT COUNT(*) AS n FROM integracao_log WHERE identificador = :i"
                         " AND situacao = 'Executada'");
            q.setParam("i", e.identificador());
            q.Open();
            EXPECT_GE(q.asInteger("n"), 1) << e.identificador().toStdString();
        }
    }

    std::unique_ptr<BancoTeste> banco;
    servico::Opcoes opcoes;
    std::unique_ptr<servico::Servico> servico;
    std::vector<servico::Requisicao> anteriores;  // of the services replaced
    std::set<Lado> abandonados;  // whose report was in flight when a run stopped
    QProcess simulador;
    std::vector<std::unique_ptr<QProcess>> processos;
};
PESAGEM_AMBOS_BANCOS(SaidaPrograma);

// The service never answers, so that events are pending, being sent or failed whenever the
// station dies.
TEST_P(SaidaPrograma, sigkillComServicoMudoNadaSePerde) {
    definirFalha(servico::Falha::Silencio);
    QRandomGenerator aleatorio(20261216);
    for (int rodada = 0; rodada < 6; ++rodada) {
        QProcess* p = estacao({"--time-limit", "60"});
        ASSERT_EQ(p->state(), QProcess::Running);
        QString saida;
        // Right after a recording, or at any moment after the first.
        const bool logoApos = rodada % 2 == 0;
        ASSERT_TRUE(esperarLinha(*p, "gravado: ", 1 + int(aleatorio.bounded(3)), saida))
            << saida.toStdString();
        QThread::msleep(logoApos ? aleatorio.bounded(30) : aleatorio.bounded(2500));
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(5000);
    }
    retomarEReenviar();
    verificarNadaPerdido();
}

// SIGTERM (a slow service: events still pending) and SIGINT (a failing service: every event
// fails its attempts, each said on a line): the station stops as its close would, with its
// summaries and the outbox's counts, and the code says which signal. Weighing stops at once,
// while the scale goes on sending carcasses.
TEST_P(SaidaPrograma, sigtermESigintParamComoOFechamento) {
    struct Caso {
        int sinal, codigo;
        servico::Falha falha;
        int atrasoMs;
    };
    for (const Caso& c : {Caso{SIGTERM, 143, servico::Falha::Atraso, 3000},
                          Caso{SIGINT, 130, servico::Falha::Status, 0}}) {
        SCOPED_TRACE(c.sinal);
        definirFalha(c.falha, c.atrasoMs);
        QProcess* p = estacao({"--time-limit", "90"});
        QString saida;
        ASSERT_TRUE(esperarLinha(*p, "gravado: ", 3, saida)) << saida.toStdString();
        const size_t antes = ladosGuardados().size();
        ::kill(pid_t(p->processId()), c.sinal);
        ASSERT_TRUE(p->waitForFinished(60000));
        for (const EventoSaida& e : eventos())
            if (e.situacao == EventoSaida::kEnviando) abandonados.insert({e.sequencia, e.banda});
        // Reading stops at the signal: besides the side in progress then, at most one more that
        // was being recorded while the count was read; none during the outbox's wait.
        EXPECT_LE(ladosGuardados().size(), antes + 2);
        saida += QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), c.codigo) << p->readAllStandardError().toStdString();
        EXPECT_TRUE(saida.contains("Resumo do Dia: ")) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QRegularExpression(
            "rastreabilidade: \\d+ evento\\(s\\) pendente\\(s\\), \\d+ falharam")))
            << saida.toStdString();
        if (c.falha == servico::Falha::Status) {
            EXPECT_TRUE(saida.contains("rastreabilidade: falhou em todas as tentativas: Lote "))
                << saida.toStdString();
        }
        // Every side the run stored has its event; none is lost by the stop.
        std::set<Lado> comEvento;
        for (const EventoSaida& e : eventos()) comEvento.insert({e.sequencia, e.banda});
        for (const Lado& l : ladosGuardados()) EXPECT_TRUE(comEvento.count(l)) << l.first;
    }
    retomarEReenviar();
    verificarNadaPerdido();
}

}  // namespace
