// PostgreSQL: the plant-wide server. Real schemas, sequences, functions and a session role.
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "backend.h"
#include "erros.h"

namespace pesagem::db {

namespace {

// pg_catalog last: Oracle's TO_CHAR and RPAD in telum take the place of PostgreSQL's own.
const char* const kSearchPath =
    "telum, telum_pec, telum_pcp, telum_ven, telum_mat, telum_fis, public, pg_catalog";
const char* const kEsquemas[] = {"telum",     "telum_pec", "telum_pcp",
                                 "telum_ven", "telum_mat", "telum_fis"};

void executar(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) throw ErroBancoDados(q.lastError().text());
}

QString literal(const QString& texto) {
    QString t = texto;
    t.replace('\'', "''");
    return '\'' + t + '\'';
}

QString identificador(const QString& nome) {
    QString t = nome;
    t.replace('"', "\"\"");
    return '"' + t.toLower() + '"';
}

class PostgreSQLBackend final : public Backend {
public:
    QString nome() const override { return "PostgreSQL"; }
    QString driverQt() const override { return "QPSQL"; }

    void configurar(QSqlDatabase& db, const UrlBanco& url, const QString& senha) const override {
        db.setHostName(url.host);
        db.setPort(url.porta);
        db.setDatabaseName(url.banco);
        db.setUserName(url.usuario);
        db.setPassword(senha);
        db.setConnectOptions(
            "connect_timeout=10;application_name=pesagem-abate;options='-c "
            "client_min_messages=warning'");
    }

    void prepararConexao(QSqlDatabase& db) const override {
        executar(db, QString("SET search_path TO ") + kSearchPath);
    }

    void adotarConexao(QSqlDatabase&) const override {}

    void iniciarTransacao(QSqlDatabase& db) const override {
        if (!db.transaction()) throw ErroBancoDados(db.lastError().text());
    }
    QString bloqueioLinhas() const override { return QStringLiteral(" FOR UPDATE"); }

    void habilitarPapel(QSqlDatabase& db, const QString& papel,
                        const QString& senha) const override {
        exigirSenhaPapel(papel, senha);
        QSqlQuery q(db);
        q.prepare("SELECT telum.habilitar_papel(CAST(:papel AS text), CAST(:senha AS text))");
        q.bindValue(":papel", papel);
        q.bindValue(":senha", senha);
        if (!q.exec()) throw ErroBancoDados(q.lastError().text());
        executar(db, "SET ROLE " + identificador(papel));
    }

    QString nomeTabela(const QString& qualificado) const override { return qualificado; }

    QString tipo(TipoColuna t, int tamanho) const override {
        switch (t) {
            case TipoColuna::Id: return "bigint";
            case TipoColuna::Int: return "integer";
            case TipoColuna::Num: return "numeric";
            case TipoColuna::Peso: return "numeric(12,3)";
            case TipoColuna::Flag: return "smallint";
            // Text compares, sorts and changes case byte by byte, as on SQLite, whatever the
            // database's own collation: the station's SQL means the same on both.
            case TipoColuna::Texto:
                return QString("varchar(%1) COLLATE \"C\"").arg(tamanho > 0 ? tamanho : 4000);
            case TipoColuna::Clob: return "text COLLATE \"C\"";
            case TipoColuna::Data: return "date";
            case TipoColuna::DataHora: return "timestamp(0)";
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

    QStringList concederPapel(const QString& papel, const QString& senha) const override {
        const QString r = identificador(papel);
        const QString sal = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QStringList l;
        l << "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = " +
                 literal(papel.toLower()) + ") THEN CREATE ROLE " + r + " NOLOGIN; END IF; END $$";
        l << "DO $$ BEGIN EXECUTE 'GRANT " + QString(r).replace('\'', "''") +
                 " TO ' || quote_ident(session_user); EXCEPTION WHEN others THEN NULL; END $$";
        l << "DELETE FROM telum.papel_sessao WHERE upper(papel) = upper(" + literal(papel) + ")";
        l << "INSERT INTO telum.papel_sessao (papel, sal, hash_senha) VALUES (" + literal(papel) +
                 ", " + literal(sal) + ", encode(sha256(convert_to(" + literal(sal) + " || " +
                 literal(senha) + ", 'UTF8')), 'hex'))";
        l << "REVOKE ALL ON telum.papel_sessao FROM PUBLIC";
        for (const char* e : kEsquemas) {
            const QString s(e);
            l << "GRANT USAGE ON SCHEMA " + s + " TO " + r;
            l << "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + s + " TO " + r;
            l << "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA " + s + " TO " + r;
            l << "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA " + s + " TO " + r;
        }
        l << "REVOKE ALL ON telum.papel_sessao FROM " + r;
        return l;
    }

    bool usaPapel() const override { return true; }

    bool tabelaExiste(QSqlDatabase& db, const QString& qualificado) const override {
        QSqlQuery q(db);
        q.prepare("SELECT to_regclass(CAST(:t AS text)) IS NOT NULL");
        q.bindValue(":t", qualificado);
        if (!q.exec() || !q.next()) throw ErroBancoDados(q.lastError().text());
        return q.value(0).toBool();
    }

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
                    if (!c.exec("CREATE DATABASE " + identificador(url.banco)))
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
