/*
 * Copies a query's rows into display-ready strings and serves a grid from that copy, so painting
 * cell text never touches the query. Whoever reopens the query must call recarregar for the grid
 * to follow. Paging runs the other way: a copy as long as the query's row limit suggests more
 * rows, and the view's request for them is handed to the buscarMais callback.
 */
#include "modelo_consulta.h"

#include <QCoreApplication>

#include "calculo_peso.h"

namespace pesagem {

// Only the point's position and the presence of a comma matter in formato. With "##,###,##0.0",
// 12345.67 has one decimal, rounds to 12345.7 and gets a comma at index 2: "12,345.7".
QString formatarNumero(double valor, const QString& formato) {
    const int casas = formato.contains('.') ? int(formato.size() - formato.indexOf('.') - 1) : 0;
    QString t = QString::number(std::abs(arredondarDecimal(valor, casas)), 'f', casas);
    if (formato.contains(',')) {
        const int ponto = t.indexOf('.') < 0 ? int(t.size()) : int(t.indexOf('.'));
        // Stopping before index 0 keeps a comma off the front of a number such as 123.
        for (int i = ponto - 3; i > 0; i -= 3) t.insert(i, ',');
    }
    // The sign comes from the rounded value, so -0.04 with one decimal shows as 0.0 rather than
    // -0.0.
    return (arredondarDecimal(valor, casas) < 0 ? "-" : "") + t;
}

ModeloConsulta::ModeloConsulta(const db::TQuery& consulta, QList<ColunaGrade> colunas,
                               const char* contexto, QObject* pai)
    : QAbstractTableModel(pai),
      consulta_(consulta),
      colunas_(std::move(colunas)),
      contexto_(contexto) {}

void ModeloConsulta::retraduzir() {
    if (!colunas_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(colunas_.size()) - 1);
}

void ModeloConsulta::recarregar() {
    beginResetModel();
    // linhas_ and primeira_ are refilled in step, one entry per row, because data() indexes both
    // with the same row. An inactive query leaves the grid empty.
    linhas_.clear();
    primeira_.clear();
    if (consulta_.Active()) {
        const bool temLinha = consulta_.temCampo("LINHA");
        for (int i = 0; i < consulta_.RecordCount(); ++i) {
            QStringList textos;
            for (const ColunaGrade& c : colunas_) {
                const QVariant v = consulta_.valorEm(i, c.campo);
                textos << (v.isNull()            ? QString()
                           : c.formato.isEmpty() ? (v.metaType().id() == QMetaType::Double
                                                        ? QString::number(v.toDouble(), 'g', 15)
                                                        : v.toString())
                                                 : formatarNumero(db::comoNumero(v), c.formato));
            }
            linhas_ << textos;
            primeira_ << (temLinha && db::comoNumero(consulta_.valorEm(i, "LINHA")) == 1);
        }
    }
    endResetModel();
}

QVariant ModeloConsulta::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= linhas_.size()) return {};
    if (papel == Qt::DisplayRole) return linhas_[indice.row()].value(indice.column());
    // destacar is asked at each paint, so the green can come and go without a reload, while the
    // marked row changes only in recarregar.
    if (papel == Qt::BackgroundRole && primeira_[indice.row()] && destacar && destacar())
        return QColor(Qt::green);
    if (papel == Qt::TextAlignmentRole && !colunas_[indice.column()].formato.isEmpty())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool ModeloConsulta::canFetchMore(const QModelIndex& pai) const {
    if (pai.isValid() || !buscarMais) return false;
    const QVariant limite = consulta_.param("limite_linhas");
    // With a limit of 200, 200 rows mean there may be more and 150 mean the end. A null limit
    // marks a list that is not paged.
    return !limite.isNull() && linhas_.size() >= limite.toInt();
}

void ModeloConsulta::fetchMore(const QModelIndex&) {
    // The query is reopened after the view has finished asking.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because the callback may have been cleared while this call was queued.
            if (buscarMais) buscarMais();
        },
        Qt::QueuedConnection);
}

QVariant ModeloConsulta::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 &&
        secao < colunas_.size())
        return QCoreApplication::translate(contexto_, colunas_[secao].titulo);
    return {};
}

}  // namespace pesagem
