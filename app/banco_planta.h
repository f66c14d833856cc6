#pragma once
// The database the station is run on must be a plant database of this program's schema: run
// refuses anything else with one message that names it and says what to do, and creates nothing.
#include <QString>

namespace pesagem::db {
class TDatabase;
struct UrlBanco;
}  // namespace pesagem::db

namespace pesagem::programa {

// Opens banco (its Params point at url) without creating anything, checks the schema's version,
// then runs the session set-up. Throws pesagem::Erro with the message for the operator.
void abrirBancoDaPlanta(db::TDatabase& banco, const db::UrlBanco& url);

// Why the plant could not be opened, in the terms the engineer can act on: the file's owner and
// permissions, a lock held by another process, a server that does not answer. Empty when the
// error says no more than that.
QString causaFalhaPlanta(const db::UrlBanco& url, const QString& erro);

}  // namespace pesagem::programa
