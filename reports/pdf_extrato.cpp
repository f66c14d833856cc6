// The producer's statement: who and what, one line per kill sequence, the lot's totals and its
// class distribution as the weighing screen's summaries give them.
#include <QDir>
#include <QRegularExpression>

#include "documento_pdf.h"
#include "relatorios.h"
#include "textos_relatorio.h"

namespace pesagem::relatorios {

namespace {

using T = TextosRelatorio;

const QColor kEstornado(180, 20, 20);
const QColor kAPesar(120, 120, 120);

QString textoLado(const Lado& l) {
    switch (l.situacao) {
    case SituacaoLado::Pesado: return numero(l.peso);
    case SituacaoLado::Dif: return T::tr("linha DIF");
    case SituacaoLado::Estornado:
        return l.pesoConhecido ? T::tr("estornado (%1)").arg(numero(l.peso)) : T::tr("estornado");
    case SituacaoLado::APesar: return T::tr("a pesar");
    case SituacaoLado::Nenhum: return QStringLiteral("—");
    }
    return {};
}

Celula estiloLado(const Lado& l) {
    if (l.situacao == SituacaoLado::Estornado) return {kEstornado, true};
    if (l.situacao != SituacaoLado::Pesado) return {kAPesar, true};
    return {};
}

QString tipificacoes(const Carcaca& c) {
    if (c.b.situacao == SituacaoLado::Nenhum || c.b.tipificacao.isEmpty() ||
        c.a.tipificacao == c.b.tipificacao)
        return c.a.tipificacao;
    if (c.a.tipificacao.isEmpty()) return c.b.tipificacao;
    return c.a.tipificacao + " / " + c.b.tipificacao;
}

QString opcional(const std::optional<double>& v) { return v ? numero(*v) : QString(); }

void linhasCarcacas(DocumentoPdf& d, const ExtratoLote& e) {
    Tabela t;
    t.colunas = {{T::tr("Sequência"), 1.3, Qt::AlignRight},
                 {T::tr("Lado A (kg)"), 1.8, Qt::AlignRight},
                 {T::tr("Lado B (kg)"), 1.9, Qt::AlignRight},
                 {T::tr("Carcaça (kg)"), 1.5, Qt::AlignRight},
                 {T::tr("Classe"), 1.8, Qt::AlignLeft},
                 {T::tr("Tipificação"), 2.2, Qt::AlignLeft},
                 {T::tr("Destino"), 1.0, Qt::AlignLeft}};
    for (const Carcaca& c : e.carcacas) {
        const bool algum = c.a.situacao == SituacaoLado::Pesado || c.b.situacao == SituacaoLado::Pesado;
        t.linhas.append({QString::number(c.sequencia), textoLado(c.a), textoLado(c.b),
                         algum ? numero(c.total()) : QString(), c.classe, tipificacoes(c),
                         c.destino});
    }
    t.estilo = [&e](int linha, int coluna) {
        const Carcaca& c = e.carcacas[linha];
        return coluna == 1 ? estiloLado(c.a) : coluna == 2 ? estiloLado(c.b) : Celula{};
    };
    d.tabela(t);
}

void totais(DocumentoPdf& d, const ExtratoLote& e) {
    const TotaisLote& t = e.totais;
    d.secao(T::tr("Totais do lote"));
    d.campos({{T::tr("Lados pesados"), QString::number(e.lados(SituacaoLado::Pesado))},
              {T::tr("Lados a pesar"), QString::number(e.lados(SituacaoLado::APesar))},
              {T::tr("Lados estornados"), QString::number(e.lados(SituacaoLado::Estornado))},
              {T::tr("Lados na linha DIF"), QString::number(e.lados(SituacaoLado::Dif))},
              {T::tr("Cabeças (Totais)"), opcional(t.temLinha ? t.quantidadeLote : e.cabecas)},
              {T::tr("Pesadas"), numero(t.pesadas)},
              {T::tr("Graxaria"), numero(t.graxaria)},
              {T::tr("Restantes"), t.temLinha ? opcional(t.restantes) : opcional(e.cabecas)},
              {T::tr("Peso total (kg)"), numero(t.pesoTotal)},
              {T::tr("Média por carcaça (kg)"), numero(t.mediaKg)},
              {T::tr("Média por carcaça (@ de 15 kg)"), numero(t.mediaArroba)},
              {QString(), QString()}},
             4);
}

void classes(DocumentoPdf& d, const ExtratoLote& e) {
    d.secao(T::tr("Distribuição por classe"));
    if (e.classes.isEmpty()) {
        d.texto(T::tr("Nenhum lado pesado."), kAPesar);
        return;
    }
    Tabela t;
    t.colunas = {{T::tr("Classe"), 3, Qt::AlignLeft},
                 {T::tr("Cabeças"), 1.2, Qt::AlignRight},
                 {T::tr("Total (kg)"), 1.4, Qt::AlignRight},
                 {T::tr("Média (kg)"), 1.4, Qt::AlignRight}};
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
    lote.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QDir(pasta).filePath(
        QStringLiteral("extrato-%1-lote-%2.pdf").arg(e.dataAbate.toString(Qt::ISODate), lote));
}

void gravarExtratoPdf(const ExtratoLote& e, const QString& arquivo) {
    const QString data = e.dataAbate.toString(QStringLiteral("dd/MM/yyyy"));
    DocumentoPdf d(arquivo, T::tr("Extrato do lote %1").arg(e.numeroLote));
    d.rodape = [&] {
        return T::tr("%1 · extrato do lote %2 de %3").arg(e.empresa, e.numeroLote, data);
    };
    d.cabecalho(T::tr("Extrato do lote %1").arg(e.numeroLote),
                e.empresa + "  ·  " +
                    (e.encerrado ? T::tr("lote encerrado") : T::tr("lote em pesagem")));
    d.campos({{T::tr("Pecuarista"), e.pecuarista},
              {QString(), QString()},
              {T::tr("Lote"), e.numeroLote},
              {T::tr("Data do abate"), data},
              {T::tr("Ordem de compra"), QString::number(e.ordemCompra)},
              {T::tr("Cabeças"), e.cabecas ? numero(*e.cabecas, 0) : QString()},
              {T::tr("Linha de produção"), QString::number(e.linhaProducao)},
              {T::tr("Carcaças na sequência"), QString::number(e.carcacas.size())}},
             4);
    d.secao(T::tr("Carcaças"));
    linhasCarcacas(d, e);
    totais(d, e);
    classes(d, e);
    d.texto(T::tr("Pesos em kg como gravados pela estação. Um lado estornado foi retirado depois "
                  "de pesado e não entra nos totais; \"a pesar\" ainda espera a balança."),
            kAPesar);
    d.terminar();
}

}  // namespace pesagem::relatorios
