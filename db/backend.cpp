/*
 * Picks the backend object for an open connection or a URL, and holds what the backends share:
 * turning bound dates into text and refusing an empty role password.
 */
#include "backend.h"

#include <QDate>
#include <QDateTime>

#include "erros.h"

// Q_INIT_RESOURCE declares a function where it expands, so it must stay outside the namespace or
// the link fails.
static void iniciarRecursos() { Q_INIT_RESOURCE(db); }

namespace pesagem::db {

void inicializarRecursosDb() {
    static const bool feito = (iniciarRecursos(), true);
    (void)feito;
}

const Backend& backendSQLite();
const Backend& backendPostgreSQL();

QVariant Backend::paraBanco(const QVariant& valor) {
    switch (valor.metaType().id()) {
        case QMetaType::QDate:
            // A null variant stays null but typed as text; 5 March 2024 becomes 2024-03-05.
            return valor.isNull() ? QVariant(QMetaType::fromType<QString>())
                                  : QVariant(valor.toDate().toString("yyyy-MM-dd"));
        case QMetaType::QDateTime:
            // Milliseconds are dropped: 14:05:09.870 is bound as 14:05:09.
            return valor.isNull() ? QVariant(QMetaType::fromType<QString>())
                                  : QVariant(valor.toDateTime().toString("yyyy-MM-dd HH:mm:ss"));
        default:
            return valor;
    }
}

void Backend::exigirSenhaPapel(const QString& papel, const QString& senha) const {
    if (usaPapel() && senha.isEmpty())
        throw Erro("Senha do papel " + papel +
                   " não configurada (session/role_password ou PESAGEM_ROLE_PASSWORD)");
}

const Backend& backendDe(const QSqlDatabase& db) {
    if (db.driverName() == QLatin1String("QSQLITE")) return backendSQLite();
    if (db.driverName() == QLatin1String("QPSQL")) return backendPostgreSQL();
    throw Erro("Banco de dados não suportado: driver " + db.driverName());
}

const Backend& backendDe(const UrlBanco& url) {
    // Any kind other than SQLite falls to PostgreSQL, so a new Tipo needs its own case here.
    return url.tipo == UrlBanco::Tipo::SQLite ? backendSQLite() : backendPostgreSQL();
}

}  // namespace pesagem::db
