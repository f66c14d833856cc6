// The init-db command of the host program, run as a separate process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "backend.h"
#include "banco_teste.h"
#include "conexao.h"
#include "consulta.h"
#include "url.h"

namespace {
struct Resultado {
    int codigo;
    QString saida, erros;
};

Resultado initDb(const QStringList& args,
                 const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", QStringList{"init-db"} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
}  // namespace

TEST(InitDb, criaEDepoisNaoMudaNada) {
    QTemporaryDir pasta;
    const QString url = "sqlite:" + pasta.filePath("sub/planta.db");
    const Resultado a =
        initDb({"--database", url, "--demo", "--animals", "30", "--date", "2026-01-05"});
    ASSERT_EQ(a.codigo, 0) << a.erros.toStdString();
    EXPECT_TRUE(a.saida.contains("(criado)"));
    EXPECT_TRUE(a.saida.contains("30 animais"));
    const Resultado b = initDb({"--database", url});
    EXPECT_EQ(b.codigo, 0) << b.erros.toStdString();
    EXPECT_TRUE(b.saida.contains("(já estava)"));
}

// The demo plant's traceability API: registered with the password of the environment, taken
// again (not duplicated) on the next run.
TEST(InitDb, demoRegistraARastreabilidade) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("planta.db");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const QString senha : {"primeira", "segunda"}) {
        ambiente.insert("PESAGEM_DEMO_TRACE_PASSWORD", senha);
        const Resultado r = initDb(
            {"--database", "sqlite:" + arquivo, "--demo", "--animals", "5", "--trace-port", "4567"},
            ambiente);
        ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
        EXPECT_TRUE(r.saida.contains("Rastreabilidade (API ECOTRACE): http://127.0.0.1:4567"))
            << r.saida.toStdString();
        EXPECT_FALSE(r.saida.contains(senha));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rastreabilidade-demo");
        db.setDatabaseName(arquivo);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT COUNT(*), MAX(url), MAX(senha), MAX(usuario) FROM integracao_api"
                           " WHERE nome = 'ECOTRACE'") &&
                    q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        EXPECT_EQ(q.value(1).toString(), "http://127.0.0.1:4567");
        EXPECT_EQ(q.value(2).toString(), "segunda");
        EXPECT_FALSE(q.value(3).toString().isEmpty());
        ASSERT_TRUE(
            q.exec("SELECT COUNT(*), COUNT(DISTINCT nome_recurso) FROM integracao_recurso") &&
            q.next());
        EXPECT_EQ(q.value(0).toInt(), 9);
        EXPECT_EQ(q.value(1).toInt(), 9);
        ASSERT_TRUE(q.exec("SELECT stored_procedure FROM integracao_recurso"
                           " WHERE nome_recurso = 'AtualizaPeso'") &&
                    q.next());
        EXPECT_EQ(q.value(0).toString(), "/Ecotrace/AtualizaPeso");
    }
    QSqlDatabase::removeDatabase("rastreabilidade-demo");
}

TEST(InitDb, entradaRuimDaUmaMensagemClaraESaiComErro) {
    QTemporaryDir pasta;
    struct Caso {
        QStringList args;
        QString trecho;
    };
    const Caso casos[] = {
        {{"--database", "mysql://x"}, "Endereço do banco inválido"},
        {{"--database", "postgresql://u:segredo@127.0.0.1:5/db"}, "senha não pode vir no endereço"},
        {{"--database", "postgresql://postgres@127.0.0.1:1/planta"}, "Não foi possível conectar"},
        {{"--database", "sqlite:" + pasta.filePath("a.db"), "--demo", "--animals", "0"},
         "--animals"},
        {{"--database", "sqlite:" + pasta.filePath("b.db"), "--date", "2026-02-30"}, "--date"},
        {{"--database", "sqlite:" + pasta.filePath("b.db"), "--demo", "--trace-port", "http"},
         "--trace-port"},
        {{"--database", "sqlite:" + pasta.filePath("b.db"), "--demo", "--station", "NU2"},
         "--station: \"NU2\" tem menos de 4 caracteres"},
        {{"--database", "sqlite:" + pasta.filePath("b.db"), "--demo", "--station", "BAL?1"},
         "--station: o nome da estação não pode ter"},
    };
    for (const Caso& c : casos) {
        const Resultado r = initDb(c.args);
        EXPECT_NE(r.codigo, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.erros.contains(c.trecho)) << r.erros.toStdString();
        EXPECT_FALSE(r.erros.contains("segredo"));
    }
    // A refused argument creates nothing.
    EXPECT_FALSE(QFile::exists(pasta.filePath("b.db")));
    // PostgreSQL needs the session role's password to grant the role.
    QProcessEnvironment semSenha = QProcessEnvironment::systemEnvironment();
    semSenha.insert("PESAGEM_ROLE_PASSWORD", "");
    const QString servidor = qEnvironmentVariable("PESAGEM_TEST_PG_URL");
    const Resultado r = initDb({"--database", servidor.left(servidor.lastIndexOf('/')) +
                                                  QString("/semsenha_%1").arg(getpid())},
                               semSenha);
    EXPECT_NE(r.codigo, 0);
    EXPECT_TRUE(r.erros.contains("Senha do papel TELUM_USER não configurada"))
        << r.erros.toStdString();
    // ...and says so before creating anything on the server.
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase("QPSQL", "verificacao");
        const pesagem::db::UrlBanco u = pesagem::db::UrlBanco::ler(servidor);
        pesagem::db::backendDe(u).configurar(adm, u, {});
        ASSERT_TRUE(adm.open());
        QSqlQuery q(adm);
        q.exec(QString("SELECT COUNT(*) FROM pg_database WHERE datname = 'semsenha_%1'")
                   .arg(getpid()));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
    QSqlDatabase::removeDatabase("verificacao");
}

TEST(InitDb, mesmoDiaNoSQLiteENoPostgreSQL) {
    QTemporaryDir pasta;
    const QString servidor = qEnvironmentVariable("PESAGEM_TEST_PG_URL");
    ASSERT_FALSE(servidor.isEmpty()) << "PESAGEM_TEST_PG_URL";
    const QString pg =
        servidor.left(servidor.lastIndexOf('/')) + QString("/initdb_%1").arg(getpid());
    for (const QString& url : {"sqlite:" + pasta.filePath("p.db"), pg}) {
        const Resultado r = initDb({"--database", url, "--demo", "--animals", "50", "--seed", "9",
                                    "--date", "2026-03-02", "--station", "teste"});
        EXPECT_EQ(r.codigo, 0) << url.toStdString() << r.erros.toStdString();
        EXPECT_TRUE(r.saida.contains("50 animais, estação TESTE")) << r.saida.toStdString();
    }
}

// Run again for a workstation the plant has, init-db points it at the scale and printer asked
// for, and warns when two workstations would read one scale.
TEST(InitDb, estacaoExistenteSegueABalancaEAImpressoraPedidas) {
    QTemporaryDir pasta;
    const QString url = "sqlite:" + pasta.filePath("planta.db");
    const QStringList dia = {"--database", url, "--demo", "--animals", "5", "--date", "2026-01-05"};
    ASSERT_EQ(initDb(dia + QStringList{"--station", "BALANCA01", "--scale-port", "40001"}).codigo,
              0);
    Resultado r = initDb(dia + QStringList{"--station", "BALANCA01", "--scale-port", "40005",
                                           "--printer-port", "9200"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(
        r.saida.contains("Estação BALANCA01: balança TCP 127.0.0.1:40005, impressoras de "
                         "classificação em tcp://127.0.0.1:9200"))
        << r.saida.toStdString();
    r = initDb(dia + QStringList{"--station", "BALANCA01", "--scale-port", "40005"});
    EXPECT_FALSE(r.saida.contains("Estação BALANCA01:")) << "nothing changed this time";
    r = initDb(dia + QStringList{"--station", "BALANCA02", "--scale-port", "40005"});
    ASSERT_EQ(r.codigo, 0) << r.erros.toStdString();
    EXPECT_TRUE(r.erros.contains("a estação BALANCA02 lê a mesma balança que BALANCA01"))
        << r.erros.toStdString();

    pesagem::db::TDatabase d("verificacao");
    d.Params = {"SERVER NAME=" + url};
    d.entrarComoPapel = false;
    d.Open();
    pesagem::db::TQuery q(
        d, {},
        "SELECT i.ip_porta, p.porta_impressora_1 FROM parametro_balanca p"
        " JOIN parametro_balanca_item i ON i.id_parametro_balanca = p.id_parametro_balanca"
        " WHERE p.estacao = 'BALANCA01'");
    q.Open();
    EXPECT_EQ(q.asInteger("ip_porta"), 40005);
    EXPECT_EQ(q.asString("porta_impressora_1"), "tcp://127.0.0.1:9200");
}

// Command lines that used to pass unnoticed: an argument no option takes, an option given twice
// (the last one silently won), bytes that are not UTF-8 (they became U+FFFD in the name or the
// path), a station name with a line break or longer than the workstation column (PostgreSQL
// said only "value too long"). Each exits 2 naming the mistake, and nothing is created.
TEST(InitDb, linhaDeComandoErradaSai2SemCriarNada) {
    QTemporaryDir pasta;
    const QString servidor = qEnvironmentVariable("PESAGEM_TEST_PG_URL");
    const QString pg =
        servidor.left(servidor.lastIndexOf('/')) + QString("/initdb_recusa_%1").arg(getpid());
    for (const QString& url : {"sqlite:" + pasta.filePath("p.db"), pg}) {
        SCOPED_TRACE(url.toStdString());
        const QStringList demo = {"--database", url, "--demo", "--animals", "5"};
        const struct {
            QStringList args;
            QString diz;
        } casos[] = {
            {demo + QStringList{"planta.db"}, "argumento que nenhuma opção recebe: planta.db"},
            {demo + QStringList{"--animals", "6"}, "--animals foi dada mais de uma vez"},
            {demo + QStringList{"--database", url}, "--database foi dada mais de uma vez"},
            {demo + QStringList{"--station", "BAL\nANCA01"},
             "--station: o nome da estação não pode ter caracteres de controle"},
            {demo + QStringList{"--station", QString(61, 'B')},
             "--station: o nome da estação tem 61 caracteres; cabem 60"},
        };
        for (const auto& c : casos) {
            const Resultado r = initDb(c.args);
            EXPECT_EQ(r.codigo, 2) << c.args.join(' ').toStdString() << r.erros.toStdString();
            EXPECT_TRUE(r.erros.contains(c.diz)) << r.erros.toStdString();
        }
        // A name of exactly the column's length is taken.
        if (url.startsWith("sqlite:")) {
            const Resultado r = initDb(demo + QStringList{"--station", QString(60, 'B')});
            EXPECT_EQ(r.codigo, 0) << r.erros.toStdString();
            QFile::remove(pasta.filePath("p.db"));
        }
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath("p.db")));

    // Bytes that are not UTF-8, which QProcess cannot pass: through the shell's printf.
    for (const QString& opcao : {QString("--station"), QString("--database")}) {
        QProcess p;
        p.start("/bin/sh",
                {"-c",
                 QString("exec \"$0\" init-db --demo %1 \"$(printf '%2')\"")
                     .arg(opcao, opcao == "--station" ? "BAL\\377ANCA"
                                                      : "sqlite:" + pasta.path() + "/p\\377.db"),
                 QString(PESAGEM_BIN_DIR) + "/pesagem-abate"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString erros = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 2) << erros.toStdString();
        EXPECT_TRUE(erros.contains(opcao + " não é texto UTF-8")) << erros.toStdString();
        EXPECT_TRUE(erros.contains("\\xFF")) << erros.toStdString();
        EXPECT_FALSE(erros.contains(QChar(0xFFFD))) << erros.toStdString();
    }
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// A plant the user may read but not write: init-db says whose file it is and with which
// permissions, as run does, instead of SQLite's bare "readonly database".
TEST(InitDb, plantaSomenteLeituraDizDonoEPermissoes) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("planta.db");
    ASSERT_EQ(initDb({"--database", "sqlite:" + arquivo}).codigo, 0);
    QStringList comando = {QString(PESAGEM_BIN_DIR) + "/pesagem-abate",
                           "init-db",
                           "--database",
                           "sqlite:" + arquivo,
                           "--demo",
                           "--animals",
                           "5"};
    if (getuid() == 0) {
        // root writes whatever the permissions say: the plant is run as another user.
        QFile::setPermissions(
            pasta.path(), QFile::permissions(pasta.path()) | QFile::ReadOther | QFile::ExeOther);
        comando = QStringList{"-u", "nobody", "--"} + comando;
        comando.prepend("runuser");
    } else {
        QFile::setPermissions(arquivo, QFile::ReadOwner);
    }
    QProcess p;
    p.start(comando.takeFirst(), comando);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << erros.toStdString();
    EXPECT_TRUE(erros.contains(QFileInfo(arquivo).owner() + ":")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("com as permissões r")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("chown, chmod")) << erros.toStdString();
}
