/*
 * Draws a report onto A4 pages from top to bottom, with one painter and a cursor, y, that each
 * drawing method moves down past what it drew. Sections, field grids, tables, charts and
 * paragraphs ask garantir for room first, and it closes the page with its foot and opens the next
 * when the block would not fit. Positions are in device units at 300 dpi, with millimetres
 * converted by mm(). The file stays only if terminar is called; otherwise the destructor removes
 * it.
 */
#include "documento_pdf.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <cmath>

#include "erros.h"
#include "textos_relatorio.h"

namespace pesagem::relatorios {

namespace {
const QColor kMarinho(20, 45, 95);
const QColor kCinzaClaro(236, 240, 246);
}  // namespace

// Halves round away from zero, so 2.5 with no decimals gives 3. A value of -0.04 with one decimal
// rounds to -0.0 and is printed as 0.0.
QString numero(double v, int casas) {
    // -0.0 would read as a negative figure.
    const double arredondado = std::round(v * std::pow(10, casas)) / std::pow(10, casas);
    return QString::number(arredondado == 0 ? 0.0 : arredondado, 'f', casas);
}

// A missing value prints as a blank, to keep it apart from a real zero.
QString opcional(const std::optional<double>& v) { return v ? numero(*v) : QString(); }

DocumentoPdf::DocumentoPdf(const QString& arquivo, const QString& titulo,
                           QPageLayout::Orientation orientacao)
    : arquivo_(arquivo), writer_(arquivo) {
    writer_.setResolution(300);
    writer_.setTitle(titulo);
    writer_.setCreator(QStringLiteral("pesagem-abate"));
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacao,
                                      QMarginsF(14, 12, 14, 12), QPageLayout::Millimeter));
    if (!p_.begin(&writer_))
        throw Erro(TextosRelatorio::tr("não foi possível gravar %1").arg(arquivo));
    // Width and height depend on the resolution and page layout, so they are read only after both
    // are set.
    largura_ = writer_.width();
    base_ = writer_.height() - mm(8);  // the foot keeps its own strip
}

DocumentoPdf::~DocumentoPdf() {
    // The painter ends first so that the file is closed before it is removed.
    if (!terminado_ && p_.isActive()) {
        p_.end();
        QFile::remove(arquivo_);  // a half-drawn statement is no statement
    }
}

// Draws the last page's foot, which novaPagina does only for a page it leaves. Nothing can be
// drawn after this.
void DocumentoPdf::terminar() {
    desenharRodape();
    terminado_ = true;
    if (!p_.end()) throw Erro(TextosRelatorio::tr("não foi possível gravar %1").arg(arquivo_));
}

void DocumentoPdf::fonte(double pontos, bool negrito, bool italico) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    p_.setFont(f);
}

// Measures the painter's current font at the writer's resolution, so the font must be chosen
// before the call.
double DocumentoPdf::alturaLinha() const {
    return QFontMetricsF(p_.font(), &writer_).height() * 1.35;
}

void DocumentoPdf::desenharRodape() {
    fonte(7);
    p_.setPen(QColor(110, 110, 110));
    const QRectF faixa(0, writer_.height() - mm(6), largura_, mm(6));
    p_.drawLine(QPointF(0, faixa.top()), QPointF(largura_, faixa.top()));
    // rodape is called again for every page and may be left unset.
    if (rodape) p_.drawText(faixa, Qt::AlignLeft | Qt::AlignBottom, rodape());
    p_.drawText(faixa, Qt::AlignRight | Qt::AlignBottom,
                TextosRelatorio::tr("página %1").arg(pagina_));
}

// The foot comes before newPage and before the count goes up, or it would land on the new page
// with the wrong number.
void DocumentoPdf::novaPagina() {
    desenharRodape();
    writer_.newPage();
    ++pagina_;
    y = 0;
}

// At the top of a page nothing is moved: a block taller than the page would fit no better on the
// next one and would only leave a blank page behind.
void DocumentoPdf::garantir(double altura) {
    if (y + altura > base_ && y > 0) novaPagina();
}

// The band is 14 mm high, 62% for the title and 38% for the subtitle. It is drawn at y without
// asking for room.
void DocumentoPdf::cabecalho(const QString& titulo, const QString& subtitulo) {
    const double h = mm(14);
    p_.fillRect(QRectF(0, y, largura_, h), kMarinho);
    p_.setPen(Qt::white);
    fonte(15, true);
    p_.drawText(QRectF(mm(3), y, largura_ - mm(6), h * 0.62), Qt::AlignLeft | Qt::AlignBottom,
                titulo);
    fonte(8.5);
    p_.drawText(QRectF(mm(3), y + h * 0.62, largura_ - mm(6), h * 0.38),
                Qt::AlignLeft | Qt::AlignVCenter, subtitulo);
    y += h + mm(3);
}

void DocumentoPdf::secao(const QString& titulo) {
    fonte(10.5, true);
    // Room for three lines, so that a title is not left alone at the foot of a page.
    garantir(alturaLinha() * 3);
    p_.setPen(kMarinho);
    p_.drawText(QRectF(0, y, largura_, alturaLinha()), Qt::AlignLeft | Qt::AlignVCenter, titulo);
    y += alturaLinha();
    p_.drawLine(QPointF(0, y), QPointF(largura_, y));
    y += mm(1.5);
}

// Lays the pairs out in rows of porLinha equal columns, label above value. porLinha must be
// positive, as it divides the width and advances the loop.
void DocumentoPdf::campos(const QList<QPair<QString, QString>>& pares, int porLinha) {
    const double coluna = largura_ / porLinha;
    for (int i = 0; i < pares.size(); i += porLinha) {
        fonte(7.5);
        const double hRotulo = alturaLinha();
        fonte(10, true);
        const double hValor = alturaLinha();
        garantir(hRotulo + hValor);
        for (int j = 0; j < porLinha && i + j < pares.size(); ++j) {
            // A value takes the empty pairs after it: a long name spans them.
            int vazios = 0;
            // With four columns, a name followed by two empty pairs and a date gets a box three
            // columns wide. The span stops at the end of the row.
            while (j + vazios + 1 < porLinha && i + j + vazios + 1 < pares.size() &&
                   pares[i + j + vazios + 1].first.isEmpty() &&
                   pares[i + j + vazios + 1].second.isEmpty())
                ++vazios;
            const QRectF caixa(j * coluna, y, coluna * (1 + vazios) - mm(2), hRotulo);
            fonte(7.5);
            p_.setPen(QColor(95, 95, 95));
            p_.drawText(caixa, Qt::AlignLeft | Qt::AlignBottom, pares[i + j].first);
            fonte(10, true);
            p_.setPen(Qt::black);
            p_.drawText(caixa.translated(0, hRotulo).adjusted(0, 0, 0, hValor - hRotulo),
                        Qt::AlignLeft | Qt::AlignVCenter, pares[i + j].second);
        }
        y += hRotulo + hValor + mm(1);
    }
    y += mm(1.5);
}

// linha is the index of the body row, used for striping, bold and style; the title row passes -1.
void DocumentoPdf::linhaTabela(const Tabela& t, const QStringList& celulas, int linha,
                               bool titulo) {
    const double h = alturaLinha();
    if (titulo)
        p_.fillRect(QRectF(0, y, largura_, h), kMarinho);
    else if (linha % 2 == 1)
        p_.fillRect(QRectF(0, y, largura_, h), kCinzaClaro);
    // Column widths are shares, not lengths: 1, 1 and 2 take a quarter, a quarter and half of the
    // page.
    double soma = 0;
    for (const Coluna& c : t.colunas) soma += c.largura;
    double x = 0;
    for (int c = 0; c < t.colunas.size(); ++c) {
        const double w = largura_ * t.colunas[c].largura / soma;
        const Celula estilo = (!titulo && t.estilo) ? t.estilo(linha, c) : Celula{};
        const bool negrito = titulo || t.negrito.contains(linha);
        fonte(titulo ? 7.5 : 8, negrito, estilo.italico);
        p_.setPen(titulo ? QColor(Qt::white) : estilo.cor.isValid() ? estilo.cor : Qt::black);
        // value(c) gives an empty text when the row has fewer cells than columns.
        p_.drawText(QRectF(x + mm(2), y, w - mm(4), h), t.colunas[c].alinhamento | Qt::AlignVCenter,
                    celulas.value(c));
        x += w;
    }
    y += h;
}

void DocumentoPdf::tabela(const Tabela& t) {
    QStringList titulos;
    for (const Coluna& c : t.colunas) titulos << c.titulo;
    fonte(8);
    const double h = alturaLinha();
    // Keeps the title row from standing at the foot of a page without rows under it.
    garantir(h * 3);
    linhaTabela(t, titulos, -1, true);
    for (int i = 0; i < t.linhas.size(); ++i) {
        // The titles are repeated on each new page, while i runs on, so stripes and styles still
        // follow the table's own row numbers.
        if (y + h > base_) {
            novaPagina();
            linhaTabela(t, titulos, -1, true);
        }
        linhaTabela(t, t.linhas[i], i, false);
    }
    y += mm(3);
}

void DocumentoPdf::barrasHorizontais(const QList<Barra>& barras, const QColor& cor) {
    fonte(8);
    const double h = alturaLinha();
    double maximo = 0, rotulo = 0;
    for (const Barra& b : barras) {
        maximo = std::max(maximo, b.valor);
        rotulo = std::max(rotulo, QFontMetricsF(p_.font(), &writer_).horizontalAdvance(b.rotulo));
    }
    // Labels get the width of the longest one, up to 35% of the page, so that long names cannot
    // squeeze out the bars.
    rotulo = std::min(rotulo + mm(2), largura_ * 0.35);
    // The 22 mm kept at the right hold the figure after the longest bar: a 1.5 mm gap and a 20 mm
    // box.
    const double area = largura_ - rotulo - mm(22);
    for (const Barra& b : barras) {
        garantir(h);
        p_.setPen(Qt::black);
        p_.drawText(QRectF(0, y, rotulo - mm(2), h), Qt::AlignRight | Qt::AlignVCenter, b.rotulo);
        // Bars scale to the largest value: with a maximum of 80, a value of 20 fills a quarter of
        // the area. When no value is above zero the width is 0, which avoids a division by zero.
        const double w = maximo > 0 ? area * b.valor / maximo : 0;
        p_.fillRect(QRectF(rotulo, y + h * 0.18, w, h * 0.64), cor);
        p_.drawText(QRectF(rotulo + w + mm(1.5), y, mm(20), h), Qt::AlignLeft | Qt::AlignVCenter,
                    b.texto);
        y += h;
    }
    y += mm(3);
}

void DocumentoPdf::barrasVerticais(const QList<Barra>& barras, const QColor& cor, double altura) {
    // Besides having nothing to draw, an empty list would divide the width by zero below.
    if (barras.isEmpty()) return;
    fonte(6.5);
    const double h = alturaLinha();
    const double alto = mm(altura);
    garantir(alto + 2 * h + mm(3));
    double maximo = 0;
    for (const Barra& b : barras) maximo = std::max(maximo, b.valor);
    const double passo = largura_ / barras.size();
    // The line left above the bars holds the figure of the tallest one, whose text box then starts
    // exactly at y.
    const double chao = y + h + alto;
    p_.setPen(QColor(150, 150, 150));
    p_.drawLine(QPointF(0, chao), QPointF(largura_, chao));
    for (int i = 0; i < barras.size(); ++i) {
        const Barra& b = barras[i];
        const double bh = maximo > 0 ? alto * b.valor / maximo : 0;
        // Each bar fills 76% of its slot, with 12% free on either side.
        const QRectF barra(i * passo + passo * 0.12, chao - bh, passo * 0.76, bh);
        p_.fillRect(barra, cor);
        p_.setPen(Qt::black);
        if (b.valor > 0)
            p_.drawText(QRectF(i * passo, chao - bh - h, passo, h), Qt::AlignCenter, b.texto);
        p_.drawText(QRectF(i * passo, chao, passo, h), Qt::AlignCenter, b.rotulo);
    }
    y = chao + h + mm(3);
}

void DocumentoPdf::texto(const QString& t, const QColor& cor) {
    fonte(8.5);
    // The very tall box makes the width the only limit, so the height returned is that of the
    // whole wrapped text. The paragraph is then kept in one piece, never split between pages.
    const QRectF caixa = p_.boundingRect(QRectF(0, 0, largura_, 1e6), Qt::TextWordWrap, t);
    garantir(caixa.height());
    p_.setPen(cor);
    p_.drawText(QRectF(0, y, largura_, caixa.height()), Qt::TextWordWrap, t);
    y += caixa.height() + mm(2);
}

}  // namespace pesagem::relatorios
