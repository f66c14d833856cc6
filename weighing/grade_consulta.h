#pragma once
// A read-only grid of the weighing screen whose columns are never narrower than their caption and
// cells: they share the spare width when there is some, and the grid scrolls sideways when there
// is none, instead of eliding texts.
#include <QTableView>

namespace pesagem {

class GradeConsulta : public QTableView {
    Q_OBJECT
public:
    // inteira: a summary panel, which asks for room for all its columns and rows; the day-wide
    // lists only ask for their columns' width and scroll through their rows.
    GradeConsulta(QAbstractItemModel* modelo, bool inteira, QWidget* pai = nullptr);

    // The width column c needs to show its caption and every loaded cell whole.
    int larguraNecessaria(int coluna) const;
    // Width and height the grid needs to show every column (and, whole, every row) unscrolled.
    int larguraConteudo() const;
    int alturaConteudo() const;
    // The width a summary panel has by design: it asks for at least that much.
    void setLarguraProjeto(int largura);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void conteudoMudou();
    void ajustarColunas();
    void ajustarLinhas();

    bool inteira_;
    int larguraProjeto_ = 0;
};

}  // namespace pesagem
