/*
 * Reads the recorded inconsistencies through Q_Inconsistencia and presents them twice, as a grid
 * with a row count and as a paged report on a printer or in a PDF file. One table of columns,
 * kColunas, fixes the order and the captions for both. The grid holds text copied from the query
 * by abrirInconsistencias, while the report goes back to the query itself, so abrirInconsistencias
 * has to run before either has rows to show. Printing first builds a document without page sizes,
 * then lays it out for the device and paints it page by page.
 */
#include "contabilizacao_inconsistencia.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "erros.h"
#include "formatos.h"
#include "funcoes.h"
#include "guarda.h"
#include "interface_usuario.h"

namespace pesagem {

namespace {
// The descricao column is cut to 250 characters for the grid; i.* still brings descricao_erro
// uncut, which the report prints.
const char* const kSql =
    "SELECT i.*, SUBSTR(i.descricao_erro, 1, 250) AS descricao"
    " FROM inconsistencia_contabilizacao i ORDER BY i.data, i.especie";

// One column: the untranslated caption and the query field it shows. The position in kColunas is
// also the column number in modelo_, so moving an entry moves it in the grid, in textoLista and in
// the report.
struct Coluna {
    const char* titulo;
    const char* campo;
};
// Captions as written; shown through tr() in the screen's context.
const Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("pesagem::TF_ProcessarContabilizacaoInconsistencia", "Empresa"),
     "CODIGO_EMPRESA"},
    {QT_TRANSLATE_NOOP("pesagem::TF_ProcessarContabilizacaoInconsistencia", "Data"), "DATA"},
    {QT_TRANSLATE_NOOP("pesagem::TF_ProcessarContabilizacaoInconsistencia", "Chave"), "CHAVE"},
    {QT_TRANSLATE_NOOP("pesagem::TF_ProcessarContabilizacaoInconsistencia", "Espécie"), "ESPECIE"},
    {QT_TRANSLATE_NOOP("pesagem::TF_ProcessarContabilizacaoInconsistencia", "Documento"),
     "DOCUMENTO"},
    {QT_TRANSLATE_NOOP("pesagem::TF_ProcessarContabilizacaoInconsistencia", "Descrição"),
     "DESCRICAO"}};

// Gives the cell text for the grid and the report alike. A null becomes an empty text, except in
// DATA, which goes through comoData and dataCurta before the null test is reached.
QString textoCampo(const db::TQuery& q, int linha, const QString& campo) {
    const QVariant v = q.valorEm(linha, campo);
    if (campo.compare("DATA", Qt::CaseInsensitive) == 0) return dataCurta(db::comoData(v));
    return v.isNull() ? QString() : v.toString();
}
}  // namespace

// Builds the widgets but leaves the query unopened; the caller fills the list with
// abrirInconsistencias.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    InterfaceUsuario& ui, QWidget* dono)
    : TF_Single_Form5(dono),
      Q_Inconsistencia(QStringLiteral("Data_Base"), "Q_Inconsistencia", kSql),
      pastaRelatorio(QDir::tempPath()),
      ui_(ui) {
    setObjectName("F_ProcessarContabilizacaoInconsistencia");
    B_Sair->setProperty("tag", 1);
    B_Imprime = novoBotaoToolBar("B_Imprime", {}, {}, 0);
    // B_ImprimeClick can throw, for instance when painting cannot begin, and Qt does not support
    // exceptions leaving a slot, so the click runs inside executarGuardado.
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { B_ImprimeClick(); }); });
    organizarToolBar(ToolBar1);

    auto* leiaute = new QVBoxLayout(Conteudo);
    grdInconsistencia = new QTableView(Conteudo);
    grdInconsistencia->setObjectName("grdInconsistencia");
    grdInconsistencia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdInconsistencia->horizontalHeader()->setStretchLastSection(true);
    // The column count has to be set here: setHeaderData refuses columns the model does not have,
    // and retraduzir writes the captions by index.
    modelo_ = new QStandardItemModel(0, std::size(kColunas), this);
    grdInconsistencia->setModel(modelo_);
    lblTotal = new QLabel(Conteudo);
    lblTotal->setObjectName("lblTotal");
    leiaute->addWidget(grdInconsistencia, 1);
    leiaute->addWidget(lblTotal);
    resize(800, 500);
    // Comes after the widgets and the model exist, because retraduzir uses B_Imprime and modelo_
    // without testing them.
    retraduzir();

    // Header texts of the report: the session's company and the server's day, read twice.
    sEmpresaContabil = nomeEmpresa(empresaSessao());
    const QString de = dataCurta(dataHoraServidor().date());
    sPeriodoContabil = de + " a " + dataCurta(dataHoraServidor().date());
}

void TF_ProcessarContabilizacaoInconsistencia::retraduzir() {
    TF_Single_Form5::retraduzir();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    ajustarLarguraBotao(B_Imprime);
    for (int c = 0; c < int(std::size(kColunas)); ++c)
        modelo_->setHeaderData(c, Qt::Horizontal, tr(kColunas[c].titulo));
    organizarToolBar(ToolBar1);
    // During construction the query is still closed, so the footer stays empty until the list is
    // first opened; later calls rewrite it in the new language.
    if (Q_Inconsistencia.Active()) mostrarTotal();
}

// Closing first makes a repeated call read the table again. The old rows are dropped only after
// Open succeeds, so an Open that throws leaves the grid as it was.
void TF_ProcessarContabilizacaoInconsistencia::abrirInconsistencias() {
    Q_Inconsistencia.Close();
    Q_Inconsistencia.Open();
    // Setting the row count to zero keeps the columns and their captions, which clear() would
    // remove as well.
    modelo_->setRowCount(0);
    for (int l = 0; l < Q_Inconsistencia.RecordCount(); ++l) {
        QList<QStandardItem*> itens;
        for (const Coluna& c : kColunas)
            itens << new QStandardItem(textoCampo(Q_Inconsistencia, l, c.campo));
        // The model takes ownership of the items in the row.
        modelo_->appendRow(itens);
    }
    mostrarTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::mostrarTotal() {
    // "Total:,0": the count with thousands separators, no decimals.
    QLocale numeros(QLocale::C);
    // The C locale leaves out group separators by default; clearing the options brings them back,
    // so 1234 rows read "Total:1,234".
    numeros.setNumberOptions({});
    lblTotal->setText(tr("Total:") + numeros.toString(Q_Inconsistencia.RecordCount()));
}

// Works from the model, not from the query, so the descriptions are the shortened ones on screen.
// With no rows the result is the footer alone.
QString TF_ProcessarContabilizacaoInconsistencia::textoLista() const {
    QStringList linhas;
    for (int l = 0; l < modelo_->rowCount(); ++l) {
        QStringList celulas;
        for (int c = 0; c < modelo_->columnCount(); ++c)
            celulas << modelo_->index(l, c).data().toString();
        linhas << celulas.join(" | ");
    }
    return (linhas << lblTotal->text()).join('\n');
}

// Builds the report as HTML from the open query. Values from the database are escaped, since a "<"
// or "&" in them would otherwise be read as markup. The caller owns the document.
std::unique_ptr<QTextDocument> TF_ProcessarContabilizacaoInconsistencia::montarRelatorio() const {
    QString html = "<h3 align=center>" + tr("Relação Inconsistências Contabilização") + "</h3><p>" +
                   tr("Empresa:") + " " + sEmpresaContabil.toHtmlEscaped() + "&nbsp;&nbsp;&nbsp;" +
                   tr("Período:") + " " + sPeriodoContabil.toHtmlEscaped() +
                   "</p><table width=100% border=1 cellspacing=0 cellpadding=2><tr>";
    for (const Coluna& c : kColunas) html += "<th>" + tr(c.titulo) + "</th>";
    html += "</tr>";
    for (int l = 0; l < Q_Inconsistencia.RecordCount(); ++l) {
        html += "<tr>";
        for (const Coluna& c : kColunas) {
            // The detail line carries the whole description, on as many lines as it needs.
            const QString campo = QString(c.campo) == "DESCRICAO" ? "DESCRICAO_ERRO" : c.campo;
            // Escaping precedes the replacement of line breaks; the other way round the inserted
            // break tags would be printed as text.
            QString texto = textoCampo(Q_Inconsistencia, l, campo).toHtmlEscaped();
            html += "<td>" + texto.replace('\n', "<br>") + "</td>";
        }
        html += "</tr>";
    }
    html += "</table>";
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

// Size, orientation and name are set before the painter begins, because that starts the print job
// and its first page.
void TF_ProcessarContabilizacaoInconsistencia::imprimirRelatorio(QPrinter& impressora) const {
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageOrientation(QPageLayout::Portrait);
    impressora.setDocName(tr("Relação Inconsistências Contabilização"));
    auto doc = montarRelatorio();
    QPainter p;
    if (!p.begin(&impressora)) throw Erro("Não foi possível iniciar a impressão do relatório");
    // Only the width and height of this area are used: the painter's origin already lies at its
    // top left corner, inside the margins.
    const QRectF area = impressora.pageLayout().paintRectPixels(impressora.resolution());
    // Makes the layout measure text at the printer's resolution. Measured for the screen, it would
    // come out tiny on a high-resolution device.
    doc->documentLayout()->setPaintDevice(&impressora);
    doc->setDefaultFont(QFont("Sans Serif", 9));
    // Reserves two text lines below the body: the upper half is a gap, the lower half holds the
    // footer. With an area 6900 high and a line height of 150, rodape is 300, the body gets 6600
    // and the footer runs from 6750 to 6900.
    const qreal rodape = QFontMetricsF(doc->defaultFont(), &impressora).height() * 2;
    const QSizeF pagina(area.width(), area.height() - rodape);
    doc->setPageSize(pagina);
    const QString emissao = tr("Emissão:") + " " + dataCurta(QDate::currentDate());
    for (int i = 0; i < doc->pageCount(); ++i) {
        // The painter begins on a page of its own, so a new one is needed only from the second on;
        // asking for it at once would leave a blank first sheet.
        if (i > 0) impressora.newPage();
        p.save();
        // The document is one tall strip cut into pages. With pages 6600 high, i = 2 moves the
        // strip up by 13200 and clips it to 13200 through 19800, so text of the neighbouring pages
        // does not run into the footer. The restore puts the footer back in page coordinates.
        p.translate(0, -i * pagina.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, i * pagina.height(), pagina.width(), pagina.height());
        doc->documentLayout()->draw(&p, ctx);
        p.restore();
        const QRectF linha(0, pagina.height() + rodape / 2, pagina.width(), rodape / 2);
        p.setFont(doc->defaultFont());
        p.drawText(linha, Qt::AlignLeft, "Pesagem Abate");
        p.drawText(linha, Qt::AlignHCenter, emissao);
        p.drawText(linha, Qt::AlignRight, tr("Pag.:") + " " + QString::number(i + 1));
    }
    p.end();
}

// Prints on the default printer, or writes a PDF file named after the current time when there is
// none.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter impressora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        imprimirRelatorio(impressora);
        return;
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString arquivo =
        QDir(pastaRelatorio)
            .filePath("inconsistencias-contabeis-" +
                      QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss") + ".pdf");
    pdf.setOutputFileName(arquivo);
    imprimirRelatorio(pdf);
    // Reached only when printing did not throw, so the message never announces a report that could
    // not be started.
    ui_.mensagem(tr("Inconsistências Contábeis"),
                 tr("Não há impressora instalada; o relatório foi gravado em %1").arg(arquivo),
                 TipoMensagem::Informacao);
}

}  // namespace pesagem
