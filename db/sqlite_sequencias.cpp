#include "sqlite_sequencias.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <optional>

namespace pesagem::db {

namespace {

// The counters of one connection: the companion file's own connection, opened at first use, and
// for a database without a file (in memory) the values this connection has handed out.
struct Contadores {
    sqlite3* companheiro = nullptr;
    QHash<QString, sqlite3_int64> entregues;
    ~Contadores() {
        if (companheiro) sqlite3_close_v2(companheiro);
    }
};

void apagarContadores(void* p) { delete static_cast<Contadores*>(p); }

struct Instrucao {
    sqlite3_stmt* st = nullptr;
    ~Instrucao() { sqlite3_finalize(st); }
};

// The sequence's row in the database itself: it says the sequence exists, and its value is
// a floor that survives the loss of the companion file for every committed key.
bool lerPiso(sqlite3* db, const QByteArray& nome, std::optional<sqlite3_int64>& piso) {
    Instrucao i;
    if (sqlite3_prepare_v2(db, "SELECT valor FROM telum_sequencia WHERE nome = ?", -1, &i.st,
                           nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(i.st, 1, nome.constData(), nome.size(), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(i.st);
    if (rc == SQLITE_ROW) piso = sqlite3_column_int64(i.st, 0);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool gravarPiso(sqlite3* db, const QByteArray& nome, sqlite3_int64 valor) {
    Instrucao i;
    if (sqlite3_prepare_v2(db,
                           "UPDATE telum_sequencia SET valor = ?2 WHERE nome = ?1 AND valor < ?2",
                           -1, &i.st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(i.st, 1, nome.constData(), nome.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int64(i.st, 2, valor);
    return sqlite3_step(i.st) == SQLITE_DONE;
}

// The companion file takes the database file's permissions: it holds the plant's keys.
void criarComPermissoesDoBanco(const char* arquivoBanco, const QByteArray& caminho) {
    struct stat banco {};
    if (stat(arquivoBanco, &banco) != 0) return;
    const int fd =
        ::open(caminho.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, banco.st_mode & 0666);
    if (fd < 0) return;  // it exists already (or cannot be made: opening it reports why)
    fchmod(fd, banco.st_mode & 0666);
    ::close(fd);
}

sqlite3* abrirCompanheiro(Contadores& c, const char* arquivoBanco, QString& erro) {
    if (c.companheiro) return c.companheiro;
    const QByteArray caminho =
        QFile::encodeName(arquivoSequencias(QFile::decodeName(arquivoBanco)));
    criarComPermissoesDoBanco(arquivoBanco, caminho);
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(caminho.constData(), &h,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(h, 10000);
        // Write-ahead, synced at checkpoints rather than at every advance: a crash of the
        // program loses nothing, and a power cut may lose the last advances, whose keys only
        // transactions that never committed had taken; the committed ones the plant's file
        // keeps as the floor, synced with the transaction that used them.
        if (sqlite3_exec(h,
                         "PRAGMA journal_mode=WAL;"
                         "PRAGMA synchronous=NORMAL;"
                         "CREATE TABLE IF NOT EXISTS sequencia (nome TEXT PRIMARY KEY, "
                         "valor INTEGER NOT NULL)",
                         nullptr, nullptr, nullptr) == SQLITE_OK) {
            c.companheiro = h;
            return h;
        }
    }
    erro = QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
    sqlite3_close_v2(h);
    return nullptr;
}

// One statement in the companion's own transaction, committed before the caller goes on.
bool avancar(sqlite3* companheiro, const QByteArray& nome, sqlite3_int64 piso,
             sqlite3_int64& valor) {
    Instrucao i;
    if (sqlite3_prepare_v2(companheiro,
                           "INSERT INTO sequencia (nome, valor) VALUES (?1, ?2 + 1) "
                           "ON CONFLICT (nome) DO UPDATE SET valor = max(valor, ?2) + 1 "
                           "RETURNING valor",
                           -1, &i.st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(i.st, 1, nome.constData(), nome.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int64(i.st, 2, piso);
    if (sqlite3_step(i.st) != SQLITE_ROW) return false;
    valor = sqlite3_column_int64(i.st, 0);
    return sqlite3_step(i.st) == SQLITE_DONE;
}

void erro(sqlite3_context* ctx, const QString& texto) {
    const QByteArray m = texto.toUtf8();
    sqlite3_result_error(ctx, m.constData(), m.size());
}

// A failure of one of the files keeps its code: a full disk or a lock is told from a statement's
// own error by it.
void erro(sqlite3_context* ctx, sqlite3* origem) {
    erro(ctx, QString::fromUtf8(sqlite3_errmsg(origem)));
    const int codigo = sqlite3_errcode(origem);
    if (codigo != SQLITE_OK) sqlite3_result_error_code(ctx, codigo);
}

void fnNextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto& c = *static_cast<Contadores*>(sqlite3_user_data(ctx));
    sqlite3* db = sqlite3_context_db_handle(ctx);
    const auto* arg = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    QString texto = QString::fromUtf8(arg ? arg : "").trimmed().toLower();
    texto = texto.mid(texto.lastIndexOf('.') + 1);
    const QByteArray nome = texto.toUtf8();

    std::optional<sqlite3_int64> piso;
    if (!lerPiso(db, nome, piso)) return erro(ctx, db);
    if (!piso) return erro(ctx, "sequence \"" + texto + "\" does not exist");

    sqlite3_int64 valor = 0;
    const char* arquivo = sqlite3_db_filename(db, "main");
    if (!arquivo || !*arquivo) {
        // A database in memory lives and dies with this one connection.
        valor = std::max(*piso, c.entregues.value(texto)) + 1;
        c.entregues.insert(texto, valor);
    } else {
        QString falha;
        sqlite3* companheiro = abrirCompanheiro(c, arquivo, falha);
        if (!companheiro)
            return erro(ctx, "sequências em " + arquivoSequencias(QFile::decodeName(arquivo)) +
                                 ": " + falha);
        if (!avancar(companheiro, nome, *piso, valor)) return erro(ctx, companheiro);
    }
    if (!gravarPiso(db, nome, valor)) return erro(ctx, db);
    sqlite3_result_int64(ctx, valor);
}

}  // namespace

QString arquivoSequencias(const QString& arquivoBanco) { return arquivoBanco + "-sequencias"; }

void registrarSequencias(sqlite3* conexao) {
    sqlite3_create_function_v2(conexao, "nextval", 1, SQLITE_UTF8, new Contadores, fnNextval,
                               nullptr, nullptr, apagarContadores);
}

}  // namespace pesagem::db
