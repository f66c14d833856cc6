// The plant server as a primary with a synchronous standby (scripts/pg-pair.sh), reached over TLS
// with the plant's authority: an unattended station loses the primary at a chosen moment, the
// standby is promoted, and the station goes on there without losing or repeating a side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <set>

#include "backend.h"
#include "banco_teste.h"
#include "consulta.h"
#include "demo.h"
#include "erros.h"
#include "integridade.h"
#include "programa_teste.h"
#include "servico.h"
#include "simulador_teste.h"
#include "url.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

const char* const kSenhaApi = "senha da api do par";

// A primary and its synchronous standby on loopback for one test, removed after it.
class ParPostgres {
public:
    ParPostgres() {
        static std::atomic<int> n{0};
        pasta_ = QString("/tmp/pesagem-par-%1-%2").arg(getpid()).arg(++n);
        url_ = script({"start", pasta_}).trimmed();
        QFile portas(pasta_ + "/portas");
        if (portas.open(QIODevice::ReadOnly)) {
            const QStringList p = QString::fromUtf8(portas.readAll()).split(' ');
            primario = p.value(0).trimmed().toInt();
            reserva = p.value(1).trimmed().toInt();
        }
    }
    ~ParPostgres() { script({"stop", pasta_}); }
    bool pronto() const { return url_.startsWith("postgresql://") && primario && reserva; }
    const QString& url() const { return url_; }
    QString ca() const { return pasta_ + "/tls/ca.crt"; }
    QString outraCa() const { return pasta_ + "/tls/outra-ca.crt"; }
    // Both servers' logs, which every statement goes to.
    QString logs() const {
        QString t;
        for (const char* nome : {"/primario.log", "/reserva.log"}) {
            QFile f(pasta_ + nome);
            if (f.open(QIODevice::ReadOnly)) t += QString::fromUtf8(f.readAll());
        }
        return t;
    }
    // promote, stop-primary: true when the script did it.
    bool acao(const QString& nome) const {
        script({nome, pasta_});
        return ultimoCodigo_ == 0;
    }
    QString script(const QStringList& args) const {
        QProcess p;
        p.start(QString(PESAGEM_SCRIPTS_DIR) + "/pg-pair.sh", args);
        p.waitForFinished(120000);
        ultimoCodigo_ = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        erros_ = QString::fromUtf8(p.readAllStandardError());
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    const QString& erros() const { return erros_; }
    // One value, as the superuser, from one of the two servers.
    QVariant valor(int porta, const QString& banco, const QString& sql) const {
        db::UrlBanco u = db::UrlBanco::ler(url_);
        u.servidores = {{"127.0.0.1", porta}};
        u.banco = banco;
        u.definirOpcao("target_session_attrs", "any");
        const QString nome = "par-" + QString::number(porta) + "-" + banco;
        QVariant v;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase("QPSQL", nome);
            db::backendDe(u).configurar(d, u, {});
            if (!d.open()) throw ErroBancoDados(d.lastError().text());
            QSqlQuery q(d);
            if (!q.exec(sql)) throw ErroBancoDados(q.lastError().text() + "\n" + sql);
            if (q.next()) v = q.value(0);
        }
        QSqlDatabase::removeDatabase(nome);
        return v;
    }
    int primario = 0, reserva = 0;

private:
    QString pasta_, url_;
    mutable QString erros_;
    mutable int ultimoCodigo_ = -1;
};

enum class Momento { EntreGravacoes, DuranteGravacao };

struct Lado {
    qint64 sequencia, carcaca;
    QString banda;
    bool operator<(const Lado& o) const {
        return std::tie(sequencia, banda) < std::tie(o.sequencia, o.banda);
    }
};

class TrocaDePrimario : public ::testing::TestWithParam<Momento> {
protected:
    void SetUp() override {
        ASSERT_TRUE(par.pronto()) << par.erros().toStdString();
        servico::Opcoes o;
        o.cnpj = "12345678000190";
        o.usuario = db::RastreabilidadeDemo().usuario.toStdString();
        o.senha = kSenhaApi;
        servico = std::make_unique<servico::Servico>(o);
        servico->iniciar();
        // The plant's authority comes from the settings; the URL only names the two servers.
        const db::UrlBanco u = db::UrlBanco::ler(par.url());
        urlPlanta = QString("postgresql://postgres@127.0.0.1:%1,127.0.0.1:%2/planta")
                        .arg(par.primario)
                        .arg(par.reserva);
        ASSERT_EQ(u.opcao("sslrootcert"), par.ca());
        // The labels go to the printer simulator: a label that fails would stop the weighing.
        impressora.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate-simulador-impressora",
                         {"--tcp", "0", "--dir", etiquetas.path()});
        ASSERT_TRUE(impressora.waitForReadyRead(10000));
        const QString portaImpressora =
            QString::fromUtf8(impressora.readLine()).trimmed().section(' ', 1);
        const int porta = portaLivre();
        const Execucao init =
            executarPrograma({"init-db", "--database", urlPlanta, "--demo", "--animals", "20",
                              "--scale-port", QString::number(porta), "--printer-port",
                              portaImpressora, "--trace-port", QString::number(servico->porta())},
                             ambiente());
        ASSERT_EQ(init.codigo, 0) << relato(init);
        ASSERT_FALSE(
            iniciarSimulador(simulador,
                             {"--tcp", QString::number(porta), "--random", "200:300", "--seed", "5",
                              "--fps", "40", "--empty", "0.4", "--settle", "0.2", "--hold", "0.3"},
                             "tcp")
                .isEmpty());
    }
    void TearDown() override {
        estacao.kill();
        estacao.waitForFinished(5000);
        for (QProcess* p : {&simulador, &impressora}) {
            p->kill();
            p->waitForFinished(5000);
        }
        if (servico) servico->parar();
    }
    QProcessEnvironment ambiente() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("PESAGEM_DEMO_TRACE_PASSWORD", kSenhaApi);
        e.insert("PESAGEM_DB_CA_FILE", par.ca());
        e.remove("PESAGEM_CONFIG");
        return e;
    }
    // Reads the station's output until pronto says so or the station ends.
    bool ler(QProcess& p, const std::function<bool()>& pronto, int limiteMs = 60000) {
        QElapsedTimer relogio;
        relogio.start();
        while (!pronto() && p.state() == QProcess::Running && relogio.elapsed() < limiteMs) {
            p.waitForReadyRead(20);
            while (p.canReadLine()) {
                const QString linha = QString::fromUtf8(p.readLine());
                saida += linha;
                if (linha.startsWith("gravado: ")) ++gravados;
            }
        }
        return pronto();
    }
    // The station's recording waits in its commit for the standby, which applies nothing.
    bool gravacaoEsperandoReserva() {
        return par.valor(par.primario, "planta",
                         "SELECT COUNT(*) FROM pg_stat_activity a WHERE a.wait_event = 'SyncRep'"
                         " AND EXISTS (SELECT 1 FROM pg_locks l WHERE l.pid = a.pid AND"
                         " l.relation = 'telum_pec.carcaca_pesagem'::regclass)")
                   .toInt() > 0;
    }
    std::set<Lado> ladosImpressos() const {
        static const QRegularExpression re(
            "^gravado: lote \\S+ sequência (\\d+) banda ([AB]) peso \\S+ kg carcaça (\\d+)$",
            QRegularExpression::MultilineOption);
        std::set<Lado> r;
        for (auto m = re.globalMatch(saida); m.hasNext();) {
            const auto x = m.next();
            r.insert({x.captured(1).toLongLong(), x.captured(3).toLongLong(), x.captured(2)});
        }
        return r;
    }
    // Reads the station's output for a while, whatever it says.
    void aguardar(int ms) {
        const std::function<bool()> nunca = [] { return false; };
        ler(estacao, nunca, ms);
    }
    // Rows of one side: :k its carcass weighing, :s its kill number, :b its side number.
    int contar(db::TDatabase& d, const QString& sql, const Lado& l) {
        db::TQuery q(d, {}, sql);
        q.setParam("k", l.carcaca);
        if (sql.contains(":s")) q.setParam("s", l.sequencia);
        if (sql.contains(":b")) q.setParam("b", l.banda == "A" ? 1 : 2);
        q.Open();
        return q.asInteger(q.campos().first());
    }

    ParPostgres par;
    std::unique_ptr<servico::Servico> servico;
    QTemporaryDir etiquetas;
    QProcess simulador, impressora, estacao;
    QString urlPlanta, saida;
    int gravados = 0;
};

TEST_P(TrocaDePrimario, estacaoSegueNoNovoPrimarioSemPerderNemRepetirLado) {
    estacao.setProcessEnvironment(ambiente());
    estacao.start(caminhoPrograma(), {"run", "--database", urlPlanta, "--unattended", "--language",
                                      "1", "--stop-after", "8", "--time-limit", "150"});
    ASSERT_TRUE(estacao.waitForStarted(10000));
    ASSERT_TRUE(ler(estacao, [&] { return gravados >= 3; }))
        << saida.toStdString() << estacao.readAllStandardError().toStdString();
    if (GetParam() == Momento::DuranteGravacao) {
        // The next recording's commit reaches the standby, which holds it unapplied: the primary
        // dies with the station still waiting for its answer.
        par.valor(par.reserva, "postgres", "SELECT pg_wal_replay_pause()");
        QElapsedTimer espera;
        espera.start();
        while (!gravacaoEsperandoReserva() && espera.elapsed() < 30000) aguardar(50);
        ASSERT_TRUE(gravacaoEsperandoReserva()) << saida.toStdString();
    }
    ASSERT_TRUE(par.acao("stop-primary")) << par.erros().toStdString();
    // Meanwhile the station finds only the standby, which takes no writes yet.
    aguardar(1500);
    ASSERT_TRUE(par.acao("promote")) << par.erros().toStdString();
    // How soon is bench_troca_primario's to measure; here only that it goes on, until its end.
    aguardar(120000);
    ASSERT_TRUE(estacao.state() == QProcess::NotRunning || estacao.waitForFinished(10000));
    saida += QString::fromUtf8(estacao.readAllStandardOutput());
    const QString erros = QString::fromUtf8(estacao.readAllStandardError());
    EXPECT_EQ(estacao.exitCode(), 0) << saida.toStdString() << erros.toStdString();

    // The loss said, and the way back naming the server the station is now connected to.
    const int caiu = saida.indexOf("ligação: banco de dados desconectada");
    ASSERT_GE(caiu, 0) << saida.toStdString();
    const QString novo =
        QString("ligação: banco de dados conectada desde \\S+ \\(127\\.0\\.0\\.1:%1/planta\\)")
            .arg(par.reserva);
    EXPECT_TRUE(saida.mid(caiu).contains(QRegularExpression(novo))) << saida.toStdString();
    if (GetParam() == Momento::DuranteGravacao) {
        // The standby had the commit the station never heard back about: stored once, and said.
        EXPECT_TRUE(saida.contains("perdida durante a gravação")) << saida.toStdString();
        EXPECT_TRUE(saida.contains("foi gravada antes da queda da conexão")) << saida.toStdString();
    }
    EXPECT_FALSE(erros.contains("Erro na Rotina de Pesagem")) << erros.toStdString();

    // Every side printed as recorded is on the new primary once, with its scale log and its
    // outbox event, sent once the worker was back; nothing else was stored.
    const std::set<Lado> impressos = ladosImpressos();
    EXPECT_EQ(int(impressos.size()), 8) << saida.toStdString();
    db::TDatabase d("verificacao");
    d.configuracao.arquivoCABanco = par.ca();
    d.Params = {"SERVER NAME=" + urlPlanta};
    EXPECT_EQ(ladosGravados(d), int(impressos.size()));
    for (const Lado& l : impressos) {
        SCOPED_TRACE(QString("sequência %1 banda %2").arg(l.sequencia).arg(l.banda).toStdString());
        const QString carimbo = l.banda == "A" ? "data_pesagem_banda_a" : "data_pesagem_banda_b";
        EXPECT_EQ(contar(d,
                         "SELECT COUNT(*) FROM registro_abate WHERE sequencia_abate = :s AND"
                         " id_carcaca_pesagem = :k AND " +
                             carimbo + " IS NOT NULL",
                         l),
                  1);
        EXPECT_EQ(contar(d,
                         "SELECT COUNT(*) FROM carcaca_pesagem_log_balanca WHERE"
                         " id_carcaca_pesagem = :k AND banda = :b",
                         l),
                  1);
        EXPECT_EQ(contar(d,
                         "SELECT COUNT(*) FROM rastreabilidade_evento WHERE id_carcaca_pesagem ="
                         " :k AND banda = :b AND sequencia_abate = :s AND situacao = 'enviado'",
                         l),
                  1);
    }
    EXPECT_EQ(violacoesIntegridade(d), QStringList());
    // The staff's own command finds the new primary too, and nothing left to send.
    const Execucao pendentes =
        executarPrograma({"rastreabilidade", "pendentes", "--database", urlPlanta}, ambiente());
    EXPECT_EQ(pendentes.codigo, 0) << relato(pendentes);
    EXPECT_TRUE(pendentes.saida.contains(
        "0 evento(s) pendente(s), 0 falharam, 0 à espera do reenvio automático."))
        << relato(pendentes);
    // The role's password went to neither server's log nor to the output.
    const QString senha = qEnvironmentVariable("PESAGEM_ROLE_PASSWORD");
    ASSERT_FALSE(senha.isEmpty());
    EXPECT_FALSE(par.logs().contains(senha));
    EXPECT_FALSE(saida.contains(senha) || erros.contains(senha));
}

INSTANTIATE_TEST_SUITE_P(Momentos, TrocaDePrimario,
                         ::testing::Values(Momento::EntreGravacoes, Momento::DuranteGravacao),
                         [](const ::testing::TestParamInfo<Momento>& i) {
                             return i.param == Momento::EntreGravacoes ? "entreGravacoes"
                                                                       : "duranteGravacao";
                         });

// verify-full with the plant's authority: the right one lets the session in and it names the
// server it reached; another authority, another name, or only a standby are refused, each saying
// why in the plant's words.
TEST(TlsPar, verifyFullAceitaAAutoridadeCertaERecusaAsOutras) {
    ParPostgres par;
    ASSERT_TRUE(par.pronto()) << par.erros().toStdString();
    const QString base = QString("postgresql://postgres@%1/postgres");
    const QString ambos = QString("127.0.0.1:%1,127.0.0.1:%2").arg(par.primario).arg(par.reserva);
    const struct {
        const char* nome;
        QString url, ca;
        QString aceitoEm;  // the server named once in; empty when refused
        const char* motivo;
    } casos[] = {
        {"autoridadeNoEndereco",
         base.arg(ambos) + "?sslmode=verify-full&sslrootcert=" + par.ca(),
         {},
         QString("127.0.0.1:%1/postgres").arg(par.primario),
         ""},
        {"autoridadeNaConfiguracao", base.arg(ambos), par.ca(),
         QString("127.0.0.1:%1/postgres").arg(par.primario), ""},
        {"outraAutoridade",
         base.arg(ambos),
         par.outraCa(),
         {},
         "não foi emitido pela autoridade configurada"},
        {"outroNome",
         base.arg(QString("localhost:%1").arg(par.primario)),
         par.ca(),
         {},
         "não é deste nome"},
        {"soOReserva",
         base.arg(QString("127.0.0.1:%1").arg(par.reserva)) + "?target_session_attrs=read-write",
         par.ca(),
         {},
         "aceita gravações"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        db::TDatabase d("tls");
        d.configuracao.arquivoCABanco = c.ca;
        d.entrarComoPapel = false;
        d.Params = {"SERVER NAME=" + c.url};
        try {
            d.Open();
            EXPECT_FALSE(c.aceitoEm.isEmpty()) << "aceito";
            EXPECT_EQ(d.destino().toStdString(), c.aceitoEm.toStdString());
            db::TQuery q(d, {},
                         "SELECT CASE WHEN ssl THEN 1 ELSE 0 END AS tls FROM pg_stat_ssl"
                         " WHERE pid = pg_backend_pid()");
            q.Open();
            EXPECT_EQ(q.asInteger("tls"), 1);
        } catch (const Erro& e) {
            EXPECT_TRUE(c.aceitoEm.isEmpty()) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().contains(c.motivo)) << e.mensagem().toStdString();
            // Only a standby that answers is a failover under way, asked about again soon.
            EXPECT_EQ(d.semPrimario(), QString(c.nome) == "soOReserva");
        }
    }
}

}  // namespace
