// PostgreSQL: the plant-wide server. Real schemas, sequences, functions and a session role.
#include <libintl.h>
#include <libpq-fe.h>

#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "backend.h"
#include "conexao.h"
#include "erros.h"
#include "postgres_papel.h"

namespace pesagem::db {

namespace {

// pg_catalog last: Oracle's TO_CHAR and RPAD in telum take the place of PostgreSQL's own.
const char* const kSearchPath =
    "telum, telum_pec, telum_pcp, telum_ven, telum_mat, telum_fis, public, pg_catalog";
const char* const kEsquemas[] = {"telum",     "telum_pec", "telum_pcp",
                                 "telum_ven", "telum_mat", "telum_fis"};

bool temConexaoLibpq(const QSqlDatabase& db) {
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    // Qt names the type after libpq's struct behind the typedef.
    return v.isValid() &&
           (qstrcmp(v.typeName(), "PGconn*") == 0 || qstrcmp(v.typeName(), "pg_conn*") == 0);
}

PGconn* conexaoLibpq(const QSqlDatabase& db) {
    if (!temConexaoLibpq(db)) return nullptr;
    const QVariant v = db.driver()->handle();
    return *static_cast<PGconn* const*>(v.constData());
}

// Whether the error holds one of libpq's messages, in English or as the process's locale
// translates it (libpq's catalogue): a format's fixed pieces, in order.
bool dizLibpq(const QString& erro, const char* mensagem) {
    static const QRegularExpression campo("%[sd]");
    for (const QString& formato :
         {QString::fromUtf8(mensagem), QString::fromUtf8(dgettext("libpq5-15", mensagem))}) {
        qsizetype de = 0;
        bool achou = true;
        for (const QString& pedaco : formato.split(campo, Qt::SkipEmptyParts)) {
            de = erro.indexOf(pedaco, de);
            if (de < 0) {
                achou = false;
                break;
            }
            de += pedaco.size();
        }
        if (achou) return true;
    }
    return false;
}

// libpq's options: the ports of the servers, what keeps a cut network from holding the screen
// (probes on an idle connection, a limit on data left unacknowledged), and the URL's own (TLS,
// which server to take). A session of several servers goes to the one that takes writes unless
// the URL says otherwise: every station session writes.
// The statements name their tables in the order they are best joined (the rows they start from,
// then lookups by key): planning the lists' dozen lookups in every order cost tens of
// milliseconds whenever the server took new statistics. Each prepared statement is planned once,
// for any value: the server would otherwise plan the lists anew for each of a session's first
// five runs, which made a station's first recordings two to three times slower than the rest,
// before it settled on that same plan.
QString opcoesConexao(const UrlBanco& url) {
    QStringList o = {"port=" + url.portas(),
                     "connect_timeout=10",
                     "application_name=pesagem-abate",
                     "options='-c client_min_messages=warning -c join_collapse_limit=1 -c plan_cache_mode=force_generic_plan'",
                     "keepalives_idle=5",
                     "keepalives_interval=2",
                     "keepalives_count=3",
                     "tcp_user_timeout=10000"};
    if (url.servidores.size() > 1 && url.opcao("target_session_attrs").isEmpty())
        o << "target_session_attrs=read-write";
    for (const auto& [nome, valor] : url.opcoes) {
        QString v = valor;
        v.replace('\\', "\\\\");
        o << nome + "='" + v + "'";
    }
    return o.join(';');
}

QString literal(const QString& texto) {
    QString t = texto;
    t.replace('\'', "''");
    return '\'' + t + '\'';
}

class PostgreSQLBackend final : public Backend {
public:
    QString nome() const override { return "PostgreSQL"; }
    QString driverQt() const override { return "QPSQL"; }

    void configurar(QSqlDatabase& db, const UrlBanco& url, const QString& senha) const override {
        db.setHostName(url.hosts());
        db.setPort(-1);  // each host's port goes in the options, in the hosts' order
        db.setDatabaseName(url.banco);
        db.setUserName(url.usuario);
        db.setPassword(senha);
        db.setConnectOptions(opcoesConexao(url));
    }

    QString servidorConectado(const QSqlDatabase& db) const override {
        PGconn* c = conexaoLibpq(db);
        if (!c || !PQhost(c)) return {};
        return ServidorBanco{QString::fromUtf8(PQhost(c)), QString::fromUtf8(PQport(c)).toInt()}
            .texto();
    }

    // The servers answered, and none of them takes writes: a standby not promoted yet.
    bool semPrimario(const QString& erro) const override {
        return dizLibpq(erro, "session is read-only") ||
               dizLibpq(erro, "server is in hot standby mode");
    }

    QString explicarFalhaConexao(const UrlBanco& url, const QString& erro) const override {
        const QString ca = url.opcao("sslrootcert");
        if (dizLibpq(erro, "server certificate for \"%s\" does not match host name \"%s\"") ||
            dizLibpq(erro,
                     "server certificate for \"%s\" (and %d other name) does not match host "
                     "name \"%s\"") ||
            dizLibpq(erro,
                     "server certificate for \"%s\" (and %d other names) does not match host "
                     "name \"%s\""))
            return "O certificado do servidor não é deste nome; a conexão foi recusada para que "
                   "a senha não vá a outro servidor (o endereço do banco precisa nomear o "
                   "servidor como o seu certificado o nomeia).";
        if (erro.contains("certificate verify failed"))
            return "O certificado do servidor não foi emitido pela autoridade configurada (" +
                   (ca.isEmpty() ? QStringLiteral("database/ca_file") : ca) +
                   "); a conexão foi recusada para que a senha não vá a outro servidor.";
        if (dizLibpq(erro, "root certificate file \"%s\" does not exist") ||
            dizLibpq(erro, "could not read root certificate file \"%s\": %s"))
            return QStringLiteral(
                "O arquivo da autoridade certificadora (database/ca_file) não "
                "pôde ser lido.");
        if (semPrimario(erro))
            return "Nenhum dos servidores " + url.hosts() +
                   " aceita gravações agora (o reserva ainda não foi promovido).";
        return {};
    }

    void prepararConexao(QSqlDatabase& db) const override {
        executarNaConexao(db, QString("SET search_path TO ") + kSearchPath);
    }

    void adotarConexao(QSqlDatabase&) const override {}

    // The server ended the session (a restart, pg_terminate_backend: 57P01 to 57P03), the
    // connection failed (class 08), or libpq found it broken, also once it reads what is left.
    bool conexaoViva(QSqlDatabase& db, const QString& codigoErro) const override {
        if (codigoErro.startsWith("08") || codigoErro == "57P01" || codigoErro == "57P02" ||
            codigoErro == "57P03")
            return false;
        if (!temConexaoLibpq(db)) return db.isOpen();
        PGconn* c = conexaoLibpq(db);
        if (!c || PQstatus(c) != CONNECTION_OK) return false;
        return PQconsumeInput(c) == 1 && PQstatus(c) == CONNECTION_OK;
    }

    // disk_full (53100), or the server's own words where the code did not come through.
    bool semEspaco(const QString& erro, const QString& codigoErro) const override {
        return codigoErro == "53100" || erro.contains("No space left on device");
    }

    void iniciarTransacao(QSqlDatabase& db) const override {
        if (!db.transaction()) throw ErroBancoDados(textoErro(db.lastError(), db));
    }
    QString bloqueioLinhas() const override { return QStringLiteral(" FOR UPDATE"); }
    QString bloqueioLinhasLivres() const override {
        return QStringLiteral(" FOR UPDATE SKIP LOCKED");
    }

    void credenciaisDoPapel(UrlBanco& url, QString& senha, const QString& papel,
                            const QString& senhaPapel) const override {
        exigirSenhaPapel(papel, senhaPapel);
        url.usuario = papel.toLower();
        senha = senhaPapel;
    }

    // The role's rights come with its log-in and the password the server checked: a session
    // that logged in as someone else is not the station's session.
    void habilitarPapel(QSqlDatabase& db, const QString& papel, const QString&) const override {
        QSqlQuery q(db);
        if (!q.exec("SELECT session_user") || !q.next())
            throw ErroBancoDados(textoErro(q.lastError(), db));
        if (q.value(0).toString() != papel.toLower())
            throw Erro("A sessão entrou no banco como " + q.value(0).toString() +
                       ", não como o papel " + papel);
    }

    QString nomeTabela(const QString& qualificado) const override { return qualificado; }

    QString tipo(TipoColuna t, int tamanho) const override {
        switch (t) {
            case TipoColuna::Id:
                return "bigint";
            case TipoColuna::Int:
                return "integer";
            case TipoColuna::Num:
                return "numeric";
            case TipoColuna::Peso:
                return "numeric(12,3)";
            case TipoColuna::Flag:
                return "smallint";
            // Text compares, sorts and changes case byte by byte, as on SQLite, whatever the
            // database's own collation: the station's SQL means the same on both.
            case TipoColuna::Texto:
                return QString("varchar(%1) COLLATE \"C\"").arg(tamanho > 0 ? tamanho : 4000);
            case TipoColuna::Clob:
                return "text COLLATE \"C\"";
            case TipoColuna::Data:
                return "date";
            case TipoColuna::DataHora:
                return "timestamp(0)";
        }
        return "text";
    }

    QStringList criarSequencia(const QString& qualificado) const override {
        return {"CREATE SEQUENCE IF NOT EXISTS " + qualificado};
    }

    QStringList colacaoBinaria(const QString& tabela, const QString& coluna, TipoColuna t,
                               int tamanho) const override {
        return {"ALTER TABLE " + tabela + " ALTER COLUMN " + coluna + " TYPE " + tipo(t, tamanho)};
    }

    QStringList preparacaoEsquema() const override {
        QStringList l;
        for (const char* e : kEsquemas) l << QString("CREATE SCHEMA IF NOT EXISTS ") + e;
        l << QString("SET search_path TO ") + kSearchPath;
        return l;
    }

    QStringList rotinas() const override {
        inicializarRecursosDb();
        QFile f(":/pesagem/db/rotinas_postgresql.sql");
        if (!f.open(QIODevice::ReadOnly)) throw Erro("Rotinas do PostgreSQL ausentes do programa");
        QStringList l;
        for (const QString& s : QString::fromUtf8(f.readAll()).split("--;;"))
            if (!s.trimmed().isEmpty()) l << s.trimmed();
        return l;
    }

    // Unquoted names come back folded to lower case.
    QString nomeResultado(const QString& nome) const override {
        return nome == nome.toLower() ? nome.toUpper() : nome;
    }

    ClasseColuna classeColuna(QMetaType tipo, const QVariant&) const override {
        switch (tipo.id()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
                return ClasseColuna::Numero;
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                return ClasseColuna::DataHora;
            case QMetaType::QString:
                return ClasseColuna::Texto;
            default:
                return ClasseColuna::Outra;
        }
    }

    void concederPapel(QSqlDatabase& db, const QString& papel,
                       const QString& senha) const override {
        const QString r = identificadorPostgres(papel), nome = literal(papel.toLower());
        executarNaConexao(db, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = " +
                                  nome + ") THEN CREATE ROLE " + r +
                                  " LOGIN; ELSIF NOT (SELECT rolcanlogin FROM "
                                  "pg_roles WHERE rolname = " +
                                  nome + ") THEN ALTER ROLE " + r + " LOGIN; END IF; END $$");
        // No other login holds the role's rights: they would need no password.
        executarNaConexao(
            db,
            "DO $$ DECLARE m name; BEGIN FOR m IN SELECT u.rolname FROM pg_auth_members a "
            "JOIN pg_roles u ON u.oid = a.member JOIN pg_roles p ON p.oid = a.roleid "
            "WHERE p.rolname = " +
                nome + " LOOP EXECUTE format('REVOKE %I FROM %I', " + nome +
                ", m); END LOOP; END $$");
        // A role that already logs in with the secret keeps its verifier: the role is shared by
        // every database of the server, and its row is not rewritten for nothing.
        if (entrarComoPapel(db, papel, senha) != EntradaPapel::ComSenha)
            definirSenhaPapel(db, papel, senha);
        executarNaConexao(
            db,
            "DO $$ BEGIN EXECUTE format('GRANT CONNECT, TEMPORARY ON DATABASE %I TO %I', "
            "current_database(), " +
                nome + "); END $$");
        for (const char* e : kEsquemas) {
            const QString s(e);
            executarNaConexao(db, "REVOKE ALL ON SCHEMA " + s + " FROM PUBLIC");
            executarNaConexao(db, "REVOKE ALL ON ALL TABLES IN SCHEMA " + s + " FROM PUBLIC");
            executarNaConexao(db, "GRANT USAGE ON SCHEMA " + s + " TO " + r);
            executarNaConexao(db, "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " +
                                      s + " TO " + r);
            executarNaConexao(
                db, "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA " + s + " TO " + r);
            executarNaConexao(db, "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA " + s + " TO " + r);
        }
    }

    QStringList verificarPapel(QSqlDatabase& db, const QString& papel,
                               const QString& senha) const override {
        QString erro;
        switch (entrarComoPapel(db, papel, senha, &erro)) {
            case EntradaPapel::ComSenha:
                return {};
            case EntradaPapel::SemSenha:
                return {"o servidor deixa o papel " + papel.toLower() +
                        " entrar sem senha: exija scram-sha-256 para ele em pg_hba.conf, senão "
                        "a senha do papel não protege as tabelas da planta"};
            case EntradaPapel::Recusada:
                break;
        }
        return {"o papel " + papel.toLower() +
                " não entra no banco com a senha configurada: " + erro};
    }

    bool usaPapel() const override { return true; }

    bool tabelaExiste(QSqlDatabase& db, const QString& qualificado) const override {
        QSqlQuery q(db);
        q.prepare("SELECT to_regclass(CAST(:t AS text)) IS NOT NULL");
        q.bindValue(":t", qualificado);
        if (!q.exec() || !q.next()) throw ErroBancoDados(q.lastError().text());
        return q.value(0).toBool();
    }

    bool existe(const UrlBanco&) const override { return true; }

    void garantirBanco(const UrlBanco& url, const QString& senha) const override {
        const QString nomeConexao = "pesagem-criar-" + QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nomeConexao);
            UrlBanco manutencao = url;
            manutencao.banco = "postgres";
            configurar(db, manutencao, senha);
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare("SELECT 1 FROM pg_database WHERE datname = CAST(:n AS text)");
                q.bindValue(":n", url.banco);
                if (q.exec() && !q.next()) {
                    QSqlQuery c(db);
                    if (!c.exec("CREATE DATABASE " + identificadorPostgres(url.banco)))
                        throw ErroBancoDados("Não foi possível criar o banco " + url.banco + ": " +
                                             c.lastError().text());
                }
            }
            // Without the maintenance database the open of the database itself reports the error.
            db.close();
        }
        QSqlDatabase::removeDatabase(nomeConexao);
    }
};

}  // namespace

const Backend& backendPostgreSQL() {
    static const PostgreSQLBackend b;
    return b;
}

}  // namespace pesagem::db
