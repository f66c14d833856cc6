#pragma once
// One transaction on the shared connection: what the plant's anonymous blocks ending in a commit
// become. Rolled back when left without commit (an exception on the way).
#include "conexao.h"

namespace pesagem::db {

class Transacao {
public:
    explicit Transacao(TDatabase& db);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;
    void commit();

private:
    TDatabase& db_;
    bool aberta_ = false;
};

// A point inside a transaction to go back to: a statement that fails there undoes only what
// came after it (on PostgreSQL a failed statement would otherwise doom the whole transaction).
class PontoSalvamento {
public:
    PontoSalvamento(TDatabase& db, QString nome);
    void desfazer();
    void liberar();

private:
    TDatabase& db_;
    QString nome_;
};

}  // namespace pesagem::db
