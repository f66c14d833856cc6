/*
 * Reads lots, carcasses, events and totals from the plant database and assembles them into the lot
 * statement, the day report and the flat list of sides. The same SQL serves one lot or a whole day
 * by swapping the filter text. Carcasses come in one pass, grouped by lot, after the traceability
 * events have been loaded into a map that settles which sides were reversed. Totals and classes
 * are queried lot by lot. The counting and listing functions work only on structures already read
 * and never touch the database.
 */
#include "dados_relatorio.h"

#include <QHash>

#include "consulta.h"
#include "erros.h"
#include "textos_relatorio.h"
#include "weighing/sql_pesagem.h"

namespace pesagem::relatorios {

namespace {

// The lots of a filter: one lot (:id_lote_abate) or every lot of a company's day.
const QString kFiltroLote = QStringLiteral("l.id_lote_abate = :id_lote_abate");
// The filters name the aliases l and o, so a query built from them must join lote_abate as l and
// ordem_compra_gado as o.
const QString kFiltroDia = QStringLiteral("l.data = :data AND o.codigo_empresa = :empresa");

// The order by production line is a rule, not a nicety: lerDia starts a new group whenever the
// line changes from one row to the next. The heads are summed in a subquery so that a lot with
// several pens still gives one row, and a lot without pens gives NULL instead of 0.
QString sqlLotes(const QString& filtro) {
    return R"sql(
SELECT l.id_lote_abate, l.numero_lote, l.data, l.data_encerramento, o.id_ordem_compra_gado,
       o.id_linha_producao, e.nome AS pecuarista, emp.razao_social,
       (SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
         WHERE lc.id_lote_abate = l.id_lote_abate) AS cabecas
  FROM lote_abate l
  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
  LEFT JOIN empresa emp ON emp.codigo_empresa = o.codigo_empresa
 WHERE )sql" +
           filtro + "\n ORDER BY o.id_linha_producao, l.sequencia, l.id_lote_abate";
}

// The kill sequence of the lots, a row per animal with its carcass weighing, if any. A carcass
// row that a reversal deleted leaves the animal's reference behind: its sides read as unweighed.
QString sqlCarcacas(const QString& filtro) {
    // The left joins keep an animal that has no carcass row yet. Destination and species prefer
    // what the carcass row says and fall back on the lot's destination and the animal's own
    // species.
    return R"sql(
SELECT r.id_lote_abate, r.sequencia_abate, r.data_abate, r.data_pesagem_banda_a,
       r.data_pesagem_banda_b, r.classificado_dif, r.classificado_dif_banda_b,
       c.peso1, c.peso2, c.nome_terminal, cl.descricao AS classe,
       ta.descricao AS tipificacao_a, tb.descricao AS tipificacao_b,
       ta.graxaria AS graxaria_a, tb.graxaria AS graxaria_b,
       COALESCE(dc.sigla, dl.sigla) AS destino, es.pesagem, es.descricao AS especie,
       es.id_grupo_especie
  FROM registro_abate r
  JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN carcaca_pesagem c ON c.id_carcaca_pesagem = r.id_carcaca_pesagem
  LEFT JOIN classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  LEFT JOIN tipificacao_gado ta ON ta.id_tipificacao_gado = c.id_tipificacao_gado
  LEFT JOIN tipificacao_gado tb ON tb.id_tipificacao_gado = c.id_tipificacao_gado_b
  LEFT JOIN destino_abate dc ON dc.id_destino_abate = c.id_destino_abate
  LEFT JOIN destino_abate dl ON dl.id_destino_abate = l.id_destino_abate
  LEFT JOIN especie_gado es ON es.id_especie_gado = COALESCE(c.id_especie_gado, r.id_especie)
 WHERE )sql" +
           filtro + "\n ORDER BY r.id_lote_abate, r.sequencia_abate, r.id_registro_abate";
}

// The traceability outbox's events of the lots' sides, oldest first: a reversal is recorded
// there only, as a cancellation after the side's weight.
QString sqlEventos(const QString& filtro) {
    // Events are tied to a lot through the kill date and sequence. The company is compared as
    // well, so that the same date and sequence in another company does not match. The order by
    // id_evento is what lets lerEventos keep the last event simply by overwriting.
    return R"sql(
SELECT r.id_lote_abate, ev.sequencia_abate, ev.banda, ev.tipo, ev.peso, ev.estacao,
       ev.data_criacao
  FROM rastreabilidade_evento ev
  JOIN registro_abate r ON r.data_abate = ev.data_abate
                       AND r.sequencia_abate = ev.sequencia_abate
  JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE o.codigo_empresa = ev.codigo_empresa AND )sql" +
           filtro + "\n ORDER BY ev.id_evento";
}

// Binds only the parameters the query names, so a caller may pass 0 or an empty date for whatever
// its filter does not use.
void definir(db::TQuery& q, double idLote, const QDate& data, int empresa) {
    if (q.nomesParametros().contains("id_lote_abate")) q.setParam("id_lote_abate", idLote);
    if (q.nomesParametros().contains("data")) q.setParam("data", data);
    if (q.nomesParametros().contains("empresa")) q.setParam("empresa", empresa);
}

// The last event of each side (lot, sequence, band) and the last weight reported for it.
struct UltimoEvento {
    // Follows the newest event of the side, whatever its type, while the fields below change only
    // with an event that carries a weight and is not a cancellation.
    bool cancelamento = false;
    std::optional<double> peso;
    QString estacao;
    QDateTime hora;
};
using ChaveLado = std::tuple<double, qint64, int>;

// Folds the events, oldest first, into one entry per side. A weight of 120.5 followed by
// CancelaPeso leaves cancelamento true and peso 120.5, the weight withdrawn; a later weight of 118
// turns it back to false with 118.
QMap<ChaveLado, UltimoEvento> lerEventos(db::TDatabase& db, const QString& filtro, double idLote,
                                         const QDate& data, int empresa) {
    db::TQuery q(db, "qryEventosRelatorio", sqlEventos(filtro));
    definir(q, idLote, data, empresa);
    q.Open();
    QMap<ChaveLado, UltimoEvento> m;
    for (q.First(); !q.Eof(); q.Next()) {
        UltimoEvento& u = m[{q.asFloat("id_lote_abate"), q.asInteger("sequencia_abate"),
                             int(q.asInteger("banda"))}];
        // Assigned on every event rather than accumulated, so a side weighed again after a
        // reversal no longer counts as cancelled.
        u.cancelamento = q.asString("tipo") == QLatin1String("CancelaPeso");
        if (!u.cancelamento && !q.isNull("peso")) {
            u.peso = q.asFloat("peso");
            u.estacao = q.asString("estacao");
            u.hora = q.asDateTime("data_criacao");
        }
    }
    return m;
}

// Reads one side from the current row, with the caller naming the columns of side A or B. The
// order of the tests decides: a stored weighing date wins over the DIF mark, and the DIF mark over
// a cancellation. When none applies the side keeps its default, still to weigh. evento may be
// null, for a side without events.
Lado lerLado(const db::TQuery& q, const char* data, const char* peso, const char* dif,
             const char* tipificacao, const char* graxaria, const UltimoEvento* evento) {
    Lado l;
    l.tipificacao = q.asString(tipificacao);
    l.graxaria = q.asInteger(graxaria) == 1;
    if (!q.isNull(data)) {
        l.situacao = SituacaoLado::Pesado;
        l.peso = q.asFloat(peso);
        l.pesoConhecido = true;
        l.hora = q.asDateTime(data);
        l.estacao = q.asString("nome_terminal");
    } else if (q.asInteger(dif) == 1) {
        l.situacao = SituacaoLado::Dif;
    } else if (evento && evento->cancelamento) {
        l.situacao = SituacaoLado::Estornado;
        // A cancellation with no earlier weight on record leaves the weight unknown, and the 0
        // stored next to it is only a filler.
        l.pesoConhecido = evento->peso.has_value();
        l.peso = evento->peso.value_or(0);
        l.hora = evento->hora;
        l.estacao = evento->estacao;
    }
    return l;
}

// Returns the animals of the filter by lot id, each list in kill order because the query sorts
// them so. A lot without animals has no entry, which is why callers fetch with value() and get an
// empty list.
QHash<double, QList<Carcaca>> lerCarcacas(db::TDatabase& db, const QString& filtro, double idLote,
                                          const QDate& data, int empresa) {
    const auto eventos = lerEventos(db, filtro, idLote, data, empresa);
    db::TQuery q(db, "qryCarcacasRelatorio", sqlCarcacas(filtro));
    definir(q, idLote, data, empresa);
    q.Open();
    QHash<double, QList<Carcaca>> porLote;
    for (q.First(); !q.Eof(); q.Next()) {
        const double lote = q.asFloat("id_lote_abate");
        Carcaca c;
        c.sequencia = q.asInteger("sequencia_abate");
        // The pointer refers into eventos, which is const and outlives the loop. Band 1 is side A
        // and band 2 is side B.
        auto evento = [&](int banda) -> const UltimoEvento* {
            const auto it = eventos.constFind({lote, c.sequencia, banda});
            return it == eventos.cend() ? nullptr : &*it;
        };
        c.a = lerLado(q, "data_pesagem_banda_a", "peso1", "classificado_dif", "tipificacao_a",
                      "graxaria_a", evento(1));
        c.especie = q.asString("especie");
        c.grupoEspecie = q.asInteger("id_grupo_especie");
        c.inteira = q.asString("pesagem") == QLatin1String("U");
        // Side B of a whole carcass is marked Nenhum so that it counts neither as weighed nor as
        // still to weigh; left at its default it would keep the lot from ever being complete.
        if (c.inteira)
            c.b.situacao = SituacaoLado::Nenhum;
        else
            c.b = lerLado(q, "data_pesagem_banda_b", "peso2", "classificado_dif_banda_b",
                          "tipificacao_b", "graxaria_b", evento(2));
        // With no side weighed the class stays empty, so an animal whose sides were both reversed
        // is listed without one.
        if (c.a.situacao == SituacaoLado::Pesado || c.b.situacao == SituacaoLado::Pesado)
            c.classe = q.asString("classe");
        c.destino = q.asString("destino");
        porLote[lote].append(c);
    }
    return porLote;
}

// Without a row the defaults are returned with temLinha false, which tells a lot with nothing
// counted from one whose totals are zero.
TotaisLote lerTotais(db::TDatabase& db, double idLote) {
    db::TQuery q(db, "Q_TotalLote", sql::Q_TotalLote);
    q.setParam("ID_LOTE_ABATE", idLote);
    q.Open();
    TotaisLote t;
    if (q.IsEmpty()) return t;
    t.temLinha = true;
    // These two stay empty when the column is NULL, so that a blank is not shown as 0.
    if (!q.isNull("QUANTIDADE_LOTE")) t.quantidadeLote = q.asFloat("QUANTIDADE_LOTE");
    if (!q.isNull("RESTANTES")) t.restantes = q.asFloat("RESTANTES");
    t.pesadas = q.asFloat("Pesadas");
    t.graxaria = q.asFloat("Graxaria");
    t.pesoTotal = q.asFloat("PESO_TOTAL");
    t.mediaKg = q.asFloat("MEDIA_KG");
    t.mediaArroba = q.asFloat("MEDIA_ARROBA");
    return t;
}

// The values are set by position in the order of LinhaClasse: class, heads, total, mean. Three of
// them are doubles, so a swap would compile without a warning.
QList<LinhaClasse> lerClasses(db::TDatabase& db, double idLote) {
    db::TQuery q(db, "Q_Classificacao", sql::Q_Classificacao);
    q.setParam("ID_LOTE_ABATE", idLote);
    q.Open();
    QList<LinhaClasse> r;
    for (q.First(); !q.Eof(); q.Next())
        r.append({q.asString("Classificação"), q.asFloat("Cabeças"), q.asFloat("Total"),
                  q.asFloat("Média")});
    return r;
}

// Fills only what the current row of an sqlLotes query holds. Carcasses, totals and classes are
// left for the caller to add.
ExtratoLote cabecalho(const db::TQuery& q) {
    ExtratoLote e;
    e.idLote = q.asFloat("id_lote_abate");
    e.empresa = q.asString("razao_social");
    e.pecuarista = q.asString("pecuarista");
    e.numeroLote = q.asString("numero_lote");
    e.ordemCompra = q.asInteger("id_ordem_compra_gado");
    e.linhaProducao = q.asInteger("id_linha_producao");
    e.dataAbate = q.asDate("data");
    if (!q.isNull("cabecas")) e.cabecas = q.asFloat("cabecas");
    e.encerrado = !q.isNull("data_encerramento");
    return e;
}

}  // namespace

// A reversed side keeps its withdrawn weight in peso, hence the test: with A weighed at 120.5 and
// B reversed at 118 the total is 120.5.
double Carcaca::total() const {
    double t = 0;
    for (const Lado* l : {&a, &b})
        if (l->situacao == SituacaoLado::Pesado) t += l->peso;
    return t;
}

// Counts sides, not animals: a carcass with both sides weighed adds 2, and one weighed whole adds
// 1.
int ExtratoLote::lados(SituacaoLado s) const {
    int n = 0;
    for (const Carcaca& c : carcacas) n += (c.a.situacao == s) + (c.b.situacao == s);
    return n;
}

double acharLote(db::TDatabase& db, const QString& numero, const QDate& data, int empresa) {
    QString sql =
        "SELECT l.id_lote_abate FROM lote_abate l"
        " JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado"
        " WHERE l.numero_lote = :numero AND o.codigo_empresa = :empresa";
    // This condition must stay the same as the one that binds :data below, or the text and its
    // parameters would disagree.
    if (data.isValid()) sql += " AND l.data = :data";
    db::TQuery q(db, "qryAchaLoteRelatorio", sql + " ORDER BY l.data DESC, l.id_lote_abate DESC");
    q.setParam("numero", numero);
    q.setParam("empresa", empresa);
    if (data.isValid()) q.setParam("data", data);
    q.Open();
    if (q.IsEmpty())
        throw Erro(
            data.isValid()
                ? TextosRelatorio::tr("não há lote %1 em %2 na empresa %3")
                      .arg(numero, data.toString(Qt::ISODate))
                      .arg(empresa)
                : TextosRelatorio::tr("não há lote %1 na empresa %2").arg(numero).arg(empresa));
    // Only the first row is used; the descending order makes it the newest date and, within a
    // date, the highest id.
    return q.asFloat("id_lote_abate");
}

// Throws when the id does not exist, while a lot with no animals yet gives a statement with an
// empty list. The empty date and company 0 are not used, as the lot filter names neither.
ExtratoLote lerExtrato(db::TDatabase& db, double idLote) {
    db::TQuery q(db, "qryLoteRelatorio", sqlLotes(kFiltroLote));
    q.setParam("id_lote_abate", idLote);
    q.Open();
    if (q.IsEmpty()) throw Erro(TextosRelatorio::tr("o lote %1 não existe").arg(idLote));
    ExtratoLote e = cabecalho(q);
    e.carcacas = lerCarcacas(db, kFiltroLote, idLote, {}, 0).value(idLote);
    e.totais = lerTotais(db, idLote);
    e.classes = lerClasses(db, idLote);
    return e;
}

bool loteCompleto(db::TDatabase& db, double idLote) {
    // Not by the summary's remainder: it counts a side of a species weighed whole as half a head,
    // so such a lot would never end.
    const ExtratoLote e = lerExtrato(db, idLote);
    // A lot without a head count is never complete, nor is one whose sides all went to DIF, since
    // at least one must be weighed. With 3 heads, 3 animals, 5 sides weighed and 1 DIF it is
    // complete; reverse one of those sides and it no longer is.
    return e.cabecas && e.carcacas.size() >= *e.cabecas && e.lados(SituacaoLado::APesar) == 0 &&
           e.lados(SituacaoLado::Estornado) == 0 && e.lados(SituacaoLado::Pesado) > 0;
}

// Lists side A before side B, animal by animal in the order of the statement.
QList<LinhaLado> ladosDoExtrato(const ExtratoLote& e) {
    QList<LinhaLado> r;
    for (const Carcaca& c : e.carcacas)
        for (const auto& [banda, lado] :
             {std::pair{QChar('A'), &c.a}, std::pair{QChar('B'), &c.b}}) {
            // DIF sides, sides still to weigh and the missing side B of a whole carcass get no
            // row.
            if (lado->situacao != SituacaoLado::Pesado && lado->situacao != SituacaoLado::Estornado)
                continue;
            // Set by position, so the order must follow the fields of LinhaLado.
            r.append({e.dataAbate, e.numeroLote, c.sequencia, banda, lado->peso,
                      lado->pesoConhecido, c.classe, lado->estacao, lado->hora,
                      lado->situacao == SituacaoLado::Estornado});
        }
    return r;
}

// Keeps the report's order: production line, then lot, then animal.
QList<LinhaLado> ladosDoDia(const RelatorioDia& dia) {
    QList<LinhaLado> r;
    for (const LinhaDia& l : dia.linhas)
        for (const ExtratoLote& e : l.lotes) r += ladosDoExtrato(e);
    return r;
}

RelatorioDia lerDia(db::TDatabase& db, const QDate& data, int empresa) {
    RelatorioDia r;
    r.data = data;
    // One read covers the whole day; the loop below only picks each lot's list out of it.
    const auto carcacas = lerCarcacas(db, kFiltroDia, 0, data, empresa);
    db::TQuery lotes(db, "qryLotesDiaRelatorio", sqlLotes(kFiltroDia));
    definir(lotes, 0, data, empresa);
    lotes.Open();
    db::TQuery dia(db, "Q_TotalDia", sql::Q_TotalDia);
    for (lotes.First(); !lotes.Eof(); lotes.Next()) {
        ExtratoLote e = cabecalho(lotes);
        r.empresa = e.empresa;
        e.carcacas = carcacas.value(e.idLote);
        e.totais = lerTotais(db, e.idLote);
        e.classes = lerClasses(db, e.idLote);
        if (r.linhas.isEmpty() || r.linhas.last().linhaProducao != e.linhaProducao) {
            LinhaDia l;
            l.linhaProducao = e.linhaProducao;
            // One query object serves all the lines, so both parameters are set again before each
            // Open.
            dia.setParam("DATA_ABATE", data);
            dia.setParam("ID_LINHA_PRODUCAO", e.linhaProducao);
            dia.Open();
            if (!dia.IsEmpty()) {
                if (!dia.isNull("CABECAS")) l.cabecas = dia.asFloat("CABECAS");
                if (!dia.isNull("RESTANTES")) l.restantes = dia.asFloat("RESTANTES");
                l.pesadas = dia.asFloat("PESADAS");
                l.graxaria = dia.asFloat("GRAXARIA");
            }
            r.linhas.append(l);
        }
        r.linhas.last().lotes.append(e);
    }
    db::TQuery nomes(db, "qryLinhasRelatorio",
                     "SELECT id_linha_producao, descricao FROM linha_producao");
    nomes.Open();
    // A line with no row in linha_producao keeps an empty description.
    for (LinhaDia& l : r.linhas)
        if (nomes.Locate("id_linha_producao", l.linhaProducao))
            l.descricao = nomes.asString("descricao");
    // Counts the day's events by their own date and company, without going through the lots.
    db::TQuery saida(db, "qrySaidaRelatorio",
                     "SELECT situacao, COUNT(*) AS n FROM rastreabilidade_evento"
                     " WHERE data_abate = :data AND codigo_empresa = :empresa GROUP BY situacao");
    saida.setParam("data", data);
    saida.setParam("empresa", empresa);
    saida.Open();
    for (saida.First(); !saida.Eof(); saida.Next())
        r.saidaRastreabilidade[saida.asString("situacao")] = int(saida.asInteger("n"));
    // A day without lots never set the name in the loop, so it is read from the company's own row.
    if (r.empresa.isEmpty()) {
        db::TQuery emp(db, "qryEmpresaRelatorio",
                       "SELECT razao_social FROM empresa WHERE codigo_empresa = :empresa");
        emp.setParam("empresa", empresa);
        emp.Open();
        r.empresa = emp.asString("razao_social");
    }
    return r;
}

}  // namespace pesagem::relatorios
