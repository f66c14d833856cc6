#pragma once
// One class per database kind. Everything that differs between SQLite and PostgreSQL lives here;
// the rest of the station writes its SQL once and never asks which database it runs on.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "url.h"

namespace pesagem::db {

enum class TipoColuna { Id, Int, Num, Peso, Flag, Texto, Clob, Data, DataHora };
// What a result column holds, as Oracle would say it: NUMBER, DATE, character text, or other.
enum class ClasseColuna { Numero, DataHora, Texto, Outra };

class Backend {
public:
    virtual ~Backend() = default;
    virtual QString nome() const = 0;
    virtual QString driverQt() const = 0;

    // Points a new Qt connection at the database; the password is never logged.
    virtual void configurar(QSqlDatabase& db, const UrlBanco& url, const QString& senha) const = 0;
    // The server an open connection reached (host:port), where the URL may name several; empty
    // when the connection tells nothing more than its URL.
    virtual QString servidorConectado(const QSqlDatabase& db) const {
        (void)db;
        return {};
    }
    // After a failed open: servers answered but none takes writes, as while a standby waits to be
    // promoted. A passing state worth asking about again soon.
    virtual bool semPrimario(const QString& erro) const {
        (void)erro;
        return false;
    }
    // After a failed open: what the driver's text means for the plant, in its words (a server
    // certificate refused, no server taking writes); empty when the text says enough.
    virtual QString explicarFalhaConexao(const UrlBanco& url, const QString& erro) const {
        (void)url, (void)erro;
        return {};
    }
    // Runs on every connection this process opens itself, right after it opens.
    virtual void prepararConexao(QSqlDatabase& db) const = 0;
    // After a statement failed with the given error code (empty when not known): false when the
    // connection itself is gone, not just the statement.
    virtual bool conexaoViva(QSqlDatabase& db, const QString& codigoErro) const = 0;
    // After a statement failed: another process holds the database locked. A passing state, like a
    // lost connection, that ends once livre() says so.
    virtual bool ocupado(const QString& erro, const QString& codigoErro) const {
        (void)erro, (void)codigoErro;
        return false;
    }
    // Whether a writing transaction could start now, asked without waiting.
    virtual bool livre(QSqlDatabase& db) const {
        (void)db;
        return true;
    }
    // After a statement failed: the disk holding the database is full. Passing as a lock is: it
    // ends once comEspaco() finds room for a recording (true where the disk cannot be seen from
    // here, so that the next recording tries).
    virtual bool semEspaco(const QString& erro, const QString& codigoErro) const {
        (void)erro, (void)codigoErro;
        return false;
    }
    virtual bool comEspaco(QSqlDatabase& db) const {
        (void)db;
        return true;
    }
    // Runs on a connection adopted from a host: only what the station's SQL cannot run without.
    virtual void adotarConexao(QSqlDatabase& db) const = 0;
    // The log-in of a session the station opens: where the database has the session role, the
    // session logs in as the role with its password (the server checks it).
    virtual void credenciaisDoPapel(UrlBanco& url, QString& senha, const QString& papel,
                                    const QString& senhaPapel) const = 0;
    // First step of the session set-up: the session has the role's rights (it logged in as it).
    virtual void habilitarPapel(QSqlDatabase& db, const QString& papel,
                                const QString& senha) const = 0;

    // Starts a transaction that will write.
    virtual void iniciarTransacao(QSqlDatabase& db) const = 0;
    // Appended to a SELECT whose rows must stay as read until the transaction ends.
    virtual QString bloqueioLinhas() const = 0;
    // The same, passing over rows another transaction holds (none of them read) instead of
    // waiting for it; where writers take turns on the whole file it is the plain lock.
    virtual QString bloqueioLinhasLivres() const = 0;

    // Schema building blocks.
    virtual QString nomeTabela(const QString& qualificado) const = 0;
    virtual QString tipo(TipoColuna tipo, int tamanho) const = 0;
    virtual QStringList criarSequencia(const QString& qualificado) const = 0;
    // Makes an existing text column compare, sort and change case byte by byte, as new ones do.
    virtual QStringList colacaoBinaria(const QString& tabela, const QString& coluna, TipoColuna t,
                                       int tamanho) const = 0;
    virtual QStringList preparacaoEsquema() const = 0;  // schemas, sequence table...
    virtual QStringList rotinas() const = 0;            // stored routines, replaced on upgrade
    // Creates the role, gives it its password and the rights every query needs, inside the
    // schema's transaction; nobody else gets its rights. Then, after the commit, what the server
    // makes of the role's log-in, as warnings.
    virtual void concederPapel(QSqlDatabase& db, const QString& papel,
                               const QString& senha) const = 0;
    virtual QStringList verificarPapel(QSqlDatabase& db, const QString& papel,
                                       const QString& senha) const = 0;
    virtual bool usaPapel() const = 0;  // sessions enable a role with a password
    // Fails with a clear message when sessions need the role's password and none is set.
    void exigirSenhaPapel(const QString& papel, const QString& senha) const;
    virtual bool tabelaExiste(QSqlDatabase& db, const QString& qualificado) const = 0;
    // Creates the database itself when the server allows it (PostgreSQL); SQLite creates the file.
    virtual void garantirBanco(const UrlBanco& url, const QString& senha) const = 0;
    // False when the database is known not to exist, without creating it (a server says so only
    // when connecting).
    virtual bool existe(const UrlBanco& url) const = 0;

    // The class of a result column from the type the driver reports and one non-null value of it
    // (a database that keeps dates as text tells them by their value).
    virtual ClasseColuna classeColuna(QMetaType tipo, const QVariant& amostra) const = 0;

    // A result column's name as the plant's layouts read it: the old database gave unquoted names
    // in capitals, so a database that folds them to lower case presents them in capitals again;
    // a name quoted in mixed case stays as written.
    virtual QString nomeResultado(const QString& nome) const { return nome; }

    // Values bound to statements: dates and date-times travel as ISO-8601 text on both backends.
    static QVariant paraBanco(const QVariant& valor);
};

// The schema description and routines are resources of this library.
void inicializarRecursosDb();

const Backend& backendDe(const QSqlDatabase& db);
const Backend& backendDe(const UrlBanco& url);

}  // namespace pesagem::db
