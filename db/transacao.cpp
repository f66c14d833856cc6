#include "transacao.h"

#include <QSqlError>
#include <QSqlQuery>

#include "backend.h"
#include "erros.h"

namespace pesagem::db {

Transacao::Transacao(TDatabase& db) : db_(db) {
    db_.backend().iniciarTransacao(db_.conexao());
    aberta_ = true;
}

Transacao::~Transacao() {
    if (aberta_ && db_.Connected()) db_.conexao().rollback();
}

void Transacao::commit() {
    QSqlDatabase& c = db_.conexao();
    if (!c.commit()) {
        const QString erro = db_.textoErro(c.lastError());
        c.rollback();
        aberta_ = false;
        throw ErroBancoDados(erro);
    }
    aberta_ = false;
}

namespace {
// Savepoint statements cannot be prepared on PostgreSQL: they run as plain text.
void executarDireto(TDatabase& db, const QString& sql) {
    QSqlQuery q(db.conexao());
    if (!q.exec(sql)) throw ErroBancoDados(db.textoErro(q.lastError()));
}
}  // namespace

PontoSalvamento::PontoSalvamento(TDatabase& db, QString nome) : db_(db), nome_(std::move(nome)) {
    executarDireto(db_, "SAVEPOINT " + nome_);
}

void PontoSalvamento::desfazer() { executarDireto(db_, "ROLLBACK TO SAVEPOINT " + nome_); }

void PontoSalvamento::liberar() { executarDireto(db_, "RELEASE SAVEPOINT " + nome_); }

}  // namespace pesagem::db
