#pragma once
// The plant schema: created and upgraded by the program itself, one transaction per run, with
// its version recorded in the database.
#include <QString>
#include <QStringList>
#include <limits>

namespace pesagem::db {

class TDatabase;

int versaoEsquemaPrograma();
int versaoEsquemaBanco(TDatabase& db);  // 0 when the schema was never created
// Creates or upgrades the schema up to ateVersao (by default the program's), replaces the stored
// routines and grants the session role. Throws when the database holds a newer schema than this
// program knows. Returns warnings about the role's log-in (the server lets it in without its
// password, or refuses it).
QStringList criarOuAtualizarEsquema(TDatabase& db, const QString& papel,
                                    const QString& senhaPapel,
                                    int ateVersao = std::numeric_limits<int>::max());
// The handshake table telum_session of this session alone (a temporary table, which no other
// session sees and which ends with the session); the host creates it before writing its rows.
void criarTabelaSessao(TDatabase& db);
// What the operator is told when the database at url holds no plant schema (versao 0) or another
// version than this program's, naming it and what to do; empty when it holds this program's.
QString problemaVersaoEsquema(const QString& url, int versao);
// The station works only on the schema version it was built for: throws with that message when
// the connection's database holds another one (or none).
void exigirVersaoEsquema(TDatabase& db);
// The statements of one version for the connection's backend (exposed for tests).
QStringList instrucoesVersao(TDatabase& db, int versao);

}  // namespace pesagem::db
