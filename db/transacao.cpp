#include "transacao.h"

#include <QSqlError>

#include "erros.h"

namespace pesagem::db {

Transacao::Transacao(TDatabase& db) : db_(db) {
    QSqlDatabase& c = db_.conexao();
    if (!c.transaction()) throw ErroBancoDados(c.lastError().text());
    aberta_ = true;
}

Transacao::~Transacao() {
    if (aberta_ && db_.Connected()) db_.conexao().rollback();
}

void Transacao::commit() {
    QSqlDatabase& c = db_.conexao();
    if (!c.commit()) {
        const QString erro = c.lastError().text();
        c.rollback();
        aberta_ = false;
        throw ErroBancoDados(erro);
    }
    aberta_ = false;
}

}  // namespace pesagem::db
