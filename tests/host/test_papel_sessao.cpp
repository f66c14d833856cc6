// The session role: on PostgreSQL only a log-in with the role's password reaches the plant's
// tables, and the password shows up nowhere: not in the program's output, nor in the server log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>

#include "backend.h"
#include "banco_teste.h"
#include "consulta.h"
#include "data_module.h"
#include "erros.h"
#include "esquema.h"
#include "url.h"

using namespace pesagem;
using teste::BancoTeste;
using teste::TipoBanco;

namespace {

// 29 capitals and digits, as the plant's role passwords are.
QString segredoNovo() {
    const char* const letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    // bounded(36) gives 0 to 35, the indexes of the 36 characters, and never that of the closing
    // zero.
    for (int i = 0; i < 29; ++i) s += QChar(letras[QRandomGenerator::global()->bounded(36)]);
    return s;
}

// Roles belong to the whole server and not to one database, so the process id and a random number
// keep runs from meeting each other's names.
QString nomeUnico(const char* prefixo) {
    return QString("%1_%2_%3")
        .arg(prefixo)
        .arg(getpid())
        .arg(QRandomGenerator::global()->bounded(1000000));
}

QString urlServidor() {
    const QString url = qEnvironmentVariable("PESAGEM_TEST_PG_URL");
    if (url.isEmpty()) throw Erro("PESAGEM_TEST_PG_URL não definido");
    return url;
}

QString urlDoBanco(const QString& usuario, const QString& banco) {
    db::UrlBanco u = db::UrlBanco::ler(urlServidor());
    u.usuario = usuario;
    u.banco = banco;
    return u.texto();
}

// A log-in of its own on the test server (superuser unless told), closed at the end.
class Login {
public:
    // Qt keeps connections in a table for the whole process, so each login gets a name of its own.
    // A refused log-in does not throw: aberta_ and erro_ keep the outcome, which lets tests expect
    // a refusal.
    Login(const QString& usuario, const QString& senha, const QString& banco = "postgres")
        : nome_("login-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        const db::UrlBanco u = db::UrlBanco::ler(urlDoBanco(usuario, banco));
        QSqlDatabase c = QSqlDatabase::addDatabase("QPSQL", nome_);
        db::backendDe(u).configurar(c, u, senha);
        aberta_ = c.open();
        erro_ = c.lastError().text();
    }
    ~Login() {
        // With false the connection is fetched without being opened again. No QSqlDatabase handle
        // is a member: Qt wants them gone before removeDatabase, and this temporary one ends with
        // its statement.
        QSqlDatabase::database(nome_, false).close();
        QSqlDatabase::removeDatabase(nome_);
    }
    bool aberta() const { return aberta_; }
    const QString& nome() const { return nome_; }
    const QString& erro() const { return erro_; }
    // Runs one statement; its error text, empty when it worked.
    std::string executar(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(nome_, false));
        return q.exec(sql) ? std::string() : q.lastError().text().toStdString();
    }

private:
    QString nome_, erro_;
    bool aberta_ = false;
};

// Logs in as the user of PESAGEM_TEST_PG_URL and gives no password. The object is built in the
// caller's place, with no copy whose destructor would close the connection early.
Login superusuario(const QString& banco = "postgres") {
    return Login(db::UrlBanco::ler(urlServidor()).usuario, {}, banco);
}

struct Resultado {
    bool terminou;
    // -1 when the program crashed. It means something only when terminou is true.
    int codigo;
    QString saida;  // standard output and standard error
};

Resultado pesagemAbate(const QStringList& args, const QProcessEnvironment& ambiente) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    // Both channels in one text, so a password printed on either is found.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString(PESAGEM_BIN_DIR) + "/pesagem-abate", args);
    const bool terminou = p.waitForFinished(120000);
    return {terminou, p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

QString logDoServidor() {
    const QString arquivo = qEnvironmentVariable("PESAGEM_TEST_PG_LOG");
    // Fails instead of passing over the check, since a log that was not read cannot show that the
    // password is absent from it.
    if (arquivo.isEmpty())
        throw Erro(
            "PESAGEM_TEST_PG_LOG não definido: o comando de testes do README indica o "
            "log do servidor PostgreSQL");
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw Erro("Log do servidor ilegível: " + arquivo);
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// A role of its own, so that its password changes nothing for the other tests of the server.
TEST(PapelSessaoPostgreSQL, soQuemEntraComASenhaDoPapelLeAsTabelasDaPlanta) {
    const QString papel = nomeUnico("papel"), senha = segredoNovo();
    const QString intruso = nomeUnico("intruso");
    auto banco = std::make_unique<BancoTeste>(TipoBanco::PostgreSQL, false);
    const QString nomeBanco = db::UrlBanco::ler(banco->url()).banco;
    {
        db::TDatabase dono("dono-papel");
        banco->apontar(dono);
        // The role does not exist yet, so this connection cannot enter as it;
        // criarOuAtualizarEsquema creates the role with the password it is given.
        dono.entrarComoPapel = false;
        dono.configuracao.papel = papel;
        dono.configuracao.senhaPapel = senha;
        db::criarOuAtualizarEsquema(dono, papel, senha);
        db::inserirLinha(dono, "empresa", {{"codigo_empresa", 1}, {"razao_social", "Planta"}});
        // A login that an older installation made a member of the role...
        Login adm = superusuario();
        ASSERT_EQ(adm.executar("CREATE ROLE " + intruso + " LOGIN PASSWORD 'senha-do-intruso'"),
                  "");
        // Membership would let intruso take the role with SET ROLE and without the role's
        // password, so the next run of criarOuAtualizarEsquema has to take it away.
        ASSERT_EQ(adm.executar("GRANT " + papel + " TO " + intruso), "");
        // ...is a member no more once init-db has run.
        EXPECT_TRUE(db::criarOuAtualizarEsquema(dono, papel, senha).isEmpty());
    }

    {
        Login l(intruso, "senha-do-intruso", nomeBanco);
        ASSERT_TRUE(l.aberta()) << l.erro().toStdString();
        // executar gives back the error text, so anything but empty is a refusal. The three ways
        // tried are reading a table, calling a function and taking the role.
        for (const QString& sql : {QString("SELECT * FROM telum_fis.empresa"),
                                   QString("SELECT telum.get_empresa()"), "SET ROLE " + papel})
            EXPECT_NE(l.executar(sql), "") << sql.toStdString();
    }
    // No password, the right one in lower case, and another of the same form: the check has to be
    // exact.
    for (const QString& errada : {QString(), senha.toLower(), segredoNovo()}) {
        Login l(papel, errada, nomeBanco);
        EXPECT_FALSE(l.aberta()) << "entrou com \"" << errada.toStdString() << "\"";
    }

    // The station's own session: in with the secret, refused without it.
    struct Caso {
        QString senha;
        bool entra;
    };
    for (const Caso& c : {Caso{senha, true}, Caso{segredoNovo(), false}}) {
        db::TDatabase sessao("sessao-papel");
        banco->apontar(sessao);
        sessao.configuracao.papel = papel;
        sessao.configuracao.senhaPapel = c.senha;
        sessao.AfterConnect = [](db::TDatabase& s) { configurarSessao(s); };
        if (!c.entra) {
            EXPECT_THROW(sessao.Open(), ErroBancoDados);
            continue;
        }
        // The names in this query carry no schema, unlike telum_fis.empresa above, so the session
        // has to find them by its search path.
        db::TQuery q(sessao, {}, "SELECT razao_social, get_empresa() AS empresa FROM empresa");
        q.Open();
        EXPECT_EQ(q.asString("razao_social"), "Planta");
        EXPECT_EQ(q.asInteger("empresa"), 1);
    }

    // The order matters: PostgreSQL refuses to drop a role while a database still holds objects or
    // grants of it.
    banco.reset();
    Login adm = superusuario();
    EXPECT_EQ(adm.executar("DROP ROLE " + intruso), "");
    EXPECT_EQ(adm.executar("DROP ROLE " + papel), "");
}

// init-db tells the plant when its server does not check the role's password.
TEST(PapelSessaoPostgreSQL, initDbAvisaQuandoOServidorNaoPedeASenhaDoPapel) {
    const QString papel = nomeUnico("papel"), senha = segredoNovo();
    auto banco = std::make_unique<BancoTeste>(TipoBanco::PostgreSQL, false);
    db::TDatabase dono("dono-aviso");
    banco->apontar(dono);
    dono.entrarComoPapel = false;
    // First without the extra rule: a server that asks for the password gives no warning, so the
    // one expected below can come only from the changed rules.
    EXPECT_EQ(db::criarOuAtualizarEsquema(dono, papel, senha), QStringList{});

    // The server's rules, with a first line that lets this role in without a password.
    QString arquivoHba;
    {
        Login adm = superusuario();
        QSqlQuery q(QSqlDatabase::database(adm.nome(), false));
        // The path is the server's own, so the server has to be on this machine and its file open
        // to the test for reading and writing.
        ASSERT_TRUE(q.exec("SHOW hba_file") && q.next());
        arquivoHba = q.value(0).toString();
    }
    QFile hba(arquivoHba);
    ASSERT_TRUE(hba.open(QIODevice::ReadOnly));
    const QByteArray regras = hba.readAll();
    hba.close();
    auto gravarERecarregar = [&](const QByteArray& texto) {
        QFile f(arquivoHba);
        // An ASSERT in a lambda leaves the lambda only; the test goes on after it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        f.close();
        EXPECT_EQ(superusuario().executar("SELECT pg_reload_conf()"), "");
    };
    // PostgreSQL uses the first rule that matches, so the line goes before the others. It names
    // this role alone, and other log-ins still meet the old rules.
    gravarERecarregar(("host all " + papel + " 127.0.0.1/32 trust\n").toUtf8() + regras);
    const QStringList avisos = db::criarOuAtualizarEsquema(dono, papel, senha);
    // Put back before the assertions: a failing ASSERT_EQ returns at once and would leave the rule
    // without a password in force.
    gravarERecarregar(regras);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("entrar sem senha")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("scram-sha-256")) << avisos[0].toStdString();
    EXPECT_FALSE(avisos[0].contains(senha));

    dono.Close();
    banco.reset();
    EXPECT_EQ(superusuario().executar("DROP ROLE " + papel), "");
}

class PapelSessao : public ::testing::TestWithParam<TipoBanco> {};
PESAGEM_AMBOS_BANCOS(PapelSessao);

TEST_P(PapelSessao, senhaNuncaNaSaidaDoProgramaNemNoLogDoServidor) {
    const QString papel = nomeUnico("papel"), senha = segredoNovo(), outraSenha = segredoNovo();
    auto banco = std::make_unique<BancoTeste>(GetParam(), false);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PESAGEM_ROLE", papel);
    // Passed in the environment and not as an argument. The refusals below use outraSenha in a
    // copy, so env keeps the right one.
    env.insert("PESAGEM_ROLE_PASSWORD", senha);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QStringList saidas;

    // Creating, then upgrading: the role, its password and its grants.
    for (int vez = 0; vez < 2; ++vez) {
        const Resultado r = pesagemAbate({"init-db", "--database", banco->url(), "--demo",
                                          "--animals", "4", "--station", "OUTRA ESTACAO"},
                                         env);
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        saidas << r.saida;
    }
    // The station's sessions: the host's and the library's.
    {
        const Resultado r = pesagemAbate(
            {"run", "--unattended", "--time-limit", "2", "--database", banco->url()}, env);
        // The run is cut by its time limit, so the exit code is not looked at, just that it ended
        // and had connected.
        EXPECT_TRUE(r.terminou);
        EXPECT_FALSE(r.saida.contains("Não foi possível conectar")) << r.saida.toStdString();
        saidas << r.saida;
    }
    QProcessEnvironment errada = env;
    errada.insert("PESAGEM_ROLE_PASSWORD", outraSenha);
    if (GetParam() == TipoBanco::PostgreSQL) {
        // A session with another password is refused, and says so without the password.
        const Resultado run = pesagemAbate(
            {"run", "--unattended", "--time-limit", "2", "--database", banco->url()}, errada);
        EXPECT_EQ(run.codigo, 1) << run.saida.toStdString();
        EXPECT_TRUE(run.saida.contains("password authentication failed"))
            << run.saida.toStdString();
        saidas << run.saida;
        // The database's owner may not change the role's password: init-db fails, and says so
        // without the password.
        const QString dono = nomeUnico("dono"), senhaDono = segredoNovo();
        const QString bancoDono = nomeUnico("t_dono");
        {
            Login adm = superusuario();
            ASSERT_EQ(adm.executar("CREATE ROLE " + dono + " LOGIN PASSWORD '" + senhaDono + "'"),
                      "");
            // dono owns this database but was given no right over other roles, so it cannot change
            // the password of papel.
            ASSERT_EQ(adm.executar("CREATE DATABASE " + bancoDono + " OWNER " + dono), "");
        }
        QProcessEnvironment semDireitos = errada;
        semDireitos.insert("PESAGEM_DB_PASSWORD", senhaDono);
        const Resultado r =
            pesagemAbate({"init-db", "--database", urlDoBanco(dono, bancoDono)}, semDireitos);
        EXPECT_EQ(r.codigo, 1) << r.saida.toStdString();
        EXPECT_TRUE(r.saida.contains("senha do papel " + papel)) << r.saida.toStdString();
        saidas << r.saida;
        Login adm = superusuario();
        // FORCE ends sessions still open there. The database goes first, as its owner cannot be
        // dropped while it exists.
        EXPECT_EQ(adm.executar("DROP DATABASE " + bancoDono + " WITH (FORCE)"), "");
        EXPECT_EQ(adm.executar("DROP ROLE " + dono), "");
    }

    for (const QString& s : saidas) {
        EXPECT_FALSE(s.contains(senha)) << s.toStdString();
        EXPECT_FALSE(s.contains(outraSenha)) << s.toStdString();
    }
    if (GetParam() == TipoBanco::PostgreSQL) {
        const QString log = logDoServidor();
        // Every statement is in the log, the role's among them; its password is not.
        EXPECT_TRUE(log.contains("GRANT USAGE ON SCHEMA telum TO \"" + papel + "\""));
        // Finding these statements proves that they reach the log; otherwise the absence of the
        // password would show nothing. ALTER ROLE carries a SCRAM verifier computed beforehand, so
        // the plain password is not in the statement.
        EXPECT_TRUE(log.contains("ALTER ROLE \"" + papel + "\" PASSWORD 'SCRAM-SHA-256$"));
        EXPECT_FALSE(log.contains(senha));
        EXPECT_FALSE(log.contains(outraSenha));
        banco.reset();
        Login adm = superusuario();
        EXPECT_EQ(adm.executar("DROP ROLE " + papel), "");
    }
}
