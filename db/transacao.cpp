#include "transacao.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include "backend.h"
#include "erros.h"

namespace pesagem::db {

Transacao::Transacao(TDatabase& db) : db_(db) {
    QElapsedTimer relogio;
    relogio.start();
    try {
        db_.backend().iniciarTransacao(db_.conexao());
        db_.registrarEnvio(TDatabase::Envio::Transacao, QStringLiteral("BEGIN"),
                           relogio.nsecsElapsed());
    } catch (const ErroBancoDados& e) {
        db_.verificarFalha(e.mensagem());
        throw;
    }
    aberta_ = true;
}

Transacao::~Transacao() {
    // A lost connection has no transaction left to roll back: the server ended it.
    if (aberta_ && db_.Connected() && !db_.perdida()) db_.conexao().rollback();
}

void Transacao::commit() {
    QSqlDatabase& c = db_.conexao();
    QElapsedTimer relogio;
    relogio.start();
    const bool ok = c.commit();
    db_.registrarEnvio(TDatabase::Envio::Transacao, QStringLiteral("COMMIT"),
                       relogio.nsecsElapsed());
    if (!ok) {
        const QSqlError e = c.lastError();
        const QString erro = db_.textoErro(e);
        aberta_ = false;
        // Lost while committing, the outcome is unknown here: the caller finds it out once the
        // connection is back. Otherwise the transaction is rolled back.
        db_.verificarFalha(erro, e.nativeErrorCode());
        c.rollback();
        throw ErroBancoDados(erro);
    }
    aberta_ = false;
}

namespace {
// Savepoint statements cannot be prepared on PostgreSQL: they run as plain text.
void executarDireto(TDatabase& db, const QString& sql) {
    QSqlQuery q(db.conexao());
    QElapsedTimer relogio;
    relogio.start();
    const bool ok = q.exec(sql);
    db.registrarEnvio(TDatabase::Envio::Transacao, sql.section(' ', 0, -2), relogio.nsecsElapsed());
    if (!ok) {
        const QSqlError e = q.lastError();
        const QString erro = db.textoErro(e);
        db.verificarFalha(erro, e.nativeErrorCode());
        throw ErroBancoDados(erro);
    }
}
}  // namespace

PontoSalvamento::PontoSalvamento(TDatabase& db, QString nome) : db_(db), nome_(std::move(nome)) {
    executarDireto(db_, "SAVEPOINT " + nome_);
}

void PontoSalvamento::desfazer() { executarDireto(db_, "ROLLBACK TO SAVEPOINT " + nome_); }

void PontoSalvamento::liberar() { executarDireto(db_, "RELEASE SAVEPOINT " + nome_); }

}  // namespace pesagem::db
