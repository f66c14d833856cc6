#pragma once
// The station's role on PostgreSQL: a LOGIN role whose password is the role password, checked
// by the server when a session logs in. The secret never travels in SQL text: the password is
// set as a SCRAM verifier computed here, and a session proves it only through the login.
#include <QSqlDatabase>
#include <QString>

typedef struct pg_conn PGconn;

namespace pesagem::db {

// libpq's own connection under a QtSql PostgreSQL connection; null for another driver.
PGconn* handlePq(const QSqlDatabase& db);

QString identificadorPostgres(const QString& nome);  // quoted, in the server's lower case

// Sets the role's password from a verifier computed on this side of the connection.
void definirSenhaPapel(QSqlDatabase& db, const QString& papel, const QString& senha);

enum class EntradaPapel { ComSenha, SemSenha, Recusada };
// Logs in as the role on the server and database of db, on a connection of its own: whether
// the server took the password (SemSenha: it let the role in without asking for one).
EntradaPapel entrarComoPapel(const QSqlDatabase& db, const QString& papel, const QString& senha,
                             QString* erro = nullptr);

}  // namespace pesagem::db
