// The station under faults: the database connection cut at the worst moments of a recording, a
// session ended by the server, a database back with another schema, the scale simulator dropped
// and restored on TCP and on a pseudo-terminal, and the station killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include "backend.h"
#include "data_module.h"
#include "erros.h"
#include "esquema.h"
#include "integridade.h"
#include "proxy_pg.h"
#include "simulador_teste.h"
#include "tela_teste.h"
#include "transacao.h"
#include "url.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {


void rodar(int ms) {
    esperar([] { return false; }, ms);
}

void parar(QProcess& p) {
    p.kill();
    p.waitForFinished(5000);
}

// A connection of the test's own to the same database, past any relay.
struct Direta {
    // As the database's owner: it may end sessions and change the schema version.
    explicit Direta(const BancoTeste& banco) {
        banco.apontar(db);
        db.entrarComoPapel = false;
    }
    QVariant valor(const QString& sql) {
        db::TQuery q(db, {}, sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.valor(q.campos().first());
    }
    void executar(const QString& sql) { db::TQuery(db, {}, sql).ExecSQL(); }
    db::TDatabase db{"direta"};
};

}  // namespace

// An ordinary SQL error is the statement's, not a lost connection: also inside a transaction that
// PostgreSQL has aborted, where every statement fails until the rollback.
class ErroComum : public TesteBanco {};
PESAGEM_AMBOS_BANCOS(ErroComum);

TEST_P(ErroComum, naoEPerdaDeConexao) {
    auto tipoDoErro = [this](const QString& sql) -> QString {
        try {
            executar(sql);
        } catch (const ConexaoPerdida&) {
            return "perdida";
        } catch (const ErroBancoDados&) {
            return "comum";
        }
        return "nenhum";
    };
    EXPECT_EQ(tipoDoErro("SELECT * FROM tabela_que_nao_existe"), "comum");
    {
        db::Transacao t(conexao());
        EXPECT_EQ(tipoDoErro("SELECT * FROM tabela_que_nao_existe"), "comum");
        EXPECT_EQ(tipoDoErro("SELECT COUNT(*) FROM registro_abate"),
                  GetParam() == TipoBanco::PostgreSQL ? "comum" : "nenhum");
    }
    EXPECT_FALSE(conexao().perdida());
    EXPECT_EQ(valor("SELECT 1").toInt(), 1);
}

// The PostgreSQL connection: a server that ends the session, a relay that cuts the connection.
class ConexaoPg : public TesteTela {
protected:
    // The screen's connection goes through the relay; the test's own does not.
    void passarPeloProxy() {
        const db::UrlBanco servidor = db::UrlBanco::ler(banco->url());
        proxy =
            std::make_unique<ProxyPg>(servidor.servidores[0].host, servidor.servidores[0].porta);
        db::UrlBanco viaProxy = servidor;
        viaProxy.servidores[0].porta = proxy->porta();
        conexao().Close();
        conexao().Params.replaceInStrings(QRegularExpression("^SERVER NAME=.*$"),
                                          "SERVER NAME=" + viaProxy.texto());
    }
    ControladorPesagemAbate& abrirRapido() {
        auto& t = abrir();
        t.vigiaBanco().atrasoInicialMs = 50;
        t.vigiaBanco().atrasoMaximoMs = 200;
        return t;
    }
    QString primeiroLado() {
        const auto& q = tela->consultas().Q_ProxRegistroAbate;
        return q.IsEmpty() ? QString() : q.asString("SEQUENCIA_ABATE") + q.asString("BANDA");
    }
    void terminarSessao(int pid) {
        direta->valor(QString("SELECT pg_terminate_backend(%1)").arg(pid));
    }
    void SetUp() override {
        TesteTela::SetUp();
        direta = std::make_unique<Direta>(*banco);
    }
    void TearDown() override {
        tela.reset();  // its connection goes through the relay
        proxy.reset();
        direta.reset();
        TesteTela::TearDown();
    }
    std::unique_ptr<ProxyPg> proxy;
    std::unique_ptr<Direta> direta;
};
INSTANTIATE_TEST_SUITE_P(Bancos, ConexaoPg, ::testing::Values(TipoBanco::PostgreSQL), nomeTipo);

// The connection dies before the COMMIT reaches the server: nothing is stored, the operator is
// told once the connection is back, and the same side is weighed again.
TEST_P(ConexaoPg, cortadaAntesDoCommitNadaFicaEOLadoEPesadoDeNovo) {
    passarPeloProxy();
    auto& t = abrirRapido();
    iniciar();
    pesar(250.0);
    ASSERT_EQ(ladosGravados(direta->db), 1);
    const QString lado = primeiroLado();
    proxy->cortarNoProximoCommit(ProxyPg::Corte::AntesDoCommit);
    entregar(t, quadro(248.0, false));
    entregar(t, quadro(248.0, true));
    ASSERT_EQ(proxy->cortes(), 1);
    EXPECT_TRUE(t.gravacaoPendente().has_value());
    EXPECT_TRUE(t.mensagemErro());
    EXPECT_TRUE(t.mensagem().contains("perdida durante a gravação")) << t.mensagem().toStdString();
    EXPECT_TRUE(t.pesando());
    entregar(t, quadro(0, true));  // the weight is shown; the status line stays
    EXPECT_TRUE(t.mensagem().contains("perdida durante a gravação"));
    EXPECT_TRUE(ui.caixas.isEmpty());
    ASSERT_TRUE(esperar([&] { return !conexao().perdida() && !t.gravacaoPendente(); }));
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_TRUE(ui.caixas[0].texto.contains("não foi gravada")) << ui.caixas[0].texto.toStdString();
    EXPECT_EQ(ladosGravados(direta->db), 1);
    EXPECT_EQ(primeiroLado(), lado);
    pesar(248.0);
    EXPECT_EQ(ladosGravados(direta->db), 2);
    EXPECT_NE(primeiroLado(), lado);
    EXPECT_EQ(violacoesIntegridade(direta->db), QStringList());
}

// The server commits but its answer never arrives: once back, the station finds the side stored,
// says so, and goes on with the next side.
TEST_P(ConexaoPg, respostaDoCommitPerdidaFicaGravadaEOperadorSabe) {
    passarPeloProxy();
    auto& t = abrirRapido();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    iniciar();
    pesar(250.0);
    const QString lado = primeiroLado();
    proxy->cortarNoProximoCommit(ProxyPg::Corte::DepoisDoCommit);
    entregar(t, quadro(248.0, false));
    entregar(t, quadro(248.0, true));
    ASSERT_EQ(proxy->cortes(), 1);
    EXPECT_EQ(gravados.size(), 1);
    EXPECT_EQ(ladosGravados(direta->db), 2);  // stored, though the station cannot know it yet
    ASSERT_TRUE(esperar([&] { return !conexao().perdida() && !t.gravacaoPendente(); }));
    EXPECT_TRUE(ui.caixas.isEmpty());
    EXPECT_TRUE(t.mensagem().contains("foi gravada antes da queda")) << t.mensagem().toStdString();
    ASSERT_EQ(gravados.size(), 2);
    EXPECT_NE(primeiroLado(), lado);
    entregar(t, quadro(0, true));
    pesar(246.0);
    EXPECT_EQ(ladosGravados(direta->db), 3);
    EXPECT_EQ(violacoesIntegridade(direta->db), QStringList());
}

// The server commits and the station hears it, but the connection dies before the label step:
// once back, the side is reported stored and its label printed, once.
TEST_P(ConexaoPg, quedaEntreOCommitEAEtiquetaImprimeAoVoltar) {
    QTemporaryDir pasta;
    const QString porta = pasta.filePath("etiquetas");
    executar(
        "UPDATE parametros SET etq_abate_sem_rastreabilidade = 1, porta_impressao_etq_abate = :p",
        {{"p", porta}});
    passarPeloProxy();
    auto& t = abrirRapido();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    iniciar();
    proxy->cortarNoProximoCommit(ProxyPg::Corte::DepoisDaResposta);
    entregar(t, quadro(248.0, false));
    entregar(t, quadro(248.0, true));
    ASSERT_EQ(proxy->cortes(), 1);
    EXPECT_EQ(ladosGravados(direta->db), 1);
    EXPECT_FALSE(QFile::exists(porta));
    ASSERT_TRUE(esperar([&] { return !conexao().perdida() && !t.gravacaoPendente(); }));
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    EXPECT_TRUE(t.mensagem().contains("foi gravada antes da queda")) << t.mensagem().toStdString();
    ASSERT_EQ(gravados.size(), 1);
    QFile impresso(porta);
    ASSERT_TRUE(impresso.open(QIODevice::ReadOnly));
    const QByteArray etiqueta = impresso.readAll();
    EXPECT_EQ(etiqueta.count("^XA"), 1);
    EXPECT_TRUE(etiqueta.contains(QString("Seq. %1").arg(gravados[0][1].toLongLong()).toUtf8()))
        << etiqueta.toStdString();
}

// Another process holds the SQLite plant locked: the side it caught is not recorded, without a
// box; weighing goes on by itself and records the carcass still on the scale once the lock is
// gone.
class BancoOcupado : public TesteTela {};
INSTANTIATE_TEST_SUITE_P(Bancos, BancoOcupado, ::testing::Values(TipoBanco::SQLite), nomeTipo);

TEST_P(BancoOcupado, travaDeOutroProcessoCustaSoOLadoQuePegou) {
    auto& t = abrir();
    t.vigiaBanco().atrasoInicialMs = 50;
    t.vigiaBanco().atrasoMaximoMs = 200;
    auto primeiroLado = [&] {
        return t.consultas().Q_ProxRegistroAbate.asString("SEQUENCIA_ABATE") +
               t.consultas().Q_ProxRegistroAbate.asString("BANDA");
    };
    iniciar();
    pesar(250.0);
    ASSERT_EQ(ladosGravados(conexao()), 1);
    const QString lado = primeiroLado();
    {
        QSqlDatabase outra = QSqlDatabase::addDatabase("QSQLITE", "outro_processo");
        outra.setDatabaseName(db::UrlBanco::ler(banco->url()).caminho);
        ASSERT_TRUE(outra.open());
        QSqlQuery trava(outra);
        ASSERT_TRUE(trava.exec("BEGIN IMMEDIATE")) << trava.lastError().text().toStdString();
        entregar(t, quadro(248.0, false));
        entregar(t, quadro(248.0, true));
        EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
        EXPECT_TRUE(t.pesando());
        EXPECT_TRUE(t.mensagemErro());
        EXPECT_TRUE(t.mensagem().contains("ocupado")) << t.mensagem().toStdString();
        rodar(300);
        entregar(t, quadro(248.0, true));  // nothing is confirmed while it lasts
        EXPECT_TRUE(conexao().perdida());
        EXPECT_TRUE(t.gravacaoPendente().has_value());
        ASSERT_TRUE(trava.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("outro_processo");
    ASSERT_TRUE(esperar([&] { return !conexao().perdida() && !t.gravacaoPendente(); }));
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    EXPECT_TRUE(t.mensagem().contains("não foi gravada")) << t.mensagem().toStdString();
    EXPECT_EQ(primeiroLado(), lado);
    EXPECT_EQ(ladosGravados(conexao()), 1);
    entregar(t, quadro(248.0, true));  // the same carcass, still on the scale
    EXPECT_EQ(ladosGravados(conexao()), 2);
    EXPECT_NE(primeiroLado(), lado);
    EXPECT_TRUE(t.pesando());
    EXPECT_EQ(violacoesIntegridade(conexao()), QStringList());
}

// The SQLite plant on a small disk of its own (a tmpfs, mounted for the test), and a file that
// fills it.
struct DiscoPequeno {
    explicit DiscoPequeno(int megabytes) {
        montado = pasta.isValid() &&
                  ::mount("tmpfs", QFile::encodeName(pasta.path()).constData(), "tmpfs", 0,
                          QString("size=%1m").arg(megabytes).toUtf8()) == 0;
    }
    ~DiscoPequeno() {
        if (montado) ::umount2(QFile::encodeName(pasta.path()).constData(), MNT_DETACH);
    }
    bool encher() {
        QFile f(pasta.filePath("enchimento"));
        if (!f.open(QIODevice::WriteOnly)) return false;
        const QByteArray bloco(64 * 1024, 'x');
        while (f.write(bloco) == bloco.size() && f.flush()) {
        }
        return f.size() > 0;
    }
    bool esvaziar() { return QFile::remove(pasta.filePath("enchimento")); }
    QTemporaryDir pasta;
    bool montado = false;
};

// The disk fills up under the plant: the side it caught is not recorded, the station says the
// disk is full (not that a sequence is missing), and weighing goes on by itself once there is
// room, as after a lock. SQLite: the plant's file on the small disk. PostgreSQL: the shared
// server's table of frame logs moved to a tablespace on it, each row on a page of its own
// (fillfactor 10 and a log of some forty frames), so that the next side's log must grow the file
// instead of landing in room left on a page.
class DiscoCheio : public TesteTela {
protected:
    void TearDown() override {
        tela.reset();
        conexao().Close();  // before the disk goes away
        modulo.reset();
        banco.reset();  // the database's files leave the tablespace with it
        if (!tablespace.isEmpty()) comoDono("DROP TABLESPACE " + tablespace, false);
        disco.reset();
        TesteTela::TearDown();
    }
    // Superuser statement on the test database (or, with noBanco false, on the server's own).
    QVariant comoDono(const QString& sql, bool noBanco = true) {
        const db::UrlBanco url =
            db::UrlBanco::ler(noBanco ? banco->url() : qEnvironmentVariable("PESAGEM_TEST_PG_URL"));
        const QString nome = "disco-dono";
        QVariant r;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(db::backendDe(url).driverQt(), nome);
            db::backendDe(url).configurar(d, url, {});
            if (d.open()) {
                QSqlQuery q(d);
                q.exec(
                    "SET search_path TO telum, telum_pec, telum_pcp, telum_ven, telum_mat, "
                    "telum_fis");
                if (q.exec(sql) && q.next()) r = q.value(0);
                erroDono = q.lastError().isValid() ? q.lastError().text() : QString();
            } else {
                erroDono = d.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(nome);
        return r;
    }
    // Who owns the server's data directory, where the server runs on this machine.
    std::optional<struct stat> donoDosDados() {
        const QString dados = comoDono("SHOW data_directory").toString();
        struct stat info {};
        if (dados.isEmpty() || ::stat(QFile::encodeName(dados).constData(), &info) != 0)
            return std::nullopt;
        return info;
    }
    // Moves the frame logs onto the disk; the empty text, or what went wrong.
    QString logsNoDisco(const struct stat& dono) {
        const QString lugar = disco->pasta.filePath("pg");
        if (!QDir().mkdir(lugar) ||
            ::chown(QFile::encodeName(lugar).constData(), dono.st_uid, dono.st_gid) != 0)
            return "a pasta do tablespace não foi dada ao usuário do servidor";
        const QString nome = QString("disco_cheio_%1").arg(QRandomGenerator::global()->generate());
        comoDono(QString("CREATE TABLESPACE %1 LOCATION '%2'").arg(nome, lugar), false);
        if (!erroDono.isEmpty()) return "CREATE TABLESPACE: " + erroDono;
        tablespace = nome;
        for (const QString& sql : {"ALTER TABLE carcaca_pesagem_log_balanca SET TABLESPACE " + nome,
                                   QString("ALTER TABLE carcaca_pesagem_log_balanca SET "
                                           "(fillfactor = 10)"),
                                   QString("VACUUM FULL carcaca_pesagem_log_balanca")}) {
            comoDono(sql);
            if (!erroDono.isEmpty()) return sql + ": " + erroDono;
        }
        return {};
    }
    // A carcass arriving with some forty moving frames, then settling.
    void chegar(double kg) {
        for (int i = 0; i < 40; ++i) entregar(*tela, quadro(kg - 2 + i % 4, false));
        entregar(*tela, quadro(kg, true));
    }
    std::unique_ptr<DiscoPequeno> disco;
    QString tablespace, erroDono;
};
PESAGEM_AMBOS_BANCOS(DiscoCheio);

TEST_P(DiscoCheio, discoCheioDizOQueEVoltaSozinhoQuandoHaEspaco) {
    disco = std::make_unique<DiscoPequeno>(16);
    if (!disco->montado) GTEST_SKIP() << "sem permissão para montar um tmpfs (precisa de root)";
    if (GetParam() == TipoBanco::SQLite) {
        db::UrlBanco url = db::UrlBanco::ler(banco->url());
        conexao().Close();  // the last connection: the journal is folded into the file
        const QFileInfo original(url.caminho);
        for (const QFileInfo& f : original.dir().entryInfoList({original.fileName() + "*"}))
            ASSERT_TRUE(QFile::copy(f.filePath(), disco->pasta.filePath(f.fileName())));
        url.caminho = disco->pasta.filePath(original.fileName());
        conexao().Params.replaceInStrings(QRegularExpression("^SERVER NAME=.*$"),
                                          "SERVER NAME=" + url.texto());
    } else {
        const std::optional<struct stat> dono = donoDosDados();
        if (!dono) GTEST_SKIP() << "o servidor PostgreSQL dos testes não roda nesta máquina";
        const QString erro = logsNoDisco(*dono);
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    }
    auto& t = abrir();
    t.vigiaBanco().atrasoInicialMs = 50;
    t.vigiaBanco().atrasoMaximoMs = 200;
    auto primeiroLado = [&] {
        return t.consultas().Q_ProxRegistroAbate.asString("SEQUENCIA_ABATE") +
               t.consultas().Q_ProxRegistroAbate.asString("BANDA");
    };
    iniciar();
    chegar(250.0);
    entregar(t, quadro(0, true));
    ASSERT_EQ(ladosGravados(conexao()), 1);
    const QString lado = primeiroLado();

    ASSERT_TRUE(disco->encher());
    chegar(248.0);
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    EXPECT_TRUE(t.pesando());
    EXPECT_TRUE(t.mensagemErro());
    EXPECT_TRUE(t.mensagem().contains("Disco cheio")) << t.mensagem().toStdString();
    EXPECT_FALSE(t.mensagem().contains("não existe")) << t.mensagem().toStdString();
    EXPECT_TRUE(conexao().semEspaco());
    rodar(300);
    entregar(t, quadro(248.0, true));  // nothing is confirmed while it lasts
    EXPECT_TRUE(conexao().perdida());
    EXPECT_TRUE(t.gravacaoPendente().has_value());

    ASSERT_TRUE(disco->esvaziar());
    ASSERT_TRUE(esperar([&] { return !conexao().perdida() && !t.gravacaoPendente(); }));
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    EXPECT_TRUE(t.mensagem().contains("não foi gravada")) << t.mensagem().toStdString();
    EXPECT_EQ(primeiroLado(), lado);
    EXPECT_EQ(ladosGravados(conexao()), 1);
    chegar(248.0);  // the same carcass, still on the scale
    EXPECT_EQ(ladosGravados(conexao()), 2);
    EXPECT_NE(primeiroLado(), lado);
    EXPECT_TRUE(t.pesando());
    EXPECT_EQ(violacoesIntegridade(conexao()), QStringList());
}

// A database that comes back with another schema version is refused with the start-up message,
// in one box however many attempts fail, and taken once it is right again.
TEST_P(ConexaoPg, bancoQueVoltaComOutroEsquemaERecusado) {
    passarPeloProxy();
    auto& t = abrirRapido();
    t.vigiaBanco().sondaMs = 50;
    iniciar();
    const int versao = db::versaoEsquemaPrograma();
    direta->executar(QString("INSERT INTO versao_esquema (versao, aplicada_em) VALUES (%1, NULL)")
                         .arg(versao + 1));
    proxy->derrubarTudo();
    ASSERT_TRUE(esperar([&] { return !ui.caixas.isEmpty(); }));
    rodar(600);  // several more attempts
    ASSERT_EQ(ui.caixas.size(), 1);
    // The message the host program gives at the start for the same database.
    EXPECT_EQ(ui.caixas[0].texto,
              db::problemaVersaoEsquema(conexao().urlBanco().texto(), versao + 1));
    EXPECT_TRUE(ui.caixas[0].texto.endsWith(
        QString("está na versão %1 do esquema, mais nova que a deste programa (%2). Atualize o "
                "programa.")
            .arg(versao + 1)
            .arg(versao)));
    EXPECT_TRUE(conexao().perdida());
    EXPECT_EQ(t.vigiaBanco().estado.situacao(), EstadoLigacao::Situacao::Desconectada);
    direta->executar(QString("DELETE FROM versao_esquema WHERE versao = %1").arg(versao + 1));
    ASSERT_TRUE(esperar([&] { return !conexao().perdida(); }));
    EXPECT_EQ(t.mensagem(), "Conexão com o banco de dados restabelecida.");
    EXPECT_EQ(t.vigiaBanco().estado.situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_EQ(ui.caixas.size(), 1);
}

// The program on PostgreSQL through the relay, cut in the middle of an unattended run: the link's
// line is one line however many the driver's text holds, and the exit after the reconnection
// frees nothing on the new session that was prepared on the old one.
TEST(ProgramaPg, quedaNumaLinhaESaidaSemAvisosDeLiberacao) {
    BancoTeste banco(TipoBanco::PostgreSQL);
    const db::UrlBanco servidor = db::UrlBanco::ler(banco.url());
    ProxyPg proxy(servidor.servidores[0].host, servidor.servidores[0].porta);
    db::UrlBanco viaProxy = servidor;
    viaProxy.servidores[0].porta = proxy.porta();
    const QString programa = QString(PESAGEM_BIN_DIR) + "/pesagem-abate";
    const int porta = portaLivre();
    ASSERT_EQ(criarDiaDemo(banco.url(), 20, porta), "");
    QProcess simulador;
    ASSERT_FALSE(
        iniciarSimulador(simulador,
                         {"--tcp", QString::number(porta), "--random", "220:280", "--seed", "3",
                          "--fps", "40", "--empty", "0.2", "--settle", "0.2", "--hold", "0.2"},
                         "tcp")
            .isEmpty());
    QProcess estacao;
    estacao.start(programa, {"run", "--database", viaProxy.texto(), "--unattended", "--stop-after",
                             "4", "--time-limit", "90"});
    QString saida;
    bool cortou = false;
    QElapsedTimer relogio;
    relogio.start();
    while (estacao.state() != QProcess::NotRunning && relogio.elapsed() < 120000) {
        estacao.waitForReadyRead(50);
        while (estacao.canReadLine()) saida += QString::fromUtf8(estacao.readLine());
        if (!cortou && saida.count("gravado: ") >= 1) {
            cortou = true;
            proxy.derrubarTudo();
        }
    }
    estacao.waitForFinished(5000);
    saida += QString::fromUtf8(estacao.readAllStandardOutput());
    const QString erros = QString::fromUtf8(estacao.readAllStandardError());
    parar(simulador);
    ASSERT_TRUE(cortou) << saida.toStdString();
    EXPECT_EQ(estacao.exitCode(), 0) << saida.toStdString() << erros.toStdString();
    const QStringList linhas = saida.split('\n');
    int desconectada = 0;
    for (const QString& l : linhas) {
        if (!l.contains("ligação: banco de dados desconectada")) continue;
        ++desconectada;
        EXPECT_TRUE(l.contains(')')) << l.toStdString();  // the reason's parenthesis closes
    }
    EXPECT_GE(desconectada, 1) << saida.toStdString();
    for (const QString& l : linhas)
        EXPECT_FALSE(l.startsWith('\t') || l.startsWith(' ')) << l.toStdString();
    EXPECT_FALSE(erros.contains("Unable to free statement")) << erros.toStdString();
}

// A session the server ends comes back with the same set-up as at the start: role, language and
// formats, the session's company; for a connection the station opened and for the host's session
// adopted through DBSync, which is reopened for the host too.
TEST_P(ConexaoPg, sessaoEncerradaVoltaComOMesmoPreparo) {
    for (const bool adotada : {false, true}) {
        SCOPED_TRACE(adotada ? "adotada" : "própria");
        db::TDatabase hospedeiro("Hospedeiro");
        banco->apontar(hospedeiro);
        hospedeiro.Params << "DEFAULT COMPANY=2";
        hospedeiro.AfterConnect = [](db::TDatabase& c) { configurarSessao(c); };
        db::TDatabase& d = conexao();
        d.Close();
        if (adotada) {
            hospedeiro.Open();
            d.Params = {"DEFAULT COMPANY=2"};
            d.adotar(hospedeiro.conexao());
        } else {
            banco->apontar(d);
            d.Params = {d.Params.first(), "DEFAULT COMPANY=2"};
        }
        const int pid = valor("SELECT pg_backend_pid()").toInt();
        QSignalSpy perdidas(&d.sinais(), &db::SinaisConexao::perdida);
        terminarSessao(pid);
        EXPECT_THROW(valor("SELECT 1"), ConexaoPerdida);
        EXPECT_THROW(valor("SELECT 1"), ConexaoPerdida);  // at once, and announced only once
        EXPECT_EQ(perdidas.size(), 1);
        EXPECT_TRUE(d.perdida());
        ASSERT_TRUE(d.reconectar());
        EXPECT_NE(valor("SELECT pg_backend_pid()").toInt(), pid);
        EXPECT_EQ(valor("SELECT get_empresa()").toInt(), 2);
        EXPECT_EQ(valor("SELECT current_user").toString(), d.configuracao.papel.toLower());
        EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate").toInt(), animais);  // search path
        if (adotada) {
            db::TQuery q(hospedeiro, {}, "SELECT pg_backend_pid() AS pid");
            q.Open();
            EXPECT_EQ(q.asInteger("pid"), valor("SELECT pg_backend_pid()").toInt());
        }
        d.Close();
    }
}

// The scale simulator stops and starts again while weighing runs: no box, the link's state says
// it, and the station weighs the next sides once it is back.
class QuedaBalanca : public TesteTela {
protected:
    void TearDown() override {
        parar(simulador);
        TesteTela::TearDown();
    }
    ControladorPesagemAbate& abrirComSimulador() {
        ui.esperasReais = true;
        auto& t = abrir();
        t.balanca().definirAtrasos(100, 500);
        return t;
    }
    // Waits until n more sides are recorded.
    bool pesarMais(QSignalSpy& gravados, int n) {
        const int alvo = gravados.size() + n;
        return esperar([&] { return gravados.size() >= alvo; }, 30000);
    }
    const QStringList ciclo = {"--random", "230:260",  "--fps", "40",     "--empty",
                               "0.3",      "--settle", "0.3",   "--hold", "0.4"};
    QProcess simulador;
};
PESAGEM_AMBOS_BANCOS(QuedaBalanca);

TEST_P(QuedaBalanca, simuladorTcpCaiEVolta) {
    const int porta = portaLivre();
    executar("UPDATE parametro_balanca_item SET ip_porta = :p", {{"p", porta}});
    const QStringList tcp = {"--tcp", QString::number(porta)};
    ASSERT_FALSE(
        iniciarSimulador(simulador, tcp + ciclo + QStringList{"--seed", "1"}, "tcp").isEmpty());
    auto& t = abrirComSimulador();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    t.btnIniciarPesagemClick();
    ASSERT_TRUE(pesarMais(gravados, 2));
    parar(simulador);
    ASSERT_TRUE(esperar(
        [&] { return t.balanca().estado().situacao() == EstadoLigacao::Situacao::Desconectada; }));
    EXPECT_TRUE(t.balanca().estado().motivo().startsWith(QString("127.0.0.1:%1").arg(porta)));
    rodar(700);  // a few attempts against nothing
    ASSERT_FALSE(
        iniciarSimulador(simulador, tcp + ciclo + QStringList{"--seed", "2"}, "tcp").isEmpty());
    ASSERT_TRUE(pesarMais(gravados, 2));
    EXPECT_EQ(t.balanca().estado().situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.first().texto.toStdString();
    EXPECT_TRUE(t.pesando());
    EXPECT_EQ(violacoesIntegridade(conexao()), QStringList());
}

// The pseudo-terminal vanishes with the simulator (a USB adapter pulled) and a new one appears
// under the same name: the port is closed, looked for and reopened.
TEST_P(QuedaBalanca, simuladorPtyCaiEVolta) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("ttyBALANCA");
    QString pty = iniciarSimulador(simulador, QStringList{"--pty", "--seed", "1"} + ciclo, "pty");
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(QFile::link(pty, caminho));
    executar("UPDATE parametro_balanca_item SET comunicacao = 'S', porta = :d", {{"d", caminho}});
    executar("UPDATE parametro_balanca SET porta = :d", {{"d", caminho}});
    auto& t = abrirComSimulador();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    t.btnIniciarPesagemClick();
    ASSERT_TRUE(pesarMais(gravados, 2));
    parar(simulador);
    QFile::remove(caminho);
    // The state follows the close within the next turn of the event loop.
    ASSERT_TRUE(esperar([&] {
        return !t.balanca().portaSerial().aberto() &&
               t.balanca().estado().situacao() == EstadoLigacao::Situacao::Desconectada;
    }));
    rodar(700);
    pty = iniciarSimulador(simulador, QStringList{"--pty", "--seed", "2"} + ciclo, "pty");
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(QFile::link(pty, caminho));
    ASSERT_TRUE(pesarMais(gravados, 2));
    EXPECT_TRUE(t.balanca().portaSerial().aberto());
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.first().texto.toStdString();
    EXPECT_EQ(violacoesIntegridade(conexao()), QStringList());
}

// The station killed (SIGKILL) at random moments of a run of sides, again and again: every time
// the day keeps its rules, and every side the station said it recorded is there.
class MorteDaEstacao : public ::testing::TestWithParam<TipoBanco> {};
PESAGEM_AMBOS_BANCOS(MorteDaEstacao);

TEST_P(MorteDaEstacao, sigkillEmMomentosAleatoriosNaoQuebraODia) {
    BancoTeste banco(GetParam());
    const QString programa = QString(PESAGEM_BIN_DIR) + "/pesagem-abate";
    const int porta = portaLivre();
    ASSERT_EQ(criarDiaDemo(banco.url(), 60, porta), "");
    QProcess simulador;
    ASSERT_FALSE(
        iniciarSimulador(simulador,
                         {"--tcp", QString::number(porta), "--random", "200:300", "--seed", "5",
                          "--fps", "50", "--empty", "0.1", "--settle", "0.1", "--hold", "0.15"},
                         "tcp")
            .isEmpty());
    QRandomGenerator aleatorio(20261215);
    QSet<QString> ditos;  // carcass key and side of every "gravado" line
    int durantePesagem = 0;
    for (int rodada = 0; rodada < 14; ++rodada) {
        QProcess estacao;
        estacao.start(programa,
                      {"run", "--database", banco.url(), "--unattended", "--time-limit", "30"});
        ASSERT_TRUE(estacao.waitForStarted(5000));
        // Every other round dies right as its first, second or third weight is being confirmed
        // and recorded; the others at any moment of the run.
        const bool naGravacao = rodada % 2 == 0;
        int confirmacoes = 1 + int(aleatorio.bounded(3));
        const int prazo = 300 + int(aleatorio.bounded(3700));
        QElapsedTimer relogio;
        relogio.start();
        QString saida;
        bool matar = false;
        while (!matar && estacao.state() == QProcess::Running && relogio.elapsed() < 20000) {
            estacao.waitForReadyRead(5);
            while (estacao.canReadLine()) {
                const QString linha = QString::fromUtf8(estacao.readLine());
                saida += linha;
                if (naGravacao && linha.startsWith("status: Confirmando Pesagem"))
                    matar = --confirmacoes == 0;
            }
            if (!naGravacao && relogio.elapsed() >= prazo) matar = true;
        }
        ASSERT_TRUE(matar) << rodada << ": " << saida.toStdString();
        if (naGravacao) {
            QThread::msleep(aleatorio.bounded(15));
            ++durantePesagem;
        }
        ::kill(pid_t(estacao.processId()), SIGKILL);
        estacao.waitForFinished(5000);
        saida += QString::fromUtf8(estacao.readAllStandardOutput());
        for (const QString& linha : saida.split('\n'))
            if (linha.startsWith("gravado: "))
                ditos << linha.section("carcaça ", 1).trimmed() +
                             linha.section(" banda ", 1, 1).left(1);

        db::TDatabase d("verificacao");
        banco.apontar(d);
        EXPECT_EQ(violacoesIntegridade(d), QStringList()) << "rodada " << rodada;
        for (const QString& lado : ditos) {
            db::TQuery q(d, {},
                         lado.endsWith('A') ? "SELECT COUNT(*) AS n FROM carcaca_pesagem WHERE "
                                              "id_carcaca_pesagem = :id AND peso1 > 0"
                                            : "SELECT COUNT(*) AS n FROM carcaca_pesagem WHERE "
                                              "id_carcaca_pesagem = :id AND peso2 > 0");
            q.setParam("id", lado.chopped(1).toLongLong());
            q.Open();
            EXPECT_EQ(q.asInteger("n"), 1)
                << "rodada " << rodada << ", lado dito gravado " << lado.toStdString();
        }
    }
    parar(simulador);
    db::TDatabase d("final");
    banco.apontar(d);
    EXPECT_GE(ladosGravados(d), ditos.size());
    EXPECT_GT(ditos.size(), 0);
    EXPECT_EQ(durantePesagem, 7);
}
