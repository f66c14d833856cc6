#pragma once
// A secret that the plant database keeps for a peer that needs it in the clear (the password of
// the traceability API) never travels in statement text: a server that logs its statements would
// write it to its log.
#include <QString>
#include <QVariant>

namespace pesagem::db {

class TDatabase;

// Sets coluna of the rows of tabela whose colunaChave equals chave to segredo.
void gravarSegredo(TDatabase& db, const QString& tabela, const QString& colunaChave,
                   const QVariant& chave, const QString& coluna, const QString& segredo);

}  // namespace pesagem::db
