/*
 * Runs SQL statements with named parameters and copies their whole result into memory, so rows can
 * be read in any order after the driver's cursor is released. Setting the SQL finds the parameter
 * names; Open and ExecSQL both go through executar, which takes a prepared statement from the
 * connection or prepares one, binds the values, runs it and stores the rows. The field readers
 * then work on that copy at the current row and convert with the como functions. Statements are
 * shared between queries of the same connection by their text, so each run binds its values anew
 * and finishes the statement before handing over control.
 */
#include "consulta.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include "backend.h"
#include "conexao.h"
#include "erros.h"

namespace pesagem::db {

namespace {

// Names of the :parameters of a statement, in order of first appearance; quoted text, quoted
// identifiers, comments and PostgreSQL's :: casts are skipped.
QStringList parametrosDe(const QString& sql) {
    // A single pass that jumps over whatever cannot hold a parameter. For "SELECT :Id, ':x',
    // d::date WHERE k = :id" it returns just Id: the quoted text and the cast are passed over and
    // the second spelling is a repeat.
    QStringList nomes;
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // A doubled quote inside a text needs no special case: 'a''b' is passed over as two
        // adjacent texts. An unclosed one ends the scan.
        if (c == '\'' || c == '"') {
            const int fim = sql.indexOf(c, i + 1);
            i = fim < 0 ? n : fim;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const int fim = sql.indexOf('\n', i);
            i = fim < 0 ? n : fim;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int fim = sql.indexOf("*/", i + 2);
            // Lands on the closing slash; the loop's own increment then steps past it.
            i = fim < 0 ? n : fim + 1;
        } else if (c == ':' && i + 1 < n && sql[i + 1] == ':') {
            // Steps over the second colon too, or the type name after it would be taken for a
            // parameter.
            ++i;
        } else if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_')) ++j;
            const QString nome = sql.mid(i + 1, j - i - 1);
            bool existe = false;
            for (const QString& x : nomes)
                existe = existe || x.compare(nome, Qt::CaseInsensitive) == 0;
            if (!existe) nomes << nome;
            i = j - 1;
        }
    }
    return nomes;
}

}  // namespace

QStringList parametrosSql(const QString& sql) { return parametrosDe(sql); }

// The column name doubles as the parameter name, so id and peso give "(id, peso) VALUES (:id,
// :peso)". It must therefore consist of letters, digits and underscores, starting with a letter or
// underscore. Table and column names enter the SQL as they stand; the values are bound.
void inserirLinha(TDatabase& db, const QString& tabela,
                  const QList<QPair<QString, QVariant>>& valores) {
    QStringList colunas, params;
    for (const auto& [c, v] : valores) {
        colunas << c;
        params << ':' + c;
    }
    TQuery q(db, {},
             "INSERT INTO " + tabela + " (" + colunas.join(", ") + ") VALUES (" +
                 params.join(", ") + ")");
    for (const auto& [c, v] : valores) q.setParam(c, v);
    q.ExecSQL();
}

// Null and blank text count as 0, while other text that is not a number throws. The decimal
// separator is the point whatever the locale: "12.5" is read, "12,5" throws.
double comoNumero(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0;
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok) throw Erro("'" + t + "' is not a valid floating point value");
        return d;
    }
    return v.toDouble();
}

// Text is cut to its first ten characters, so "2024-03-05 07:10:00" gives 2024-03-05. Text in
// another form gives an invalid date, not an exception.
QDate comoData(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), "yyyy-MM-dd");
}

QDateTime comoDataHora(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().startOfDay();
    const QString t = v.toString();
    // Ten characters or fewer can hold just a date, which is taken at the start of that day.
    if (t.size() <= 10) return QDate::fromString(t, "yyyy-MM-dd").startOfDay();
    // Nineteen characters end at the seconds, so a fraction or offset after them is dropped:
    // "2024-03-05T07:10:00.250" becomes 07:10:00. Text without seconds does not match and gives an
    // invalid value.
    return QDateTime::fromString(t.left(19).replace('T', ' '), "yyyy-MM-dd HH:mm:ss");
}

TQuery::TQuery(TDatabase& db, QString nome, QString sql) : db_(&db), nome_(std::move(nome)) {
    {
        QMutexLocker trava(&db_->mutexConsultas_);
        db_->consultas_.insert(this);
    }
    setSql(sql);
}

// The alias is resolved once, on the thread that constructs the query, and an unknown alias throws
// from here.
TQuery::TQuery(const QString& alias, QString nome, QString sql)
    : TQuery(Sessao::padrao().database(alias), std::move(nome), std::move(sql)) {}

TQuery::~TQuery() {
    if (!db_) return;
    liberar();
    QMutexLocker trava(&db_->mutexConsultas_);
    db_->consultas_.remove(this);
}

// The statement stays prepared on the connection; only the last holder frees it.
void TQuery::liberar() {
    // Reported before the reset, which is what really frees the statement; the time is given as 0
    // because it is not measured.
    if (q_ && preparado_ && db_ && q_.use_count() == 1)
        db_->registrarEnvio(TDatabase::Envio::Libera, nome_.isEmpty() ? sql_ : nome_, 0);
    q_.reset();
}

void TQuery::setSql(const QString& sql) {
    Close();
    // Must run before sql_ changes, since an unnamed query is reported by its old text. Parameter
    // values are kept across the change and serve the new statement wherever the names match.
    liberar();
    sql_ = sql;
    ordemParametros_ = parametrosDe(sql);
    preparado_ = false;
}

// Names are stored in lower case, so Peso and PESO are the same parameter.
void TQuery::setParam(const QString& nome, const QVariant& valor) {
    params_.insert(nome.toLower(), valor);
}

QVariant TQuery::param(const QString& nome) const { return params_.value(nome.toLower()); }

void TQuery::executar(bool comResultado) {
    Close();
    // Comes before the generation is compared, because this call may open the connection and so
    // begin a new generation.
    QSqlDatabase& conexao = db_->conexao();
    // A statement stays prepared while its connection lasts; a new one prepares it again.
    QElapsedTimer relogio;
    if (!q_ || !preparado_ || geracao_ != db_->geracao()) {
        // A statement of an earlier generation belonged to a connection that is gone, so it is
        // dropped without reporting a release.
        if (geracao_ == db_->geracao()) liberar();
        q_.reset();
        geracao_ = db_->geracao();
        q_ = db_->preparada(sql_);
        preparado_ = q_ != nullptr;
    }
    if (!preparado_) {
        relogio.start();
        q_ = std::make_shared<QSqlQuery>(conexao);
        // The rows are read once, in order, into linhas_, so the driver need not keep them for
        // moving back. Qt wants this set before the statement is prepared.
        q_->setForwardOnly(true);
        if (!q_->prepare(sql_)) {
            const QSqlError e = q_->lastError();
            const QString erro = db_->textoErro(e);
            q_.reset();
            // Throws ConexaoPerdida when the connection itself is gone; the general error below is
            // for a statement that failed on a working connection.
            db_->verificarFalha(erro, e.nativeErrorCode());
            throw ErroBancoDados(erro);
        }
        preparado_ = true;
        db_->guardarPreparada(sql_, q_);
        db_->registrarEnvio(TDatabase::Envio::Prepara, nome_.isEmpty() ? sql_ : nome_,
                            relogio.nsecsElapsed());
    }
    // All parameters are bound on each run, because a shared statement may still carry another
    // query's values. One that was not set is passed on as an invalid QVariant.
    for (const QString& p : ordemParametros_)
        q_->bindValue(':' + p, Backend::paraBanco(params_.value(p.toLower())));
    relogio.start();
    if (!q_->exec()) {
        const QSqlError e = q_->lastError();
        const QString erro = db_->textoErro(e);
        q_->finish();
        // A statement that failed with its connection is removed from the shared ones and prepared
        // again next time. After an ordinary failure, such as a violated constraint, it stays
        // prepared.
        if (!conexao.isOpen() || erro.contains("connection", Qt::CaseInsensitive)) {
            preparado_ = false;
            db_->descartarPreparada(sql_);
        }
        db_->verificarFalha(erro, e.nativeErrorCode());
        throw ErroBancoDados(erro);
    }
    afetadas_ = q_->numRowsAffected();
    if (comResultado) {
        const QSqlRecord r = q_->record();
        const Backend& backend = db_->backend();
        for (int i = 0; i < r.count(); ++i) {
            nomesBanco_ << r.fieldName(i);
            colunas_ << backend.nomeResultado(r.fieldName(i));
            tipos_ << r.field(i).metaType();
            // Lookup uses the driver's name in lower case, not the backend's result name. When two
            // columns share a name the later one wins; valorColuna still reaches both by position.
            indices_.insert(r.fieldName(i).toLower(), i);
        }
        while (q_->next()) {
            QVector<QVariant> linha(r.count());
            for (int i = 0; i < r.count(); ++i) linha[i] = q_->value(i);
            linhas_.push_back(std::move(linha));
        }
        ativo_ = true;
    }
    // Frees the cursor before AfterOpen runs, as its handler may open another query that shares
    // this statement.
    q_->finish();
    // The time covers running the statement and also fetching and copying its rows.
    db_->registrarEnvio(TDatabase::Envio::Executa, nome_.isEmpty() ? sql_ : nome_,
                        relogio.nsecsElapsed());
    atual_ = 0;
    if (comResultado && AfterOpen) AfterOpen(*this);
}

void TQuery::Open() { executar(true); }
void TQuery::ExecSQL() { executar(false); }

// Drops the result but keeps the SQL, the parameter values and the prepared statement, so the
// query can be opened again at once.
void TQuery::Close() {
    ativo_ = false;
    colunas_.clear();
    nomesBanco_.clear();
    tipos_.clear();
    indices_.clear();
    linhas_.clear();
    atual_ = 0;
}

// Searches from the first row, wherever the current one is, and moves to the first match; without
// a match the current row stays. Null matches just null.
bool TQuery::Locate(const QString& campo, const QVariant& valor) {
    const int c = indiceCampo(campo);
    for (int i = 0; i < linhas_.size(); ++i) {
        const QVariant& v = linhas_[i][c];
        const bool igual = (v.isNull() || valor.isNull())
                               ? v.isNull() == valor.isNull()
                               : (v.toString() == valor.toString() ||
                                  (v.canConvert<double>() && valor.canConvert<double>() &&
                                   comoNumero(v) == comoNumero(valor)));
        if (igual) {
            atual_ = i;
            return true;
        }
    }
    return false;
}

// A closed query has no columns, so asking it for a field throws as well.
int TQuery::indiceCampo(const QString& campo) const {
    const auto it = indices_.constFind(campo.toLower());
    if (it == indices_.constEnd())
        throw Erro((nome_.isEmpty() ? QString("Query") : nome_) + ": Field '" + campo +
                   "' not found");
    return it.value();
}

bool TQuery::temCampo(const QString& campo) const { return indices_.contains(campo.toLower()); }

QVariant TQuery::valorEm(int linha, const QString& campo) const {
    // The field is checked before the row, so a wrong name throws even on an empty result. A row
    // out of range gives an invalid value, which reads as null, 0 or empty text.
    const int c = indiceCampo(campo);
    if (linha < 0 || linha >= linhas_.size()) return {};
    return linhas_[linha][c];
}

QVariant TQuery::valor(const QString& campo) const { return valorEm(atual_, campo); }

QVariant TQuery::valorColuna(int coluna, int linha) const {
    // A negative row means the current one.
    if (linha < 0) linha = atual_;
    if (linha >= linhas_.size() || coluna < 0 || coluna >= colunas_.size()) return {};
    return linhas_[linha][coluna];
}
bool TQuery::isNull(const QString& campo) const { return valor(campo).isNull(); }

QString TQuery::asString(const QString& campo) const {
    const QVariant v = valor(campo);
    if (v.isNull()) return {};
    // Fifteen digits hide the rounding noise of binary fractions: 0.1 + 0.2 is shown as 0.3.
    if (v.metaType().id() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

double TQuery::asFloat(const QString& campo) const { return comoNumero(valor(campo)); }
qint64 TQuery::asInteger(const QString& campo) const {
    // The cast drops the fraction toward zero: 7.9 gives 7 and -7.9 gives -7.
    return static_cast<qint64>(comoNumero(valor(campo)));
}
QDate TQuery::asDate(const QString& campo) const { return comoData(valor(campo)); }
QDateTime TQuery::asDateTime(const QString& campo) const { return comoDataHora(valor(campo)); }

}  // namespace pesagem::db
