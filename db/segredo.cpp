/*
 * Writes a secret into one column of the rows a key selects. On PostgreSQL the value is escaped
 * into a COPY line, loaded into a temporary table and moved by an UPDATE that names only that
 * table; a connection without a libpq handle gets a bound parameter instead. The table exists only
 * in its own session, so COPY, UPDATE and DROP must share one connection.
 */
#include "segredo.h"

#include <libpq-fe.h>

#include <QSqlDriver>
#include <QSqlQuery>

#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "postgres_papel.h"

namespace pesagem::db {

namespace {

// One value as a line of COPY's text format.
QByteArray linhaCopy(const QString& valor) {
    // Works on UTF-8 bytes: those of a multibyte character are all 0x80 or above, so none matches
    // a case. With its backslash doubled, a secret of \N goes out as \\N and is not read as NULL.
    QByteArray l;
    for (const char c : valor.toUtf8()) {
        switch (c) {
            case '\\':
                l += "\\\\";
                break;
            case '\n':
                l += "\\n";
                break;
            case '\r':
                l += "\\r";
                break;
            case '\t':
                l += "\\t";
                break;
            default:
                l += c;
        }
    }
    return l + '\n';
}

// PostgreSQL logs statements with their parameters, never the data of a COPY: the secret goes
// into a temporary table that way, and from there into its row.
void executarPq(PGconn* pq, const char* sql) {
    PGresult* r = PQexec(pq, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok)
        throw ErroBancoDados("Não foi possível gravar o segredo: " +
                             QString::fromUtf8(PQerrorMessage(pq)).trimmed());
}

void copiarParaTemporaria(PGconn* pq, const QString& segredo) {
    executarPq(pq, "CREATE TEMPORARY TABLE IF NOT EXISTS pesagem_segredo (valor text)");
    // A row left by a call that stopped before its DROP would give the subquery in gravarSegredo
    // two rows, an error.
    executarPq(pq, "DELETE FROM pesagem_segredo");
    PGresult* r = PQexec(pq, "COPY pesagem_segredo (valor) FROM STDIN");
    const bool copiando = PQresultStatus(r) == PGRES_COPY_IN;
    PQclear(r);
    bool ok = copiando;
    if (copiando) {
        const QByteArray linha = linhaCopy(segredo);
        ok = PQputCopyData(pq, linha.constData(), int(linha.size())) == 1;
        // Sent even after a failed put: the message makes the server abort the COPY.
        ok = PQputCopyEnd(pq, ok ? nullptr : "interrompida") == 1 && ok;
        // libpq takes no new command until PQgetResult returns null, so the loop drains every
        // result, even after a failure.
        while (PGresult* fim = PQgetResult(pq)) {
            ok = ok && PQresultStatus(fim) == PGRES_COMMAND_OK;
            PQclear(fim);
        }
    }
    if (!ok)
        throw ErroBancoDados("Não foi possível gravar o segredo: " +
                             QString::fromUtf8(PQerrorMessage(pq)).trimmed());
}

}  // namespace

void gravarSegredo(TDatabase& db, const QString& tabela, const QString& colunaChave,
                   const QVariant& chave, const QString& coluna, const QString& segredo) {
    if (PGconn* pq = handlePq(db.conexao())) {
        copiarParaTemporaria(pq, segredo);
        TQuery q(db, {},
                 "UPDATE " + tabela + " SET " + coluna +
                     " = (SELECT valor FROM pesagem_segredo) WHERE " + colunaChave + " = :chave");
        q.setParam("chave", chave);
        q.ExecSQL();
        executarPq(pq, "DROP TABLE pesagem_segredo");
        return;
    }
    // A database file logs no statements.
    TQuery q(
        db, {},
        "UPDATE " + tabela + " SET " + coluna + " = :segredo WHERE " + colunaChave + " = :chave");
    q.setParam("segredo", segredo);
    q.setParam("chave", chave);
    q.ExecSQL();
}

}  // namespace pesagem::db
