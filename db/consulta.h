#pragma once
// A named query: SQL text with :named parameters, reopened with new values, read row by row from
// an in-memory copy of its result (like a client dataset), with an after-open hook.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace pesagem::db {

class TDatabase;

class TQuery {
public:
    TQuery(TDatabase& db, QString nome = {}, QString sql = {});
    explicit TQuery(const QString& alias, QString nome = {}, QString sql = {});
    ~TQuery();

    const QString& nome() const { return nome_; }
    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }

    // A parameter that occurs several times is set once by name and applies to all occurrences.
    void setParam(const QString& nome, const QVariant& valor);
    QVariant param(const QString& nome) const;
    QStringList nomesParametros() const { return ordemParametros_; }

    void Open();     // runs the query and keeps its rows; runs AfterOpen
    void ExecSQL();  // runs a statement without a result set
    void Close();
    bool Active() const { return ativo_; }
    int linhasAfetadas() const { return afetadas_; }

    int RecordCount() const { return linhas_.size(); }
    bool IsEmpty() const { return linhas_.isEmpty(); }
    bool Eof() const { return atual_ >= linhas_.size(); }
    int RecNo() const { return atual_ + 1; }
    void First() { atual_ = 0; }
    void Next() {
        if (atual_ < linhas_.size()) ++atual_;
    }
    void moverPara(int indice) { atual_ = indice; }
    bool Locate(const QString& campo, const QVariant& valor);

    // Current-row field access; names match without regard to case. Null reads as 0 / "".
    bool temCampo(const QString& campo) const;
    QVariant valor(const QString& campo) const;
    bool isNull(const QString& campo) const;
    QString asString(const QString& campo) const;
    double asFloat(const QString& campo) const;
    qint64 asInteger(const QString& campo) const;
    QDate asDate(const QString& campo) const;
    QDateTime asDateTime(const QString& campo) const;
    // The result's column names as the station reads them (Backend::nomeResultado).
    QStringList campos() const { return colunas_; }
    // A column's name as the database gave it, for SQL that names the column.
    QString nomeNoBanco(int coluna) const { return nomesBanco_.value(coluna); }
    QVariant valorEm(int linha, const QString& campo) const;
    // By position, for results whose column names repeat; linha -1 is the current row.
    QVariant valorColuna(int coluna, int linha = -1) const;
    // The type the database reports for a result column (by position).
    QMetaType tipoColuna(int coluna) const { return tipos_.value(coluna); }

    std::function<void(TQuery&)> AfterOpen;

private:
    friend class TDatabase;  // drops the statement of a lost connection
    void executar(bool comResultado);
    void liberar();                               // frees the prepared statement
    int indiceCampo(const QString& campo) const;  // throws for an unknown field

    TDatabase* db_;
    QString nome_, sql_;
    QStringList ordemParametros_;
    QHash<QString, QVariant> params_;  // by lower-case name
    std::shared_ptr<QSqlQuery> q_;     // shared with the connection's prepared statements
    bool preparado_ = false;
    int geracao_ = 0;  // of the connection the statement was prepared on
    bool ativo_ = false;
    int afetadas_ = 0;
    QStringList colunas_, nomesBanco_;
    QVector<QMetaType> tipos_;
    QHash<QString, int> indices_;
    QVector<QVector<QVariant>> linhas_;
    int atual_ = 0;
};

// Names of the :parameters of a statement, in order of first appearance.
QStringList parametrosSql(const QString& sql);

// Inserts one row from column/value pairs, every value bound by name.
void inserirLinha(TDatabase& db, const QString& tabela,
                  const QList<QPair<QString, QVariant>>& valores);

// Reads a value as the station reads numbers: null and empty are 0.
double comoNumero(const QVariant& v);
QDate comoData(const QVariant& v);
QDateTime comoDataHora(const QVariant& v);

}  // namespace pesagem::db
