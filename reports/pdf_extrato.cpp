// The producer's statement: who and what, one line per kill sequence, the lot's totals and its
// class distribution as the weighing screen's summaries give them.
#include <QDir>
#include <QRegularExpression>

#include "documento_pdf.h"
#include "relatorios.h"
#include "textos_relatorio.h"

namespace pesagem::relatorios {

namespace {

// Reversed sides are drawn in this red; the grey below serves sides without a weight and the
// secondary texts.
const QColor kEstornado(180, 20, 20);
const QColor kAPesar(120, 120, 120);

// The text for a side's cell: a weight only when the side is weighed, otherwise its state in
// words. A reversed side still shows its former weight in brackets when that is known.
QString textoLado(const Lado& l) {
    switch (l.situacao) {
        case SituacaoLado::Pesado:
            return numero(l.peso);
        case SituacaoLado::Dif:
            return TextosRelatorio::tr("linha DIF");
        case SituacaoLado::Estornado:
            return l.pesoConhecido ? TextosRelatorio::tr("estornado (%1)").arg(numero(l.peso))
                                   : TextosRelatorio::tr("estornado");
        case SituacaoLado::APesar:
            return TextosRelatorio::tr("a pesar");
        case SituacaoLado::Nenhum:
            return QStringLiteral("—");
    }
    // The switch has no default, so a compiler can warn when a new state is not handled; this
    // return covers a value outside the enumeration.
    return {};
}

// Colour and italics set apart the cells that are not a current weight. The dash of a side that
// does not exist is grey too; a weighed side gets the default, plain black.
Celula estiloLado(const Lado& l) {
    if (l.situacao == SituacaoLado::Estornado) return {kEstornado, true};
    if (l.situacao != SituacaoLado::Pesado) return {kAPesar, true};
    return {};
}

// One text for both sides. Side A's stands alone when there is no side B, or B's is empty or
// equal; B's stands alone when A's is empty. Only two different texts are joined, as "X / Y".
QString tipificacoes(const Carcaca& c) {
    if (c.b.situacao == SituacaoLado::Nenhum || c.b.tipificacao.isEmpty() ||
        c.a.tipificacao == c.b.tipificacao)
        return c.a.tipificacao;
    if (c.a.tipificacao.isEmpty()) return c.b.tipificacao;
    return c.a.tipificacao + " / " + c.b.tipificacao;
}


void linhasCarcacas(DocumentoPdf& d, const ExtratoLote& e) {
    Tabela t;
    t.colunas = {{TextosRelatorio::tr("Sequência"), 1.3, Qt::AlignRight},
                 {TextosRelatorio::tr("Lado A (kg)"), 1.8, Qt::AlignRight},
                 {TextosRelatorio::tr("Lado B (kg)"), 1.9, Qt::AlignRight},
                 {TextosRelatorio::tr("Carcaça (kg)"), 1.5, Qt::AlignRight},
                 {TextosRelatorio::tr("Classe"), 1.8, Qt::AlignLeft},
                 {TextosRelatorio::tr("Tipificação"), 2.2, Qt::AlignLeft},
                 {TextosRelatorio::tr("Destino"), 1.0, Qt::AlignLeft}};
    for (const Carcaca& c : e.carcacas) {
        // One weighed side is enough for a total here, unlike the day's histograms, which want
        // whole carcasses. With none weighed the cell stays blank instead of showing a zero.
        const bool algum =
            c.a.situacao == SituacaoLado::Pesado || c.b.situacao == SituacaoLado::Pesado;
        t.linhas.append({QString::number(c.sequencia), textoLado(c.a), textoLado(c.b),
                         algum ? numero(c.total()) : QString(), c.classe, tipificacoes(c),
                         c.destino});
    }
    // The row number is used as an index into e.carcacas, so the rows must stay one per carcass
    // and in the same order: skipping or sorting rows above would colour the wrong sides. Columns
    // 1 and 2 are sides A and B.
    t.estilo = [&e](int linha, int coluna) {
        const Carcaca& c = e.carcacas[linha];
        return coluna == 1 ? estiloLado(c.a) : coluna == 2 ? estiloLado(c.b) : Celula{};
    };
    d.tabela(t);
}

// Side counts come from the carcasses, heads and weights from the lot's totals. Without a totals
// row the lot's own head count stands for both Cabeças and Restantes, the rule the day's report
// also follows.
void totais(DocumentoPdf& d, const ExtratoLote& e) {
    const TotaisLote& t = e.totais;
    d.secao(TextosRelatorio::tr("Totais do lote"));
    d.campos(
        {{TextosRelatorio::tr("Lados pesados"), QString::number(e.lados(SituacaoLado::Pesado))},
         {TextosRelatorio::tr("Lados a pesar"), QString::number(e.lados(SituacaoLado::APesar))},
         {TextosRelatorio::tr("Lados estornados"),
          QString::number(e.lados(SituacaoLado::Estornado))},
         {TextosRelatorio::tr("Lados na linha DIF"), QString::number(e.lados(SituacaoLado::Dif))},
         {TextosRelatorio::tr("Cabeças (Totais)"),
          opcional(t.temLinha ? t.quantidadeLote : e.cabecas)},
         {TextosRelatorio::tr("Pesadas"), numero(t.pesadas)},
         {TextosRelatorio::tr("Graxaria"), numero(t.graxaria)},
         {TextosRelatorio::tr("Restantes"),
          t.temLinha ? opcional(t.restantes) : opcional(e.cabecas)},
         {TextosRelatorio::tr("Peso total (kg)"), numero(t.pesoTotal)},
         {TextosRelatorio::tr("Média por carcaça (kg)"), numero(t.mediaKg)},
         {TextosRelatorio::tr("Média por carcaça (@ de 15 kg)"), numero(t.mediaArroba)},
         {QString(), QString()}},
        4);
}

// Table and bars are filled in the same loop, so both keep the order of e.classes. The mean has
// two decimals, the other figures one.
void classes(DocumentoPdf& d, const ExtratoLote& e) {
    d.secao(TextosRelatorio::tr("Distribuição por classe"));
    if (e.classes.isEmpty()) {
        d.texto(TextosRelatorio::tr("Nenhum lado pesado."), kAPesar);
        return;
    }
    Tabela t;
    t.colunas = {{TextosRelatorio::tr("Classe"), 3, Qt::AlignLeft},
                 {TextosRelatorio::tr("Cabeças"), 1.2, Qt::AlignRight},
                 {TextosRelatorio::tr("Total (kg)"), 1.4, Qt::AlignRight},
                 {TextosRelatorio::tr("Média (kg)"), 1.4, Qt::AlignRight}};
    QList<Barra> barras;
    for (const LinhaClasse& c : e.classes) {
        t.linhas.append({c.classe, numero(c.cabecas), numero(c.total), numero(c.media, 2)});
        barras.append({c.classe, c.cabecas, numero(c.cabecas)});
    }
    d.tabela(t);
    d.barrasHorizontais(barras, QColor(60, 110, 180));
}

}  // namespace

QString arquivoExtrato(const QString& pasta, const ExtratoLote& e) {
    QString lote = e.numeroLote;
    // The lot number is free text. Whatever is not an unaccented letter, a digit, "_", "." or "-"
    // becomes "_", so a slash cannot turn into a folder: "12/A 3" gives "12_A_3".
    lote.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QDir(pasta).filePath(
        QStringLiteral("extrato-%1-lote-%2.pdf").arg(e.dataAbate.toString(Qt::ISODate), lote));
}

void gravarExtratoPdf(const ExtratoLote& e, const QString& arquivo) {
    const QString data = e.dataAbate.toString(QStringLiteral("dd/MM/yyyy"));
    DocumentoPdf d(arquivo, TextosRelatorio::tr("Extrato do lote %1").arg(e.numeroLote));
    // Runs as pages close, so e and data must outlive d. The three texts go into one arg() call,
    // which replaces them together: a "%2" inside the company name is not taken for a placeholder.
    d.rodape = [&] {
        return TextosRelatorio::tr("%1 · extrato do lote %2 de %3")
            .arg(e.empresa, e.numeroLote, data);
    };
    d.cabecalho(TextosRelatorio::tr("Extrato do lote %1").arg(e.numeroLote),
                e.empresa + "  ·  " +
                    (e.encerrado ? TextosRelatorio::tr("lote encerrado")
                                 : TextosRelatorio::tr("lote em pesagem")));
    // Eight pairs, four to a row. The blank one keeps the place beside the producer empty, so the
    // lot and the kill date end the first row and the other four fill the second. An unknown head
    // count is left blank.
    d.campos({{TextosRelatorio::tr("Pecuarista"), e.pecuarista},
              {QString(), QString()},
              {TextosRelatorio::tr("Lote"), e.numeroLote},
              {TextosRelatorio::tr("Data do abate"), data},
              {TextosRelatorio::tr("Ordem de compra"), QString::number(e.ordemCompra)},
              {TextosRelatorio::tr("Cabeças"), e.cabecas ? numero(*e.cabecas, 0) : QString()},
              {TextosRelatorio::tr("Linha de produção"), QString::number(e.linhaProducao)},
              {TextosRelatorio::tr("Carcaças na sequência"), QString::number(e.carcacas.size())}},
             4);
    d.secao(TextosRelatorio::tr("Carcaças"));
    linhasCarcacas(d, e);
    totais(d, e);
    classes(d, e);
    // Explains the states textoLado writes in the table, in the grey used there for sides still to
    // weigh.
    d.texto(TextosRelatorio::tr(
                "Pesos em kg como gravados pela estação. Um lado estornado foi retirado depois "
                "de pesado e não entra nos totais; \"a pesar\" ainda espera a balança."),
            kAPesar);
    // The last step, once everything is drawn: it closes the file and throws if it could not be
    // written.
    d.terminar();
}

}  // namespace pesagem::relatorios
