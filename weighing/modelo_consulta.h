#pragma once
// A read-only table model over a named query: the columns the screen shows, their captions and
// number formats, and the green first row of the grids.
#include <QAbstractTableModel>
#include <QColor>
#include <functional>

#include "consulta.h"

namespace pesagem {

struct ColunaGrade {
    const char* titulo;  // the caption as the code writes it; shown in the active language
    QString campo;
    QString formato;  // "#######0.0", "##,###,##0.0" or empty for the value as text
};

// Formats a number as the screen's display formats do ("." decimal, "," thousands).
QString formatarNumero(double valor, const QString& formato);

class ModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    // contexto: the translation context of the column captions.
    ModeloConsulta(const db::TQuery& consulta, QList<ColunaGrade> colunas, const char* contexto,
                   QObject* pai = nullptr);

    // Reads the query's rows again (the query was reopened).
    void recarregar();
    // The captions read again in the active language.
    void retraduzir();
    // Rows painted green: the row whose LINHA is 1 while destacar() says so.
    std::function<bool()> destacar;
    // A list that brings its rows a page at a time (parameter limite_linhas) asks for the next
    // page through this when the grid scrolls to its end.
    std::function<void()> buscarMais;
    bool canFetchMore(const QModelIndex& pai) const override;
    void fetchMore(const QModelIndex& pai) override;

    int rowCount(const QModelIndex& = {}) const override { return linhas_.size(); }
    int columnCount(const QModelIndex& = {}) const override { return colunas_.size(); }
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    const db::TQuery& consulta_;
    QList<ColunaGrade> colunas_;
    const char* contexto_;
    QVector<QStringList> linhas_;
    QVector<bool> primeira_;
};

}  // namespace pesagem
