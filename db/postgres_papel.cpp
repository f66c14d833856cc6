/*
 * Sets a PostgreSQL role's password and tests one by logging in as the role. Both paths go through
 * the libpq handle under a QtSql connection, one to compute the verifier, the other to ask whether
 * the login used a password. Both lower the role's name, so the role altered is the one that logs
 * in.
 */
#include "postgres_papel.h"

#include <libpq-fe.h>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "erros.h"

namespace pesagem::db {

PGconn* handlePq(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    // The driver names the type by its struct: "pg_conn*".
    if (!v.isValid() ||
        (qstrcmp(v.typeName(), "pg_conn*") != 0 && qstrcmp(v.typeName(), "PGconn*") != 0))
        return nullptr;
    // The variant holds the pointer itself, so constData() is the address of a PGconn*. The
    // connection stays the driver's: callers must not finish it.
    return *static_cast<PGconn* const*>(v.constData());
}

QString identificadorPostgres(const QString& nome) {
    QString t = nome.toLower();
    // An inner quote is doubled so that it cannot end the identifier: Bal"1 becomes "bal""1".
    t.replace('"', "\"\"");
    return '"' + t + '"';
}

void definirSenhaPapel(QSqlDatabase& db, const QString& papel, const QString& senha) {
    PGconn* pq = handlePq(db);
    if (!pq) throw Erro("Conexão PostgreSQL sem handle nativo");
    const QByteArray usuario = papel.toLower().toUtf8(), segredo = senha.toUtf8();
    char* v = PQencryptPasswordConn(pq, segredo.constData(), usuario.constData(), "scram-sha-256");
    if (!v)
        throw ErroBancoDados("Não foi possível preparar a senha do papel " + papel + ": " +
                             QString::fromUtf8(PQerrorMessage(pq)).trimmed());
    // A SCRAM verifier has no quote or backslash, so it fits the literal below unescaped.
    const QString verificador = QString::fromLatin1(v);
    PQfreemem(v);
    QSqlQuery q(db);
    if (!q.exec("ALTER ROLE " + identificadorPostgres(papel) + " PASSWORD '" + verificador + "'"))
        throw ErroBancoDados("Não foi possível definir a senha do papel " + papel + ": " +
                             q.lastError().databaseText());
}

EntradaPapel entrarComoPapel(const QSqlDatabase& db, const QString& papel, const QString& senha,
                             QString* erro) {
    const QString nome = "pesagem-papel-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    EntradaPapel r = EntradaPapel::Recusada;
    {
        // The inner block destroys t before removeDatabase(), which would otherwise find the
        // connection still in use.
        QSqlDatabase t = QSqlDatabase::cloneDatabase(db, nome);
        t.setUserName(papel.toLower());
        t.setPassword(senha);
        if (t.open()) {
            PGconn* pq = handlePq(t);
            r = pq && PQconnectionUsedPassword(pq) ? EntradaPapel::ComSenha
                                                   : EntradaPapel::SemSenha;
            t.close();
        } else if (erro) {
            *erro = t.lastError().databaseText().trimmed();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

}  // namespace pesagem::db
