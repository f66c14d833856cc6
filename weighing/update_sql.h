#pragma once
// The update object of a cached-updates query: the row being edited, kept by field name, and the
// insert and update statements that write it back to one table.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "consulta.h"

namespace pesagem {

class TUpdateSQL {
public:
    // A table column and the dataset field its value comes from.
    struct Campo {
        QString coluna;
        QString campo;
    };

    // dataset: the query whose rows are edited; chave: the key column, whose field has the same
    // name; an update is keyed on the key as it was read.
    TUpdateSQL(db::TDatabase& db, db::TQuery& dataset, QString nome, QString tabela, QString chave,
               QList<Campo> modificacao, QList<Campo> insercao);

    const QString& nome() const { return nome_; }
    QString ModifySQL() const;
    QString InsertSQL() const;

    enum class Estado { Navegacao, Edicao, Insercao };
    Estado estado() const { return estado_; }

    // Edit: the dataset's current row becomes the row being edited. Append: an empty new row.
    void Edit();
    void Append();
    void Cancel();
    // Writes the row (insert or update) and returns to browsing; the values stay readable. An
    // update that finds no row to change is an error, not a silent success.
    void Post();

    // Field access on the row being edited; names match without regard to case.
    void setCampo(const QString& campo, const QVariant& valor);
    QVariant campo(const QString& campo) const;
    bool isNull(const QString& campo) const { return campo_(campo).isNull(); }
    double asFloat(const QString& campo) const { return db::comoNumero(campo_(campo)); }

private:
    QVariant campo_(const QString& campo) const { return valores_.value(campo.toLower()); }
    void executar(const QString& sql, const QList<Campo>& campos, bool comChaveAntiga);

    db::TDatabase& db_;
    db::TQuery& dataset_;
    QString nome_, tabela_, chave_;
    QList<Campo> modificacao_, insercao_;
    Estado estado_ = Estado::Navegacao;
    QHash<QString, QVariant> valores_;  // by lower-case field name
    QVariant chaveAntiga_;
};

}  // namespace pesagem
