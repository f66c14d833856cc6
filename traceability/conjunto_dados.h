#pragma once
// An in-memory dataset, as the station's client datasets: typed columns, rows, a current row,
// and an edit buffer that becomes a row when posted. Copies are independent, so a row can be
// handed to another thread with its dataset.
#include <QString>
#include <QVariant>
#include <QVector>

namespace pesagem {

enum class TipoCampoDados { Texto, Inteiro, Real, Data, DataHora, Logico };

class TClientDataSet {
public:
    struct Campo {
        QString nome;
        TipoCampoDados tipo;
        int tamanho = 0;  // characters of a text column, 0 for no limit
    };

    void adicionarCampo(const QString& nome, TipoCampoDados tipo, int tamanho = 0);
    // Opens the dataset empty with the columns defined so far.
    void CreateDataSet();
    void Close();
    bool Active() const { return ativo_; }
    void EmptyDataSet();

    // Starts a new row in the edit buffer (every column null); Post adds it as the last row and
    // makes it the current one.
    void Append();
    void setCampo(const QString& nome, const QVariant& valor);
    void Post();

    void First() { atual_ = 0; }
    void Last() { atual_ = linhas_.isEmpty() ? 0 : int(linhas_.size()) - 1; }
    void Next() {
        if (atual_ < linhas_.size()) ++atual_;
    }
    bool Eof() const { return atual_ >= linhas_.size(); }
    bool IsEmpty() const { return linhas_.isEmpty(); }
    int RecordCount() const { return int(linhas_.size()); }

    // Columns by name without regard to letter case; -1 when there is none.
    int indiceCampo(const QString& nome) const;
    const Campo& campo(int indice) const { return campos_[indice]; }
    // Current row. Throws when the dataset has no current row.
    QVariant valor(int indice) const;
    QVariant valor(const QString& nome) const;
    // The column's text as the dataset shows it: empty for null, dates as dd/MM/yyyy.
    QString asString(int indice) const;

private:
    int exigirCampo(const QString& nome) const;
    QVector<Campo> campos_;
    QVector<QVector<QVariant>> linhas_;
    QVector<QVariant> edicao_;
    bool editando_ = false;
    bool ativo_ = false;
    int atual_ = 0;
};

}  // namespace pesagem
