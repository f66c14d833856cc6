// The supervisor's report of a day: a page (or more) per production line with its lots and their
// totals as the screen gives them, the carcass weights of each species group, the sides each
// station weighed hour by hour, the classes, the reversals and the traceability outbox.
#include <QMap>
#include <set>

#include "documento_pdf.h"
#include "relatorios.h"
#include "textos_relatorio.h"

namespace pesagem::relatorios {

namespace {


// One row per lot, its cells in the order of the column list above them. A lot without a totals
// row (temLinha false) falls back on its own head count for both Totais and Restantes: with
// cabecas at 40 and no row, both cells show 40.
void lotes(DocumentoPdf& d, const LinhaDia& l) {
    d.secao(TextosRelatorio::tr("Lotes"));
    Tabela t;
    t.colunas = {{TextosRelatorio::tr("Lote"), 1.3, Qt::AlignLeft},
                 {TextosRelatorio::tr("Pecuarista"), 2.6, Qt::AlignLeft},
                 {TextosRelatorio::tr("Totais"), 1, Qt::AlignRight},
                 {TextosRelatorio::tr("Pesadas"), 1.1, Qt::AlignRight},
                 {TextosRelatorio::tr("Graxaria"), 1.1, Qt::AlignRight},
                 {TextosRelatorio::tr("Restantes"), 1.2, Qt::AlignRight},
                 {TextosRelatorio::tr("Peso (kg)"), 1.3, Qt::AlignRight},
                 {TextosRelatorio::tr("kg/carcaça"), 1.3, Qt::AlignRight},
                 {TextosRelatorio::tr("@/carcaça"), 1.2, Qt::AlignRight}};
    for (const ExtratoLote& e : l.lotes) {
        const TotaisLote& x = e.totais;
        t.linhas.append({e.numeroLote, e.pecuarista,
                         opcional(x.temLinha ? x.quantidadeLote : e.cabecas), numero(x.pesadas),
                         numero(x.graxaria),
                         x.temLinha ? opcional(x.restantes) : opcional(e.cabecas),
                         numero(x.pesoTotal), numero(x.mediaKg), numero(x.mediaArroba)});
    }
    d.tabela(t);
}

// Bins of a round width, at most 14 of them, over the weights of the whole carcasses.
QList<Barra> histograma(const QList<double>& pesos, double& largura) {
    // With no weights there is no smallest or largest to dereference; largura then keeps the
    // caller's value.
    if (pesos.isEmpty()) return {};
    const auto [menor, maior] = std::minmax_element(pesos.begin(), pesos.end());
    // The narrowest width that spreads the weights over few enough bins wins. For 212 to 289 kg, a
    // width of 5 gives bins 42 to 57, a difference of 15, so the loop goes on; 10 gives 21 to 28,
    // a difference of 7, and it stops.
    for (double w : {5.0, 10.0, 20.0, 25.0, 50.0, 100.0}) {
        largura = w;
        if ((std::floor(*maior / w) - std::floor(*menor / w)) < 14) break;
    }
    // The first bin starts on a multiple of the width, not at the lightest weight: 212 kg with a
    // width of 10 starts at 210, and up to 289 kg there are 28 - 21 + 1 = 8 bins, labelled 210 to
    // 280.
    const double inicio = std::floor(*menor / largura) * largura;
    const int n = int(std::floor(*maior / largura) - std::floor(*menor / largura)) + 1;
    QList<Barra> b(n);
    for (int i = 0; i < n; ++i) b[i].rotulo = QString::number(inicio + i * largura);
    // The index uses the same floors as n, so the lightest weight falls in bin 0 and the heaviest
    // in bin n - 1. A weight on a boundary belongs to the bin it opens: 220 goes to the one
    // labelled 220.
    for (double p : pesos)
        b[int(std::floor(p / largura) - std::floor(*menor / largura))].valor += 1;
    for (Barra& x : b) x.texto = QString::number(x.valor);
    return b;
}

// Groups the weights over all the lots of the line, then draws one histogram for each species
// group. A group without a whole carcass never enters the map and so gets no section.
void pesosCarcacas(DocumentoPdf& d, const LinhaDia& l) {
    // Carcasses with every side weighed, by species group.
    QMap<qint64, QList<double>> pesos;
    // A group may hold several species; the set keeps each name once and sorted for the heading.
    QMap<qint64, std::set<QString>> especies;
    for (const ExtratoLote& e : l.lotes)
        for (const Carcaca& c : e.carcacas) {
            // Side A must be weighed. Side B must be too, unless c.inteira is set, when A alone
            // makes the carcass whole. Half-weighed carcasses are left out because their partial
            // totals would look like light animals.
            const bool inteira = c.a.situacao == SituacaoLado::Pesado &&
                                 (c.inteira || c.b.situacao == SituacaoLado::Pesado);
            if (!inteira) continue;
            pesos[c.grupoEspecie].append(c.total());
            especies[c.grupoEspecie].insert(c.especie);
        }
    for (auto it = pesos.cbegin(); it != pesos.cend(); ++it) {
        QStringList nomes(especies[it.key()].begin(), especies[it.key()].end());
        double largura = 5;
        // Must run before the heading is written: it sets largura to the chosen bin width, which
        // the heading prints as %3.
        const QList<Barra> barras = histograma(it.value(), largura);
        d.secao(TextosRelatorio::tr("Peso das carcaças inteiras: %1 — %2 carcaças, faixas de %3 kg")
                    .arg(nomes.join(", "))
                    .arg(it.value().size())
                    .arg(largura));
        d.barrasVerticais(barras, QColor(60, 110, 180), 22);
    }
}

// Counts weighed sides by hour and station in one pass, then builds the chart and the table from
// the same counts. A weighed side without a valid time has no hour to go under and is not counted
// here, so the totals can be lower than the side count at the top of the page.
void ladosPorHora(DocumentoPdf& d, const LinhaDia& l) {
    // Keyed by hour, so rows and bars come out in time order. Only hours with a weighing exist as
    // keys; a quiet hour between two busy ones is not drawn as zero.
    QMap<int, QMap<QString, int>> porHora;
    std::set<QString> estacoes;
    for (const ExtratoLote& e : l.lotes)
        for (const Carcaca& c : e.carcacas)
            for (const Lado* x : {&c.a, &c.b})
                if (x->situacao == SituacaoLado::Pesado && x->hora.isValid()) {
                    ++porHora[x->hora.time().hour()][x->estacao];
                    estacoes.insert(x->estacao);
                }
    d.secao(TextosRelatorio::tr("Lados pesados por hora e estação"));
    if (porHora.isEmpty()) {
        d.texto(TextosRelatorio::tr("Nenhum lado pesado."));
        return;
    }
    Tabela t;
    t.colunas.append({TextosRelatorio::tr("Hora"), 1, Qt::AlignLeft});
    // The columns follow the set's order, and the row loop below walks the same set; both must
    // keep to it or counts land under the wrong station. An empty station name is headed "?".
    for (const QString& s : estacoes)
        t.colunas.append({s.isEmpty() ? "?" : s, 1.4, Qt::AlignRight});
    t.colunas.append({TextosRelatorio::tr("Total"), 1, Qt::AlignRight});
    QList<Barra> barras;
    for (auto it = porHora.cbegin(); it != porHora.cend(); ++it) {
        // Padded to two digits, which the bar's label relies on when it takes the first two
        // characters: hour 7 gives "07:00" in the table and "07h" under the bar.
        QStringList linha = {QStringLiteral("%1:00").arg(it.key(), 2, 10, QChar('0'))};
        int total = 0;
        for (const QString& s : estacoes) {
            // value() gives 0 for a station that weighed nothing in this hour and, unlike
            // operator[], adds no entry.
            linha << QString::number(it.value().value(s));
            total += it.value().value(s);
        }
        linha << QString::number(total);
        t.linhas.append(linha);
        barras.append({linha[0].left(2) + "h", double(total), QString::number(total)});
    }
    d.barrasVerticais(barras, QColor(70, 150, 110), 16);
    d.tabela(t);
}

void classesDia(DocumentoPdf& d, const LinhaDia& l) {
    // Each lot's class panel (the screen's), its heads added class by class.
    QMap<QString, double> cabecas;
    for (const ExtratoLote& e : l.lotes)
        for (const LinhaClasse& c : e.classes) cabecas[c.classe] += c.cabecas;
    d.secao(TextosRelatorio::tr("Distribuição por classe (cabeças)"));
    QList<Barra> barras;
    // The map is sorted by class name, so the bars are in that order and not by size.
    for (auto it = cabecas.cbegin(); it != cabecas.cend(); ++it)
        barras.append({it.key(), it.value(), numero(it.value())});
    if (barras.isEmpty()) d.texto(TextosRelatorio::tr("Nenhum lado pesado."));
    d.barrasHorizontais(barras, QColor(60, 110, 180));
}

// Lists sides, not carcasses: one with both sides reversed gives two entries and counts twice in
// the heading. The weight follows only when it is known, as in "lado B (131.4 kg)".
void estornos(DocumentoPdf& d, const LinhaDia& l) {
    QStringList itens;
    for (const ExtratoLote& e : l.lotes)
        for (const Carcaca& c : e.carcacas)
            for (const auto& [banda, x] : {std::pair{'A', &c.a}, std::pair{'B', &c.b}})
                if (x->situacao == SituacaoLado::Estornado)
                    itens << TextosRelatorio::tr("lote %1, sequência %2, lado %3%4")
                                 .arg(e.numeroLote)
                                 .arg(c.sequencia)
                                 .arg(QChar(banda))
                                 .arg(x->pesoConhecido ? " (" + numero(x->peso) + " kg)"
                                                       : QString());
    d.secao(TextosRelatorio::tr("Lados estornados: %1").arg(itens.size()));
    if (!itens.isEmpty()) d.texto(itens.join("; "), QColor(180, 20, 20));
}

// The counts belong to the whole day and not to one production line, so each line's pages show the
// same figures; the heading says so.
void saida(DocumentoPdf& d, const RelatorioDia& r) {
    d.secao(
        TextosRelatorio::tr("Fila de saída da rastreabilidade (eventos do dia, todas as linhas)"));
    QList<QPair<QString, QString>> pares;
    // These strings are both the lookup keys and the labels printed, which is why they do not go
    // through tr().
    for (const char* s : {"pendente", "enviando", "enviado", "falhou"})
        pares.append({QString::fromLatin1(s), QString::number(r.saidaRastreabilidade.value(s))});
    d.campos(pares, 4);
}

}  // namespace

void gravarDiaPdf(const RelatorioDia& r, const QString& arquivo) {
    const QString data = r.data.toString(QStringLiteral("dd/MM/yyyy"));
    DocumentoPdf d(arquivo, TextosRelatorio::tr("Relatório do dia %1").arg(data));
    // Called later, as each page closes, and holds r and data by reference. data is declared
    // before d and so outlives it.
    d.rodape = [&] { return TextosRelatorio::tr("%1 · relatório do dia %2").arg(r.empresa, data); };
    if (r.linhas.isEmpty()) {
        d.cabecalho(TextosRelatorio::tr("Relatório do dia %1").arg(data), r.empresa);
        d.texto(TextosRelatorio::tr("Nenhum lote neste dia."));
    }
    for (int i = 0; i < r.linhas.size(); ++i) {
        const LinhaDia& l = r.linhas[i];
        // The document already starts on its first page; a new one is opened only from the second
        // production line on.
        if (i > 0) d.novaPagina();
        const QString nome =
            l.descricao.isEmpty()
                ? TextosRelatorio::tr("Linha %1").arg(l.linhaProducao)
                : TextosRelatorio::tr("Linha %1 (%2)").arg(l.linhaProducao).arg(l.descricao);
        d.cabecalho(TextosRelatorio::tr("Relatório do dia %1 — %2").arg(data, nome), r.empresa);
        int pesados = 0;
        for (const ExtratoLote& e : l.lotes) pesados += e.lados(SituacaoLado::Pesado);
        d.campos({{TextosRelatorio::tr("Lotes"), QString::number(l.lotes.size())},
                  {TextosRelatorio::tr("Lados pesados"), QString::number(pesados)},
                  {TextosRelatorio::tr("Cabeças (Totais)"), opcional(l.cabecas)},
                  {TextosRelatorio::tr("Pesadas"), numero(l.pesadas)},
                  {TextosRelatorio::tr("Graxaria"), numero(l.graxaria)},
                  {TextosRelatorio::tr("Restantes"), opcional(l.restantes)}},
                 6);
        lotes(d, l);
        pesosCarcacas(d, l);
        ladosPorHora(d, l);
        classesDia(d, l);
        estornos(d, l);
        saida(d, r);
    }
    // Called here and not left to the destructor so that a failure to write reaches the caller as
    // an exception.
    d.terminar();
}

}  // namespace pesagem::relatorios
