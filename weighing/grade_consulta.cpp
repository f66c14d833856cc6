/*
 * Shows a model as a read-only table whose columns are always wide enough for their text. Model
 * changes, resizes and font or style changes all lead to the columns being fitted again, and the
 * layout is told when the size hints may have changed. Those hints are computed from the same
 * column needs and row heights. With inteira_ set, the grid also asks for the height of all its
 * rows and keeps them compact.
 */
#include "grade_consulta.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <numeric>

namespace pesagem {

GradeConsulta::GradeConsulta(QAbstractItemModel* modelo, bool inteira, QWidget* pai)
    : QTableView(pai), inteira_(inteira) {
    setModel(modelo);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Interactive leaves section widths to resizeSection, which ajustarColunas relies on; a width
    // the operator drags lasts until the next fit.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setHighlightSections(false);
    ajustarLinhas();
    connect(modelo, &QAbstractItemModel::modelReset, this, &GradeConsulta::conteudoMudou);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &GradeConsulta::conteudoMudou);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &GradeConsulta::conteudoMudou);
    connect(modelo, &QAbstractItemModel::headerDataChanged, this, &GradeConsulta::conteudoMudou);
}

// The wider of the title and the cells, so a column without rows still fits its title.
int GradeConsulta::larguraNecessaria(int coluna) const {
    return std::max(horizontalHeader()->sectionSizeHint(coluna), sizeHintForColumn(coluna));
}

int GradeConsulta::larguraConteudo() const {
    int total = 2 * frameWidth();
    for (int c = 0; model() && c < model()->columnCount(); ++c) total += larguraNecessaria(c);
    // Rows taller than the grid bring the vertical scroll bar, which takes width from them.
    if (alturaConteudo() > height()) total += verticalScrollBar()->sizeHint().width();
    return total;
}

int GradeConsulta::alturaConteudo() const {
    int linhas = 0;
    for (int r = 0; model() && r < model()->rowCount(); ++r) linhas += rowHeight(r);
    // Rows that all report height 0 are counted at the default height, so the hint does not shrink
    // to the header alone: 5 rows of 22 give 110.
    if (model() && model()->rowCount() > 0 && linhas == 0)
        linhas = model()->rowCount() * verticalHeader()->defaultSectionSize();
    return 2 * frameWidth() + horizontalHeader()->sizeHint().height() + linhas;
}

void GradeConsulta::setLarguraProjeto(int largura) {
    larguraProjeto_ = largura;
    updateGeometry();
}

// The project width is only a floor: with 220 set, content of 180 gives 220 and content of 260
// gives 260.
QSize GradeConsulta::sizeHint() const {
    return {std::max(larguraProjeto_, larguraConteudo()),
            inteira_ ? alturaConteudo() : QTableView::sizeHint().height()};
}

// Never narrower than its columns: a list scrolls through its rows, not sideways.
QSize GradeConsulta::minimumSizeHint() const {
    if (inteira_) return {larguraConteudo(), horizontalHeader()->sizeHint().height() * 2};
    return {larguraConteudo(), QTableView::minimumSizeHint().height()};
}

// Summary panels show every row, so their rows are as tall as the text and no taller.
void GradeConsulta::ajustarLinhas() {
    if (!inteira_) return;
    const int altura = fontMetrics().height() + 6;
    // The minimum is set first, since the style's own minimum could keep rows taller than the
    // text.
    verticalHeader()->setMinimumSectionSize(altura);
    verticalHeader()->setDefaultSectionSize(altura);
}

void GradeConsulta::conteudoMudou() {
    ajustarColunas();
    updateGeometry();
}

void GradeConsulta::resizeEvent(QResizeEvent* e) {
    // The base class goes first: it updates the viewport, whose width the fit divides.
    QTableView::resizeEvent(e);
    ajustarColunas();
    if (inteira_) updateGeometry();  // the vertical scroll bar may have come or gone
}

void GradeConsulta::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        // Row heights come before the geometry update, because the height hint is summed from
        // them.
        ajustarLinhas();
        conteudoMudou();
    }
}

// Every column gets what it needs; spare width goes to the columns in proportion to their need.
void GradeConsulta::ajustarColunas() {
    if (!model() || model()->columnCount() == 0) return;
    const int n = model()->columnCount();
    QList<int> necessarias;
    for (int c = 0; c < n; ++c) necessarias << larguraNecessaria(c);
    const int total = std::accumulate(necessarias.begin(), necessarias.end(), 0);
    // Zero when the columns need more than the viewport has; they then keep their full need.
    const int sobra = std::max(0, viewport()->width() - total);
    int distribuida = 0;
    for (int c = 0; c < n; ++c) {
        // The last column takes what rounding left over, so no gap remains. Needs of 100, 50 and
        // 50 in a viewport of 301 leave 101 to share: 50, 25 and 26, giving widths of 150, 75 and
        // 76. The 64-bit product cannot overflow, and the floor of 1 avoids dividing by zero.
        const int parte = c == n - 1 ? sobra - distribuida
                                     : int(qint64(sobra) * necessarias[c] / std::max(1, total));
        distribuida += parte;
        horizontalHeader()->resizeSection(c, necessarias[c] + parte);
    }
}

}  // namespace pesagem
