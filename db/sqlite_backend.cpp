// SQLite: the embedded default. One file; schemas are dropped from table names; the stored
// routines are C functions registered on each connection; sequences are in sqlite_sequencias.
#include <sqlite3.h>
#include <sys/statvfs.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include "backend.h"
#include "conexao.h"
#include "erros.h"
#include "sqlite_sequencias.h"
#include "texto_oracle.h"

namespace pesagem::db {

namespace {

sqlite3* handleDe(QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// Session state of one connection: the company set by set_empresa.
struct EstadoSessao {
    bool definida = false;
    double empresa = 0;
};

void resultadoTexto(sqlite3_context* ctx, const QString& texto) {
    const QByteArray b = texto.toUtf8();
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void falhar(sqlite3_context* ctx, sqlite3* db) {
    sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
}

// Runs one statement on the connection from inside a function; binds the arguments in order.
// Returns the first column of the first row (NULL when none) through ctx, or reports the error.
bool executarAninhado(sqlite3_context* ctx, const char* sql, int argc, sqlite3_value** argv,
                      bool devolverResultado) {
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        falhar(ctx, db);
        return false;
    }
    for (int i = 0; i < argc; ++i) sqlite3_bind_value(st, i + 1, argv[i]);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && devolverResultado) {
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        falhar(ctx, db);
        sqlite3_finalize(st);
        return false;
    } else if (devolverResultado) {
        sqlite3_result_null(ctx);
    }
    while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    sqlite3_finalize(st);
    if (!devolverResultado) sqlite3_result_null(ctx);
    return true;
}

QString textoArg(sqlite3_value* v) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t) : QString();
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultadoTexto(ctx, QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
}

void fnNada(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }

void fnSetEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* e = static_cast<EstadoSessao*>(sqlite3_user_data(ctx));
    e->definida = sqlite3_value_type(argv[0]) != SQLITE_NULL;
    e->empresa = sqlite3_value_double(argv[0]);
    sqlite3_result_null(ctx);
}

void fnGetEmpresa(sqlite3_context* ctx, int, sqlite3_value**) {
    auto* e = static_cast<EstadoSessao*>(sqlite3_user_data(ctx));
    if (e->definida)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(e->empresa));
    else
        sqlite3_result_null(ctx);
}

void fnMensagemErro(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const char* sql =
        "SELECT COALESCE((SELECT mensagem FROM mensagem_erro WHERE instr(?1, padrao) > 0 "
        "ORDER BY id_mensagem_erro LIMIT 1), ?1)";
    executarAninhado(ctx, sql, argc, argv, true);
}

void fnQuantidadeAnimaisLote(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    executarAninhado(ctx,
                     "SELECT COALESCE(SUM(quantidade), 0) FROM lote_abate_curral "
                     "WHERE id_lote_abate = ?",
                     argc, argv, true);
}

void fnSetarDataUtilizacao(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    executarAninhado(ctx,
                     "UPDATE layout_exp SET data_utilizacao = date('now', 'localtime') "
                     "WHERE id_layout_exp = ?",
                     argc, argv, false);
}

void fnGravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    executarAninhado(ctx,
                     "INSERT INTO inconsistencia_contabilizacao (id_inconsistencia, "
                     "codigo_empresa, data, chave, especie, documento, descricao_erro) "
                     "SELECT id_inconsistencia, codigo_empresa, data, chave, especie, "
                     "documento, descricao_erro FROM inconsistencia_contabil_pendente "
                     "WHERE id_inconsistencia NOT IN (SELECT id_inconsistencia FROM "
                     "inconsistencia_contabilizacao)",
                     0, nullptr, false);
}

void fnZeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    executarAninhado(ctx, "DELETE FROM inconsistencia_contabil_pendente", 0, nullptr, false);
}

void fnInserirLogEcotrace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    executarAninhado(ctx,
                     "INSERT INTO integracao_log (id_integracao_log, id_integracao_recurso, "
                     "datahora, identificador, chave, situacao, json_envio, json_retorno, "
                     "mensagem_retorno, data_registro) VALUES (nextval('sq_integracao_log'), "
                     "?, ?, ?, ?, ?, ?, ?, ?, sysdate())",
                     argc, argv, false);
}

void fnHoraTexto(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QString t = textoArg(argv[0]);
    resultadoTexto(ctx, t.mid(11, 8));
}

void fnMarcador(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, 1); }

void resultadoOpcional(sqlite3_context* ctx, const std::optional<QString>& texto) {
    if (texto)
        resultadoTexto(ctx, *texto);
    else
        sqlite3_result_null(ctx);
}

// Oracle's TO_CHAR: numbers (stored as numbers, or as text that reads as one) with a number
// model, dates (kept as ISO text) with a date model.
void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QString formato = textoArg(argv[1]);
    const QString nls = argc > 2 ? textoArg(argv[2]) : QString();
    try {
        switch (sqlite3_value_type(argv[0])) {
            case SQLITE_INTEGER:
                return resultadoOpcional(
                    ctx, toCharNumero(QString::number(sqlite3_value_int64(argv[0])), formato, nls));
            case SQLITE_FLOAT:
                return resultadoOpcional(
                    ctx, toCharNumero(decimalDe(sqlite3_value_double(argv[0])), formato, nls));
            default: {
                const QString t = textoArg(argv[0]);
                if (const auto data = lerDataTexto(t))
                    return resultadoOpcional(ctx, toCharData(*data, formato));
                bool ok = false;
                const double v = t.trimmed().toDouble(&ok);
                if (!ok) throw Erro("ORA-01722: invalid number");
                return resultadoOpcional(ctx, toCharNumero(decimalDe(v), formato, nls));
            }
        }
    } catch (const Erro& e) {
        const QByteArray m = e.mensagem().toUtf8();
        sqlite3_result_error(ctx, m.constData(), m.size());
    }
}

void fnRpad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultadoOpcional(ctx, rpad(textoArg(argv[0]), sqlite3_value_int64(argv[1]),
                                argc > 2 ? textoArg(argv[2]) : QStringLiteral(" ")));
}

void fnNvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void apagarEstado(void* p) { delete static_cast<EstadoSessao*>(p); }

void registrar(sqlite3* h) {
    struct Funcao {
        const char* nome;
        int argc;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        bool deterministica;
    };
    static const Funcao funcoes[] = {
        {"sysdate", 0, fnSysdate, false},
        {"set_nls_parameters", 0, fnNada, false},
        {"mensagem_erro", 1, fnMensagemErro, false},
        {"quantidade_animais_lote", 1, fnQuantidadeAnimaisLote, false},
        {"setar_data_utilizacao", 1, fnSetarDataUtilizacao, false},
        {"grava_inconsistencia", 0, fnGravaInconsistencia, false},
        {"zera_inconsistencia", 0, fnZeraInconsistencia, false},
        {"inserir_log_ecotrace", 8, fnInserirLogEcotrace, false},
        {"hora_texto", 1, fnHoraTexto, true},
        {"pesagem_registrado", 0, fnMarcador, true},
        {"to_char", 2, fnToChar, true},
        {"to_char", 3, fnToChar, true},
        {"rpad", 2, fnRpad, true},
        {"rpad", 3, fnRpad, true},
        {"nvl", 2, fnNvl, true},
    };
    for (const auto& f : funcoes)
        sqlite3_create_function_v2(h, f.nome, f.argc,
                                   SQLITE_UTF8 | (f.deterministica ? SQLITE_DETERMINISTIC : 0),
                                   nullptr, f.fn, nullptr, nullptr, nullptr);
    registrarSequencias(h);
    // The session company is per connection: its state lives with the connection and dies with it.
    auto* estado = new EstadoSessao;
    sqlite3_create_function_v2(h, "set_empresa", 1, SQLITE_UTF8, estado, fnSetEmpresa, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(h, "get_empresa", 0, SQLITE_UTF8, estado, fnGetEmpresa, nullptr,
                               nullptr, apagarEstado);
}

bool jaRegistrado(sqlite3* h) {
    sqlite3_stmt* st = nullptr;
    const bool ok =
        sqlite3_prepare_v2(h, "SELECT pesagem_registrado()", -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    return ok;
}

class SQLiteBackend final : public Backend {
    // Two stations on one file queue for a few milliseconds; a lock held longer is another
    // process's, and the screen does not wait it out.
    static constexpr int kEsperaOcupadoMs = 2000;

public:
    QString nome() const override { return "SQLite"; }
    QString driverQt() const override { return "QSQLITE"; }

    void configurar(QSqlDatabase& db, const UrlBanco& url, const QString&) const override {
        // Made here rather than by SQLite, so that it has the plant's permissions; its -wal and
        // -shm files take the database file's.
        const QFileInfo arquivo(url.caminho);
        if (!arquivo.exists() && arquivo.dir().exists()) criarArquivoPlanta(url.caminho);
        db.setDatabaseName(url.caminho);
        db.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(kEsperaOcupadoMs));
    }

    void prepararConexao(QSqlDatabase& db) const override {
        adotarConexao(db);
        executarNaConexao(db, "PRAGMA journal_mode=WAL");
        executarNaConexao(db, "PRAGMA synchronous=FULL");
    }

    // A file has no connection to lose.
    bool conexaoViva(QSqlDatabase&, const QString&) const override { return true; }

    // SQLITE_BUSY and SQLITE_LOCKED: another process writes, or holds the file locked.
    bool ocupado(const QString& erro, const QString& codigo) const override {
        return codigo == "5" || codigo == "6" ||
               erro.contains("database is locked", Qt::CaseInsensitive) ||
               erro.contains("database table is locked", Qt::CaseInsensitive);
    }

    bool livre(QSqlDatabase& db) const override {
        sqlite3* h = handleDe(db);
        if (!h) return false;
        sqlite3_busy_timeout(h, 0);
        QSqlQuery q(db);
        const bool livre = q.exec("BEGIN IMMEDIATE");
        if (livre) q.exec("ROLLBACK");
        sqlite3_busy_timeout(h, kEsperaOcupadoMs);
        return livre;
    }

    // SQLITE_FULL: the file (or its journal, or the sequences' file) could not grow.
    bool semEspaco(const QString& erro, const QString& codigo) const override {
        return codigo == "13" || erro.contains("database or disk is full", Qt::CaseInsensitive);
    }

    // Room for a recording and its journal on the disk of the database and its companion files,
    // with a margin for the pages a checkpoint moves.
    bool comEspaco(QSqlDatabase& db) const override {
        static constexpr qint64 kEspacoMinimo = 1 << 20;
        const QByteArray pasta = QFile::encodeName(QFileInfo(db.databaseName()).absolutePath());
        struct statvfs fs {};
        if (statvfs(pasta.constData(), &fs) != 0) return true;  // unknown: the next write tells
        return qint64(fs.f_bavail) * qint64(fs.f_frsize) >= kEspacoMinimo;
    }

    void adotarConexao(QSqlDatabase& db) const override {
        sqlite3* h = handleDe(db);
        if (!h) throw Erro("Conexão SQLite sem handle nativo");
        if (!jaRegistrado(h)) registrar(h);
        // LIKE tells capitals from small letters, as on the other databases.
        executarNaConexao(db, "PRAGMA case_sensitive_like = ON");
    }

    // The write lock is taken at the start: two stations on one file then queue on the busy
    // time-out, where two deferred transactions that both read first would fail to upgrade.
    void iniciarTransacao(QSqlDatabase& db) const override {
        executarNaConexao(db, "BEGIN IMMEDIATE");
    }
    // The immediate transaction already excludes every other writer.
    QString bloqueioLinhas() const override { return {}; }
    QString bloqueioLinhasLivres() const override { return {}; }

    // A database file has no roles: access is governed by the file's permissions.
    void credenciaisDoPapel(UrlBanco&, QString&, const QString&, const QString&) const override {}
    void habilitarPapel(QSqlDatabase&, const QString&, const QString&) const override {}

    QString nomeTabela(const QString& qualificado) const override {
        return qualificado.mid(qualificado.lastIndexOf('.') + 1);
    }

    QString tipo(TipoColuna t, int) const override {
        switch (t) {
            case TipoColuna::Id:
            case TipoColuna::Int:
            case TipoColuna::Flag:
                return "INTEGER";
            case TipoColuna::Num:
            case TipoColuna::Peso:
                return "NUMERIC";
            default:
                return "TEXT";
        }
    }

    QStringList criarSequencia(const QString& qualificado) const override {
        return {"INSERT INTO telum_sequencia (nome, valor) VALUES ('" +
                nomeTabela(qualificado).toLower() + "', 0) ON CONFLICT (nome) DO NOTHING"};
    }

    // Text columns already compare byte by byte (BINARY).
    QStringList colacaoBinaria(const QString&, const QString&, TipoColuna, int) const override {
        return {};
    }

    QStringList preparacaoEsquema() const override {
        return {
            "CREATE TABLE IF NOT EXISTS telum_sequencia (nome TEXT PRIMARY KEY, "
            "valor INTEGER NOT NULL)"};
    }

    QStringList rotinas() const override { return {}; }

    // Declared types say INTEGER, NUMERIC or TEXT; dates are ISO text. An expression column takes
    // the type of its first value.
    ClasseColuna classeColuna(QMetaType tipo, const QVariant& amostra) const override {
        switch (tipo.id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                return ClasseColuna::Numero;
            case QMetaType::QString:
            case QMetaType::UnknownType:
                break;
            default:
                return ClasseColuna::Outra;
        }
        if (amostra.isNull()) return ClasseColuna::Texto;
        switch (amostra.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                return ClasseColuna::Numero;
            case QMetaType::QString:
                return lerDataTexto(amostra.toString()) ? ClasseColuna::DataHora
                                                        : ClasseColuna::Texto;
            default:
                return ClasseColuna::Outra;
        }
    }
    void concederPapel(QSqlDatabase&, const QString&, const QString&) const override {}
    QStringList verificarPapel(QSqlDatabase&, const QString&, const QString&) const override {
        return {};
    }
    bool usaPapel() const override { return false; }

    bool tabelaExiste(QSqlDatabase& db, const QString& qualificado) const override {
        QSqlQuery q(db);
        q.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        q.addBindValue(nomeTabela(qualificado));
        if (!q.exec()) throw ErroBancoDados(q.lastError().text());
        return q.next();
    }

    bool existe(const UrlBanco& url) const override { return QFileInfo::exists(url.caminho); }

    void garantirBanco(const UrlBanco& url, const QString&) const override {
        criarPastaPlanta(QFileInfo(url.caminho).absolutePath());
        criarArquivoPlanta(url.caminho);
    }
};

}  // namespace

const Backend& backendSQLite() {
    static const SQLiteBackend b;
    return b;
}

}  // namespace pesagem::db
