/*
 * Builds in-memory datasets for one slaughter day out of the plant database. Each builder declares
 * its columns, creates the dataset and then copies query rows into it one by one with Append,
 * setCampo and Post; the invoice builder stops before the copying. The queries over kill records
 * share one helper that binds the day and the optional lot filter. Lot identity is composed in one
 * place too, so that a lot has the same text in the schedule, the classification, the weighed
 * sides and the correlation.
 */
#include "dados_rastreabilidade.h"

#include <QStringList>

#include "consulta.h"

namespace pesagem::programa {

namespace {

// The lots of the day with their kill numbers, their destination and owner.
const char* const kLotesDoDia =
    "SELECT L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.SEQUENCIA, L.NUMERO_LOTE, D.SIGLA,"
    " E.NOME AS NOME_PRODUTOR, COUNT(R.ID_REGISTRO_ABATE) AS QUANTIDADE,"
    " MIN(R.SEQUENCIA_ABATE) AS PRIMEIRA, MAX(R.SEQUENCIA_ABATE) AS ULTIMA"
    " FROM REGISTRO_ABATE R INNER JOIN LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"
    " LEFT JOIN DESTINO_ABATE D ON D.ID_DESTINO_ABATE = L.ID_DESTINO_ABATE"
    " LEFT JOIN ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
    " LEFT JOIN ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"
    " WHERE R.DATA_ABATE = :DATA AND (:TODOS = 1 OR L.NUMERO_LOTE = :LOTE)"
    " GROUP BY L.ID_LOTE_ABATE, L.ID_ORDEM_COMPRA_GADO, L.SEQUENCIA, L.NUMERO_LOTE, D.SIGLA,"
    " E.NOME ORDER BY MIN(R.SEQUENCIA_ABATE)";

void abrirLotes(db::TQuery& q, const QDate& dia, const QString& lote) {
    q.setParam("DATA", dia);
    q.setParam("TODOS", lote.isEmpty() ? 1 : 0);
    q.setParam("LOTE", lote);
    q.Open();
}

// Purchase order and sequence joined by a hyphen: order 345 with sequence 2 gives "345-2". The
// query must select both columns and stand on a row. This is not NUMERO_LOTE, which is what the
// lot filter compares.
QString idLote(const db::TQuery& q) {
    return q.asString("ID_ORDEM_COMPRA_GADO") + "-" + q.asString("SEQUENCIA");
}

// The lot's pens in the order of their row ids, such as "3,7"; a lot without pens gives an empty
// text. It opens a query of its own, so the caller's cursor over the lots stays where it is.
QString currais(db::TDatabase& banco, qint64 idLoteAbate) {
    db::TQuery q(banco, "qryCurraisLote",
                 "SELECT CURRAL FROM LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = :ID"
                 " ORDER BY ID_LOTE_ABATE_CURRAL");
    q.setParam("ID", idLoteAbate);
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) l << q.asString("CURRAL");
    return l.join(',');
}

// The company's registration number without punctuation: "12.345.678/0001-90" becomes
// "12345678000190". A company code that is not in EMPRESA gives an empty text, not an error.
QString cnpjEmpresa(db::TDatabase& banco, int empresa) {
    db::TQuery q(banco, "qryEmpresa", "SELECT CGC FROM EMPRESA WHERE CODIGO_EMPRESA = :E");
    q.setParam("E", empresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.asString("CGC").remove('.').remove('/').remove('-');
}

}  // namespace

// One row per lot, ordered by the lot's first kill number. A lot appears when it has kill records
// on the day; the LEFT JOINs keep it even when it has no destination, purchase order or owner.
TClientDataSet escalaDoDia(db::TDatabase& banco, const QDate& dia, int empresa) {
    TClientDataSet ds;
    for (const char* c :
         {"NUMERO_ORDEM_PRODUCAO", "CNPJ_FRIGORIFICO", "ID_LOTE_ECOTRACE", "SEQUENCIA",
          "SEQUENCIA_INICIAL_LOTE", "CURRAIS", "SIGLA", "NOME_PRODUTOR"})
        ds.adicionarCampo(c, TipoCampoDados::Texto);
    ds.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    ds.adicionarCampo("QUANTIDADE", TipoCampoDados::Inteiro);
    ds.CreateDataSet();
    // The same for every row, so it is read once before the loop, while the pens need a query per
    // lot.
    const QString cnpj = cnpjEmpresa(banco, empresa);
    db::TQuery q(banco, "qryLotesDoDia", kLotesDoDia);
    abrirLotes(q, dia, {});
    for (q.First(); !q.Eof(); q.Next()) {
        ds.Append();
        ds.setCampo("NUMERO_ORDEM_PRODUCAO", q.asString("ID_ORDEM_COMPRA_GADO"));
        ds.setCampo("DATA_ABATE", dia);
        ds.setCampo("CNPJ_FRIGORIFICO", cnpj);
        ds.setCampo("ID_LOTE_ECOTRACE", idLote(q));
        ds.setCampo("SEQUENCIA", q.asString("SEQUENCIA"));
        // The lowest kill number of the lot on the day, kept as text here. QUANTIDADE counts the
        // records, so a lot with numbers 41, 42 and 60 has first number 41 and quantity 3, not 20.
        ds.setCampo("SEQUENCIA_INICIAL_LOTE", q.asString("PRIMEIRA"));
        ds.setCampo("CURRAIS", currais(banco, q.asInteger("ID_LOTE_ABATE")));
        ds.setCampo("SIGLA", q.asString("SIGLA"));
        ds.setCampo("QUANTIDADE", q.asInteger("QUANTIDADE"));
        ds.setCampo("NOME_PRODUTOR", q.asString("NOME_PRODUTOR"));
        ds.Post();
    }
    return ds;
}

// The columns exist even though there are no rows, so a reader can go through this dataset like
// the others and simply find nothing.
TClientDataSet notasFiscaisDoDia() {
    TClientDataSet ds;
    for (const char* c : {"CHAVE_ACESSO", "NUMERO_NOTA_FISCAL_PRODUTOR", "SERIE"})
        ds.adicionarCampo(c, TipoCampoDados::Texto);
    ds.CreateDataSet();
    return ds;
}

// Gives up to two rows per animal, in kill order with side 1 before side 2. Kill number 17 with
// both sides weighed at 130.5 and 128.0 gives (17, 1, 130.5) and (17, 2, 128.0). The INNER JOIN
// leaves out animals with no carcass row.
TClientDataSet classificacaoDoDia(db::TDatabase& banco, const QDate& dia, const QString& lote) {
    db::TQuery q(banco, "qryClassificacaoDoDia",
                 "SELECT R.SEQUENCIA_ABATE, R.SEXO, R.DATA_PESAGEM_BANDA_A,"
                 " R.DATA_PESAGEM_BANDA_B, C.PESO1, C.PESO2, C.ID_RACA, C.ID_DESTINO_ABATE,"
                 " L.ID_ORDEM_COMPRA_GADO, L.SEQUENCIA"
                 " FROM REGISTRO_ABATE R INNER JOIN CARCACA_PESAGEM C"
                 " ON C.ID_CARCACA_PESAGEM = R.ID_CARCACA_PESAGEM"
                 " INNER JOIN LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"
                 " WHERE R.DATA_ABATE = :DATA AND (:TODOS = 1 OR L.NUMERO_LOTE = :LOTE)"
                 " ORDER BY R.SEQUENCIA_ABATE");
    abrirLotes(q, dia, lote);
    TClientDataSet ds;
    ds.adicionarCampo("data_abate", TipoCampoDados::Data);
    ds.adicionarCampo("nr_sequencial", TipoCampoDados::Inteiro);
    ds.adicionarCampo("nr_banda", TipoCampoDados::Inteiro);
    ds.adicionarCampo("nr_lote_abate", TipoCampoDados::Texto);
    ds.adicionarCampo("st_genero_animal", TipoCampoDados::Texto);
    ds.adicionarCampo("id_raca", TipoCampoDados::Inteiro);
    ds.adicionarCampo("id_destino_abate", TipoCampoDados::Inteiro);
    ds.adicionarCampo("peso", TipoCampoDados::Real);
    ds.CreateDataSet();
    for (q.First(); !q.Eof(); q.Next())
        for (int banda : {1, 2}) {
            // The weighing date decides whether a side counts, not its weight: a side with no date
            // is skipped even if its weight column holds a value.
            if (q.isNull(banda == 1 ? "DATA_PESAGEM_BANDA_A" : "DATA_PESAGEM_BANDA_B")) continue;
            ds.Append();
            ds.setCampo("data_abate", dia);
            ds.setCampo("nr_sequencial", q.asInteger("SEQUENCIA_ABATE"));
            ds.setCampo("nr_banda", banda);
            ds.setCampo("nr_lote_abate", idLote(q));
            ds.setCampo("st_genero_animal", q.asString("SEXO"));
            ds.setCampo("id_raca", q.valor("ID_RACA"));
            ds.setCampo("id_destino_abate", q.valor("ID_DESTINO_ABATE"));
            // Side 1 pairs PESO1 with the date of BANDA_A, and side 2 pairs PESO2 with that of
            // BANDA_B; the two choices must stay in step.
            ds.setCampo("peso", q.asFloat(banda == 1 ? "PESO1" : "PESO2"));
            ds.Post();
        }
    // Hands the dataset over positioned on its first row rather than on the last one posted.
    ds.First();
    return ds;
}

// Applies the same date test per side as the classification, but brings the carcass id instead of
// the weight. It doesn't join CARCACA_PESAGEM; the IS NOT NULL condition is what keeps out animals
// without a carcass.
TClientDataSet ladosPesadosDoDia(db::TDatabase& banco, const QDate& dia, const QString& lote) {
    db::TQuery q(banco, "qryLadosPesados",
                 "SELECT R.ID_CARCACA_PESAGEM, R.SEQUENCIA_ABATE, L.ID_ORDEM_COMPRA_GADO,"
                 " L.SEQUENCIA, R.DATA_PESAGEM_BANDA_A, R.DATA_PESAGEM_BANDA_B"
                 " FROM REGISTRO_ABATE R INNER JOIN LOTE_ABATE L"
                 " ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE"
                 " WHERE R.DATA_ABATE = :DATA AND R.ID_CARCACA_PESAGEM IS NOT NULL"
                 " AND (:TODOS = 1 OR L.NUMERO_LOTE = :LOTE)"
                 " ORDER BY R.SEQUENCIA_ABATE");
    abrirLotes(q, dia, lote);
    TClientDataSet ds;
    ds.adicionarCampo("ID_CARCACA_PESAGEM", TipoCampoDados::Inteiro);
    ds.adicionarCampo("dt_abate", TipoCampoDados::Data);
    ds.adicionarCampo("nr_sequencial", TipoCampoDados::Inteiro);
    ds.adicionarCampo("nr_lote_abate", TipoCampoDados::Texto);
    ds.adicionarCampo("nr_lado", TipoCampoDados::Inteiro);
    ds.CreateDataSet();
    for (q.First(); !q.Eof(); q.Next())
        for (int lado : {1, 2}) {
            if (q.isNull(lado == 1 ? "DATA_PESAGEM_BANDA_A" : "DATA_PESAGEM_BANDA_B")) continue;
            ds.Append();
            ds.setCampo("ID_CARCACA_PESAGEM", q.asInteger("ID_CARCACA_PESAGEM"));
            ds.setCampo("dt_abate", dia);
            ds.setCampo("nr_sequencial", q.asInteger("SEQUENCIA_ABATE"));
            ds.setCampo("nr_lote_abate", idLote(q));
            ds.setCampo("nr_lado", lado);
            ds.Post();
        }
    return ds;
}

// Runs the same SQL as the schedule, so with an empty lote it yields the same lots in the same
// order. Each row holds the lowest and highest kill number of the lot: 41, 42 and 60 give 41 and
// 60, and numbers in between may belong to another lot.
TClientDataSet correlacaoDoDia(db::TDatabase& banco, const QDate& dia, const QString& lote) {
    db::TQuery q(banco, "qryLotesDoDia", kLotesDoDia);
    abrirLotes(q, dia, lote);
    TClientDataSet ds;
    ds.adicionarCampo("data_abate", TipoCampoDados::Data);
    ds.adicionarCampo("nr_lote_abate", TipoCampoDados::Texto);
    ds.adicionarCampo("nr_sequencial", TipoCampoDados::Inteiro);
    ds.adicionarCampo("nr_sequencial_final", TipoCampoDados::Inteiro);
    ds.adicionarCampo("id_escala_abate", TipoCampoDados::Inteiro);
    ds.CreateDataSet();
    for (q.First(); !q.Eof(); q.Next()) {
        ds.Append();
        ds.setCampo("data_abate", dia);
        ds.setCampo("nr_lote_abate", idLote(q));
        ds.setCampo("nr_sequencial", q.asInteger("PRIMEIRA"));
        ds.setCampo("nr_sequencial_final", q.asInteger("ULTIMA"));
        // The lot's sequence, also the part after the hyphen in nr_lote_abate: lot "345-2" has 2
        // here.
        ds.setCampo("id_escala_abate", q.asInteger("SEQUENCIA"));
        ds.Post();
    }
    ds.First();
    return ds;
}

}  // namespace pesagem::programa
