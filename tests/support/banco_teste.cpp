/*
 * Gives a test its own database and removes it afterwards: a file in a temporary folder for
 * SQLite, a uniquely named database on the server for PostgreSQL. The PostgreSQL helpers share one
 * pattern, a short-lived administrative connection under a random name that issues CREATE or DROP
 * DATABASE and is then taken out of Qt's registry. The constructors leave the finished address in
 * url_, from which configuracao, apontar and executarComoDono work. nomeBanco_ is filled for
 * PostgreSQL alone and tells the destructor what to drop.
 */
#include "banco_teste.h"

#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <atomic>

#include "backend.h"
#include "erros.h"
#include "esquema.h"
#include "url.h"

namespace pesagem::teste {

namespace {

// Unset and empty are treated alike: both throw, so no test carries on against a default server.
QString urlServidor() {
    const QString url = qEnvironmentVariable("PESAGEM_TEST_PG_URL");
    if (url.isEmpty())
        throw Erro(
            "PESAGEM_TEST_PG_URL não definido: os testes rodam pelo comando de testes do "
            "README, que inicia o servidor PostgreSQL");
    return url;
}

// Appends the SQL to the driver's text, so the exception shows which of several administrative
// statements failed.
void executar(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw ErroBancoDados(q.lastError().text() + "\n" + sql);
}

// The process id keeps apart test programs sharing a server and the counter keeps apart databases
// within one process: process 4321 gets t_4321_1, then t_4321_2. The result is a plain lower-case
// identifier, so it can stand unquoted in SQL.
QString nomeNovoBanco() {
    static std::atomic<int> contador{0};
    return QString("t_%1_%2").arg(getpid()).arg(++contador);
}

// Creates the schema once per server in a template database, then copies it for every test.
QString criarBancoPostgres(bool comEsquema) {
    const QString nome = nomeNovoBanco();
    db::UrlBanco url = db::UrlBanco::ler(urlServidor());
    const QString conexao = "teste-admin-" + QUuid::createUuid().toString();
    // One template per schema version, so that a server kept between builds never hands out an
    // older schema.
    const QString nomeModelo = QString("pesagem_modelo_v%1").arg(db::versaoEsquemaPrograma());
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase("QPSQL", conexao);
        db::backendDe(url).configurar(adm, url, {});
        if (!adm.open())
            throw ErroBancoDados("Servidor PostgreSQL dos testes: " + adm.lastError().text());
        // Makes test processes take turns: the second waits here and then finds the template ready
        // instead of building it too. The lock is held until the copy is done, because PostgreSQL
        // refuses to copy a template while another session is connected to it.
        executar(adm, "SELECT pg_advisory_lock(724201)");
        QSqlQuery existe(adm);
        existe.exec("SELECT 1 FROM pg_database WHERE datname = '" + nomeModelo + "'");
        if (!existe.next()) {
            // Built under another name and renamed when whole: a failed build leaves no template.
            const QString emCriacao = nomeModelo + "_em_criacao";
            // Clears what an interrupted build left; FORCE ends sessions still attached, which
            // would otherwise block the drop.
            executar(adm, "DROP DATABASE IF EXISTS " + emCriacao + " WITH (FORCE)");
            executar(adm, "CREATE DATABASE " + emCriacao);
            {
                // PostgreSQL does not rename a database that has open sessions, so this connection
                // is confined to a block that ends before the rename.
                db::TDatabase modelo("modelo");
                db::UrlBanco u = url;
                u.banco = emCriacao;
                modelo.configuracao = db::Configuracao::carregar();
                modelo.Params = {"SERVER NAME=" + u.texto()};
                modelo.entrarComoPapel = false;
                modelo.Open();
                db::criarOuAtualizarEsquema(modelo, modelo.configuracao.papel,
                                            modelo.configuracao.senhaPapel);
            }
            executar(adm, "ALTER DATABASE " + emCriacao + " RENAME TO " + nomeModelo);
        }
        // Without the TEMPLATE clause the server copies its own default, template1. The schema
        // template is built even when comEsquema is false.
        executar(adm,
                 "CREATE DATABASE " + nome + (comEsquema ? " TEMPLATE " + nomeModelo : QString()));
        executar(adm, "SELECT pg_advisory_unlock(724201)");
        adm.close();
    }
    // Must come after the block: Qt requires that no QSqlDatabase or QSqlQuery using the
    // connection is alive when it is removed.
    QSqlDatabase::removeDatabase(conexao);
    url.banco = nome;
    return url.texto();
}

// Copies template0 because PostgreSQL accepts locale settings that differ from the template's for
// that one alone. The prepared schema template can therefore not be used, and the result has no
// tables.
QString criarBancoPostgresIcu(const QString& localeIcu) {
    const QString nome = nomeNovoBanco();
    db::UrlBanco url = db::UrlBanco::ler(urlServidor());
    const QString conexao = "teste-admin-" + QUuid::createUuid().toString();
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase("QPSQL", conexao);
        db::backendDe(url).configurar(adm, url, {});
        if (!adm.open())
            throw ErroBancoDados("Servidor PostgreSQL dos testes: " + adm.lastError().text());
        executar(adm, "CREATE DATABASE " + nome +
                          " TEMPLATE template0 LOCALE 'C.UTF-8' LOCALE_PROVIDER icu ICU_LOCALE '" +
                          localeIcu + "'");
        adm.close();
    }
    QSqlDatabase::removeDatabase(conexao);
    url.banco = nome;
    return url.texto();
}

// Runs from the destructor, so a failed connection or drop is passed over without an exception.
void apagarBancoPostgres(const QString& nome) {
    db::UrlBanco url = db::UrlBanco::ler(urlServidor());
    const QString conexao = "teste-admin-" + QUuid::createUuid().toString();
    {
        QSqlDatabase adm = QSqlDatabase::addDatabase("QPSQL", conexao);
        db::backendDe(url).configurar(adm, url, {});
        if (adm.open()) {
            QSqlQuery q(adm);
            q.exec("DROP DATABASE IF EXISTS " + nome + " WITH (FORCE)");
        }
    }
    QSqlDatabase::removeDatabase(conexao);
}

}  // namespace

// On SQLite with criarEsquema false nothing is opened; the object just holds the path.
BancoTeste::BancoTeste(TipoBanco tipo, bool criarEsquema) : tipo_(tipo) {
    if (tipo == TipoBanco::SQLite) {
        url_ = "sqlite:" + pasta_.filePath("planta.db");
        if (criarEsquema) {
            db::TDatabase d("criar");
            // Needs url_ already set. It also fills d.configuracao, whose role values the schema
            // call below reads.
            apontar(d);
            d.entrarComoPapel = false;
            d.Open();
            db::criarOuAtualizarEsquema(d, d.configuracao.papel, d.configuracao.senhaPapel);
        }
    } else {
        url_ = criarBancoPostgres(criarEsquema);
        nomeBanco_ = db::UrlBanco::ler(url_).banco;
    }
}

// SQLite ignores the locale. Pass a QString, since a bare string literal converts to bool first
// and would pick the other constructor.
BancoTeste::BancoTeste(TipoBanco tipo, const QString& localeIcu) : tipo_(tipo) {
    if (tipo == TipoBanco::SQLite) {
        url_ = "sqlite:" + pasta_.filePath("planta.db");
    } else {
        url_ = criarBancoPostgresIcu(localeIcu);
        nomeBanco_ = db::UrlBanco::ler(url_).banco;
    }
}

// Empty for SQLite, whose file disappears with the temporary folder pasta_.
BancoTeste::~BancoTeste() {
    if (!nomeBanco_.isEmpty()) apagarBancoPostgres(nomeBanco_);
}

db::Configuracao BancoTeste::configuracao() const {
    db::Configuracao c = db::Configuracao::carregar();
    c.urlBanco = url_;
    return c;
}

// Drops an earlier SERVER NAME entry in whatever case it was written and puts the new one first;
// the other parameters keep their order.
void BancoTeste::apontar(db::TDatabase& conexao) const {
    conexao.configuracao = configuracao();
    QStringList params;
    for (const QString& p : conexao.Params)
        if (!p.startsWith("SERVER NAME=", Qt::CaseInsensitive)) params << p;
    params.prepend("SERVER NAME=" + url_);
    conexao.Params = params;
}

void BancoTeste::executarComoDono(const QString& sql) const {
    const db::UrlBanco url = db::UrlBanco::ler(url_);
    const QString nome = "teste-dono-" + QUuid::createUuid().toString();
    {
        QSqlDatabase dono = QSqlDatabase::addDatabase(db::backendDe(url).driverQt(), nome);
        db::backendDe(url).configurar(dono, url, {});
        if (!dono.open()) throw ErroBancoDados(dono.lastError().text());
        // The search path belongs to the session, so it is set again for each call; it lets sql
        // name tables without their schema.
        if (url.tipo == db::UrlBanco::Tipo::PostgreSQL)
            executar(
                dono,
                "SET search_path TO telum, telum_pec, telum_pcp, telum_ven, telum_mat, telum_fis");
        executar(dono, sql);
    }
    QSqlDatabase::removeDatabase(nome);
}

std::string nomeTipo(const ::testing::TestParamInfo<TipoBanco>& info) {
    return info.param == TipoBanco::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace pesagem::teste
