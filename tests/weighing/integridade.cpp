/*
 * Checks a weighing database for rows that contradict each other and counts the sides already
 * weighed. The rules are a table of pairs, a description and a query that counts the offending
 * rows, and violacoesIntegridade() runs them in turn through contar(). Nothing is written, and an
 * empty list means that no rule found a broken row. A new rule needs only a new entry whose query
 * returns a single number.
 */
#include "integridade.h"

#include "consulta.h"

namespace pesagem::teste {

namespace {

// Reads the first column of the first row by position, because the COUNT expressions have no alias
// to ask for by name.
int contar(db::TDatabase& db, const QString& sql) {
    db::TQuery q(db, {}, sql);
    q.Open();
    return int(q.asInteger(q.campos().first()));
}

// Each rule counts the rows that break it.
const struct {
    const char* regra;
    const char* sql;
} kRegras[] = {
    {"lado com peso sem carimbo no registro de abate",
     "SELECT COUNT(*) FROM carcaca_pesagem c WHERE"
     " (c.peso1 > 0 AND NOT EXISTS (SELECT 1 FROM registro_abate r"
     "   WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem AND r.data_pesagem_banda_a IS NOT NULL))"
     " OR (c.peso2 > 0 AND NOT EXISTS (SELECT 1 FROM registro_abate r"
     "   WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem AND r.data_pesagem_banda_b IS NOT "
     "NULL))"},
    {"lado com peso sem número de carcaça",
     "SELECT COUNT(*) FROM carcaca_pesagem WHERE (peso1 > 0 AND COALESCE(carcaca1, 0) <= 0)"
     " OR (peso2 > 0 AND COALESCE(carcaca2, 0) <= 0)"},
    {"carimbo sem peso",
     "SELECT COUNT(*) FROM registro_abate r LEFT JOIN carcaca_pesagem c"
     " ON c.id_carcaca_pesagem = r.id_carcaca_pesagem WHERE"
     " (r.data_pesagem_banda_a IS NOT NULL AND NOT COALESCE(c.peso1, 0) > 0)"
     " OR (r.data_pesagem_banda_b IS NOT NULL AND NOT COALESCE(c.peso2, 0) > 0)"},
    {"pesagem de carcaça ligada a mais de um animal, ou a nenhum",
     "SELECT COUNT(*) FROM carcaca_pesagem c WHERE (SELECT COUNT(*) FROM registro_abate r"
     " WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem) <> 1"},
    {"número de carcaça repetido no lote",
     "SELECT COUNT(*) FROM (SELECT id_lote_abate, n FROM ("
     " SELECT id_lote_abate, carcaca1 AS n FROM carcaca_pesagem WHERE peso1 > 0 UNION ALL"
     " SELECT id_lote_abate, carcaca2 FROM carcaca_pesagem WHERE peso2 > 0) x"
     " GROUP BY id_lote_abate, n HAVING COUNT(*) > 1) d"},
    {"lado gravado sem o log da balança (ou log a mais)",
     "SELECT COUNT(*) FROM carcaca_pesagem c WHERE (SELECT COUNT(*) FROM"
     " carcaca_pesagem_log_balanca l WHERE l.id_carcaca_pesagem = c.id_carcaca_pesagem) <>"
     " (CASE WHEN c.peso1 > 0 THEN 1 ELSE 0 END + CASE WHEN c.peso2 > 0 THEN 1 ELSE 0 END)"},
};

}  // namespace

QStringList violacoesIntegridade(db::TDatabase& db) {
    QStringList violacoes;
    // Every rule runs even after one has failed, so a single call reports all the broken ones,
    // each with its row count.
    for (const auto& r : kRegras)
        if (const int n = contar(db, r.sql); n > 0)
            violacoes << QString("%1: %2 linha(s)").arg(r.regra).arg(n);
    return violacoes;
}

// COUNT over a column skips NULLs, so each stamped side adds one: an animal with both sides
// stamped counts 2, and one with only side A counts 1.
int ladosGravados(db::TDatabase& db) {
    return contar(db,
                  "SELECT COUNT(data_pesagem_banda_a) + COUNT(data_pesagem_banda_b) FROM "
                  "registro_abate");
}

}  // namespace pesagem::teste
