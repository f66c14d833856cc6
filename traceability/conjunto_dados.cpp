/*
 * Keeps each row as a vector of variants whose positions match the column list, which is why
 * columns can be added only while the dataset is closed. A row is built apart in the edit buffer,
 * from Append through setCampo to Post, and joins the others only at Post. Reads use the current
 * index, which may stand one past the last row.
 */
#include "conjunto_dados.h"

#include <QDate>
#include <QDateTime>

#include "erros.h"

namespace pesagem {

void TClientDataSet::adicionarCampo(const QString& nome, TipoCampoDados tipo, int tamanho) {
    if (ativo_) throw Erro("Cannot perform this operation on an open dataset");
    campos_.append({nome, tipo, tamanho});
}

void TClientDataSet::CreateDataSet() {
    linhas_.clear();
    editando_ = false;
    atual_ = 0;
    ativo_ = true;
}

// The columns survive, so CreateDataSet can reopen the same layout.
void TClientDataSet::Close() {
    linhas_.clear();
    editando_ = false;
    atual_ = 0;
    ativo_ = false;
}

void TClientDataSet::EmptyDataSet() {
    linhas_.clear();
    editando_ = false;
    atual_ = 0;
}

void TClientDataSet::Append() {
    if (!ativo_) throw Erro("Cannot perform this operation on a closed dataset");
    // Sized to the columns so that setCampo can write by index; a row not yet posted is lost.
    edicao_ = QVector<QVariant>(campos_.size());
    editando_ = true;
}

int TClientDataSet::indiceCampo(const QString& nome) const {
    for (int i = 0; i < campos_.size(); ++i)
        if (campos_[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TClientDataSet::exigirCampo(const QString& nome) const {
    const int i = indiceCampo(nome);
    if (i < 0) throw Erro("Field '" + nome + "' not found");
    return i;
}

void TClientDataSet::setCampo(const QString& nome, const QVariant& valor) {
    if (!editando_) throw Erro("Dataset not in edit or insert mode");
    const int i = exigirCampo(nome);
    const Campo& c = campos_[i];
    QVariant v = valor;
    // A null stays null instead of becoming empty text; with tamanho 40, a text of 45 characters
    // keeps its first 40.
    if (c.tipo == TipoCampoDados::Texto && !v.isNull() && c.tamanho > 0)
        v = v.toString().left(c.tamanho);
    edicao_[i] = v;
}

void TClientDataSet::Post() {
    if (!editando_) throw Erro("Dataset not in edit or insert mode");
    linhas_.append(edicao_);
    atual_ = int(linhas_.size()) - 1;
    editando_ = false;
}

QVariant TClientDataSet::valor(int indice) const {
    // An empty dataset throws too: index 0 is already past its end.
    if (Eof()) throw Erro("Dataset sem registro atual");
    return linhas_[atual_][indice];
}

QVariant TClientDataSet::valor(const QString& nome) const { return valor(exigirCampo(nome)); }

QString TClientDataSet::asString(int indice) const {
    const QVariant v = valor(indice);
    if (v.isNull()) return {};
    switch (campos_[indice].tipo) {
        case TipoCampoDados::Real:
            // Fifteen digits hide binary rounding: 0.1 + 0.2 reads 0.3.
            return QString::number(v.toDouble(), 'g', 15);
        case TipoCampoDados::Data:
            return v.toDate().toString("dd/MM/yyyy");
        case TipoCampoDados::DataHora:
            return v.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
        case TipoCampoDados::Logico:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return v.toString();
    }
}

}  // namespace pesagem
