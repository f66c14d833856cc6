#pragma once
// Sequences on SQLite. A key handed out is never handed out again, also when the transaction
// that took it rolls back: the counters live in a companion file ("<database>-sequencias") that
// each call updates in a transaction of its own, apart from the caller's. After a power cut the
// keys of committed transactions stay guarded by their floor in the database itself.
#include <QString>

struct sqlite3;

namespace pesagem::db {

// Registers nextval(name) on the connection.
void registrarSequencias(sqlite3* conexao);

// The companion file of a database file.
QString arquivoSequencias(const QString& arquivoBanco);

}  // namespace pesagem::db
