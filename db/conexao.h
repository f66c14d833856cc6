#pragma once
// The connection component: an alias, a list of NAME=value parameters, an after-connect step, and
// either a connection it opened by itself or one adopted from the host (shared, never closed here).
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QThread;

#include "configuracao.h"
#include "url.h"

namespace pesagem::db {

class Backend;
class TQuery;

// What a connection tells about itself: that it was lost, and that it is back.
class SinaisConexao : public QObject {
    Q_OBJECT
signals:
    void perdida(const QString& motivo);
    void restabelecida();
};

class TDatabase {
public:
    explicit TDatabase(QString alias = {});
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    QString DatabaseName;  // the alias queries name, e.g. "Data_Base"
    QStringList Params;    // NAME=value lines
    std::function<void(TDatabase&)> AfterConnect;
    // A station session logs in as the session role with its password where the database has
    // roles (PostgreSQL); the database owner's own connection (init-db) logs in as the URL says.
    bool entrarComoPapel = true;

    bool Connected() const { return conectado_; }
    bool adotado() const { return adotado_; }
    // Opens by itself with Params (SERVER NAME is the database URL) and runs AfterConnect.
    void Open();
    void Close();
    // Adopts the host's open connection; no log-in, no AfterConnect. Throws if it is not open.
    // Lifts a refusal.
    void adotar(const QSqlDatabase& handle);
    // From now until the next adotar, Open refuses with this message: a component that must run
    // on the host's session never falls back to one of its own.
    void recusarAbertura(const QString& motivo) { recusa_ = motivo; }
    const QString& recusa() const { return recusa_; }

    // The open connection; opens by itself first when not connected.
    QSqlDatabase& conexao();
    const Backend& backend();
    QString parametro(const QString& nome) const;  // the first line NAME=..., empty when none

    // The installation settings used when it opens by itself (tests may set their own).
    Configuracao configuracao = Configuracao::carregar();

    // The thread that created the component: a Qt connection serves only the thread it belongs to.
    QThread* threadDono() const { return thread_; }

    // Counts openings and adoptions: a statement prepared on an earlier one is prepared again.
    int geracao() const { return geracao_; }
    // The text of a failed call on this connection, never empty; once a failure has closed the
    // connection, the failures that follow name it.
    QString textoErro(const QSqlError& erro);
    // A lost connection: noticed when a statement fails and the backend finds the connection
    // itself gone. From then on every use fails at once with ConexaoPerdida until reconectar().
    bool perdida() const { return perdida_; }
    // The loss is another process holding the database locked: the connection itself is fine,
    // and it is back once the lock is gone.
    bool ocupado() const { return ocupado_; }
    // The loss is a full disk: the connection is fine, and it is back once there is room.
    bool semEspaco() const { return semEspaco_; }
    const QString& motivoPerda() const { return motivoPerda_; }
    // After a failed statement (its error text and code): throws ConexaoPerdida when the
    // connection itself is gone.
    void verificarFalha(const QString& erro, const QString& codigo = {});
    // Opens again with the same parameters and runs the same set-up as at the start; an adopted
    // connection is the host's, reopened for it too. Then AoReconectar, whose failure keeps the
    // connection refused. True when the connection is back; never throws.
    // recusa: the message of AoReconectar when the database answered but was refused.
    bool reconectar(QString* recusa = nullptr);
    std::function<void(TDatabase&)> AoReconectar;
    SinaisConexao& sinais() { return sinais_; }
    // Each exchange with the server (a statement prepared, run or freed, a transaction's begin,
    // commit or savepoint), with the query's name or else its text, and its time: what the
    // benchmarks count.
    enum class Envio { Prepara, Executa, Libera, Transacao };
    std::function<void(Envio, const QString& oQue, qint64 ns)> aoEnviar;
    void registrarEnvio(Envio tipo, const QString& oQue, qint64 ns) const {
        if (aoEnviar) aoEnviar(tipo, oQue, ns);
    }
    // Statements prepared on this connection, by their text: a query object made for one call
    // (a lookup, a sequence, a lock) finds the statement the previous one prepared, instead of
    // preparing and freeing it again (two round trips on a server). Dropped with the connection.
    std::shared_ptr<QSqlQuery> preparada(const QString& sql);
    void guardarPreparada(const QString& sql, const std::shared_ptr<QSqlQuery>& q);
    void descartarPreparada(const QString& sql);

    // The database as texts name it (host:port/database or the file), never a password; the
    // server the connection reached when the URL names several.
    QString destino() const;
    // The address of the parameters (SERVER NAME, else the configured one); throws Erro when it
    // cannot be read.
    UrlBanco urlBanco() const;
    // The URL's servers reached over the network, in its order; empty for a file or a socket.
    QList<ServidorBanco> servidoresRede() const;
    // The last opening failed because no server took writes (a standby not promoted yet).
    bool semPrimario() const { return semPrimario_; }

private:
    friend class TQuery;
    void marcarPerdida(const QString& motivo);
    void descartarPreparadas();
    void reabrir();

    QThread* thread_;
    QString recusa_;
    QString ultimaFalha_;  // since it last opened: names what closed it
    SinaisConexao sinais_;
    QMutex mutexConsultas_;  // a worker's query may name the alias of another thread's connection
    QSet<TQuery*> consultas_;
    QHash<QString, std::shared_ptr<QSqlQuery>> preparadas_;
    bool perdida_ = false;
    bool ocupado_ = false;
    bool semEspaco_ = false;
    bool semPrimario_ = false;
    QString motivoPerda_;
    int geracao_ = 0;
    QSqlDatabase db_;
    const void* nativo_ = nullptr;  // the driver's connection this one opened or adopted
    QString nomeQt_;
    bool conectado_ = false;
    bool adotado_ = false;
    const Backend* backend_ = nullptr;
};

// The text of a failed statement or connection call, never empty: a statement with no error of its
// own (its connection is closed) gets the connection's.
QString textoErro(const QSqlError& erro, const QSqlDatabase& conexao);
// Runs one statement that returns nothing (a session setting, a schema change); throws
// ErroBancoDados with the database's own message.
void executarNaConexao(QSqlDatabase& conexao, const QString& sql);

// The alias registry of the process, as the database engine's default session keeps it. Worker
// threads register connections of their own: an alias resolves to the calling thread's connection
// first, so that two workers may each have one under the same alias.
class Sessao {
public:
    static Sessao& padrao();
    void registrar(TDatabase* db);
    void remover(TDatabase* db);
    TDatabase& database(const QString& alias);  // throws when the alias is unknown

private:
    QMutex mutex_;
    QList<TDatabase*> bancos_;
};

// The plant's files hold its data and, on SQLite, all that a role would guard: the program makes
// the folder 0750 and the files 0640, whatever the process's umask. What exists is left alone.
// Both throw pesagem::Erro naming what could not be created.
void criarPastaPlanta(const QString& pasta);      // with the missing folders above it
void criarArquivoPlanta(const QString& arquivo);  // an empty file, when there is none

}  // namespace pesagem::db
