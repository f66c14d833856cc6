#pragma once
// The database the station is run on must be a plant database of this program's schema: run
// refuses anything else with one message that names it and says what to do, and creates nothing.
namespace pesagem::db {
class TDatabase;
struct UrlBanco;
}  // namespace pesagem::db

namespace pesagem::programa {

// Opens banco (its Params point at url) without creating anything, checks the schema's version,
// then runs the session set-up. Throws pesagem::Erro with the message for the operator.
void abrirBancoDaPlanta(db::TDatabase& banco, const db::UrlBanco& url);

}  // namespace pesagem::programa
