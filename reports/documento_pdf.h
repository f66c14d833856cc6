#pragma once
// A4 pages drawn with QPainter on a QPdfWriter: a running position down the page, headings,
// label/value blocks, tables that continue on the next page under their header again, and bar
// charts. Coordinates are the writer's pixels at 300 dpi; mm() converts.
#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace pesagem::relatorios {

struct Coluna {
    QString titulo;
    double largura;  // share of the table's width
    Qt::Alignment alinhamento = Qt::AlignLeft;
};

struct Celula {
    QColor cor;  // invalid: black
    bool italico = false;
};

struct Tabela {
    QList<Coluna> colunas;
    QList<QStringList> linhas;
    // How a cell is drawn (a reversed side in red, a side to weigh in grey); none: plain.
    std::function<Celula(int linha, int coluna)> estilo;
    QList<int> negrito;  // rows in bold (totals)
};

struct Barra {
    QString rotulo;
    double valor = 0;
    QString texto;  // written at the bar's end
};

class DocumentoPdf {
public:
    DocumentoPdf(const QString& arquivo, const QString& titulo,
                 QPageLayout::Orientation orientacao = QPageLayout::Portrait);
    ~DocumentoPdf();
    DocumentoPdf(const DocumentoPdf&) = delete;
    DocumentoPdf& operator=(const DocumentoPdf&) = delete;

    // Drawn at the foot of every page, with its number, when the page is closed.
    std::function<QString()> rodape;

    double mm(double v) const { return v * 300.0 / 25.4; }
    double largura() const { return largura_; }
    double y = 0;

    void novaPagina();
    void garantir(double altura);  // a new page unless `altura` still fits
    void cabecalho(const QString& titulo, const QString& subtitulo);
    void secao(const QString& titulo);
    // Pairs of label and value, `porLinha` pairs to a row.
    void campos(const QList<QPair<QString, QString>>& pares, int porLinha);
    void tabela(const Tabela& t);
    // Horizontal bars, the longest as wide as the area allows.
    void barrasHorizontais(const QList<Barra>& barras, const QColor& cor);
    // Vertical bars side by side under their labels (a histogram), `altura` mm high.
    void barrasVerticais(const QList<Barra>& barras, const QColor& cor, double altura);
    void texto(const QString& t, const QColor& cor = Qt::black);
    // Closes the document; throws pesagem::Erro when the file could not be written.
    void terminar();

private:
    void fonte(double pontos, bool negrito = false, bool italico = false);
    double alturaLinha() const;
    void desenharRodape();
    void linhaTabela(const Tabela& t, const QStringList& celulas, int linha, bool titulo);

    QString arquivo_;
    QPdfWriter writer_;
    QPainter p_;
    double largura_ = 0, base_ = 0;
    int pagina_ = 1;
    bool terminado_ = false;
};

// Numbers as the weighing screen shows them: one decimal, a decimal point.
QString numero(double v, int casas = 1);
// A figure that may be missing (blank, as the screen shows it).
QString opcional(const std::optional<double>& v);

}  // namespace pesagem::relatorios
