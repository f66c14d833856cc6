// Lot and day summaries. Head count of an animal: 1 with both sides weighed, 0.5 with one. Every
// quotient is taken on decimals (a whole SQLite weight divided by a count would truncate).
#include "sql_pesagem.h"

namespace pesagem::sql {

// Side rows of the lot's carcasses that count: weighed, or typed for the DIF line. A side typed
// for rendering counts under "Graxaria" instead of "Pesadas". A lot without pens has no head
// count, so its total and remainder are NULL (blank), as the day's are.
extern const char* const Q_TotalLote = R"sql(
SELECT t.id_ordem_compra_gado, t.numero_lote, t.id_linha_producao, t.pecuarista, t."Pesadas",
       t."Graxaria", t.peso_total, t.media_kg, t.media_arroba, t.quantidade_lote,
       t.quantidade_lote - t."Pesadas" - t."Graxaria" AS restantes
  FROM (SELECT s.id_ordem_compra_gado, s.numero_lote, s.id_linha_producao, s.pecuarista,
               SUM(s.quantidade) AS "Pesadas", SUM(s.graxaria) AS "Graxaria",
               SUM(s.peso) AS peso_total,
               CASE WHEN SUM(s.quantidade) = 0 THEN 0
                    ELSE ROUND(SUM(s.peso) * 1.0 / SUM(s.quantidade), 1) END AS media_kg,
               CASE WHEN SUM(s.quantidade) = 0 THEN 0
                    ELSE ROUND(SUM(s.peso) * 1.0 / SUM(s.quantidade) / 15, 1) END AS media_arroba,
               (SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                 WHERE lc.id_lote_abate = :id_lote_abate) AS quantidade_lote
          FROM (SELECT o.id_ordem_compra_gado, l.numero_lote, o.id_linha_producao,
                       e.nome AS pecuarista,
                       CASE WHEN tg.graxaria = 1 THEN 0.0 ELSE 0.5 END AS quantidade,
                       CASE WHEN tg.graxaria = 1 THEN 0.5 ELSE 0.0 END AS graxaria,
                       COALESCE(c.peso1, 0) AS peso
                  FROM carcaca_pesagem c
                  JOIN tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
                  JOIN lote_abate l ON l.id_lote_abate = c.id_lote_abate
                  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                  JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
                 WHERE c.id_lote_abate = :id_lote_abate
                   AND (c.peso1 > 0 OR tg.pesagem_carcaca_dif = 1)
                UNION ALL
                SELECT o.id_ordem_compra_gado, l.numero_lote, o.id_linha_producao, e.nome,
                       CASE WHEN tg.graxaria = 1 THEN 0.0 ELSE 0.5 END,
                       CASE WHEN tg.graxaria = 1 THEN 0.5 ELSE 0.0 END,
                       COALESCE(c.peso2, 0)
                  FROM carcaca_pesagem c
                  JOIN tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado_b
                  JOIN lote_abate l ON l.id_lote_abate = c.id_lote_abate
                  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                  JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
                 WHERE c.id_lote_abate = :id_lote_abate
                   AND (c.peso2 > 0 OR tg.pesagem_carcaca_dif = 1)) s
         GROUP BY s.id_ordem_compra_gado, s.numero_lote, s.id_linha_producao, s.pecuarista) t
)sql";

// Every lot of the date on the production line, open or closed. A weighed side counts half a
// head (side A of a single-weighing species a whole one), a rendering side none, an unweighed
// side typed for the DIF line half. Rendering sides are counted carcass by carcass: one half per
// carcass side sent to rendering. Nothing on the line reads as NULL. Read from the day's summary
// rows (resumo_dia_*, kept by the writes of the rows they count): each row stands for as many
// carcasses, or lots and pens, as it says, so the day costs the same at its first and its last
// animal. Typings, classes and species are looked up as they are now.
extern const char* const Q_TotalDia = R"sql(
SELECT x.cabecas, x.pesadas, x.graxaria, x.cabecas - x.pesadas - x.graxaria AS restantes
  FROM (SELECT cab.cabecas,
               CASE WHEN cab.lotes > 0 THEN COALESCE(pes.pesadas, 0.0) END AS pesadas,
               CASE WHEN cab.lotes > 0 THEN COALESCE(pes.graxaria, 0.0) END AS graxaria
          FROM (SELECT CASE WHEN SUM(rl.currais) > 0 THEN SUM(rl.cabecas) END AS cabecas,
                       COALESCE(SUM(rl.lotes), 0) AS lotes
                  FROM resumo_dia_lote rl
                 WHERE rl.data = :data_abate AND rl.id_linha_producao = :id_linha_producao) cab
         CROSS JOIN
               (SELECT SUM(rc.quantidade
                           * (CASE WHEN rc.lado_a_pesado = 0
                                   THEN CASE WHEN ta.pesagem_carcaca_dif = 1 THEN 0.5 ELSE 0.0 END
                                   WHEN es.pesagem = 'U' THEN 1.0
                                   WHEN ta.graxaria = 1 THEN 0.0 ELSE 0.5 END
                              + CASE WHEN rc.lado_b_pesado = 0
                                     THEN CASE WHEN tb.pesagem_carcaca_dif = 1 THEN 0.5 ELSE 0.0 END
                                     WHEN tb.graxaria = 1 THEN 0.0 ELSE 0.5 END)) AS pesadas,
                       SUM(rc.quantidade
                           * (CASE WHEN ta.graxaria = 1 THEN 0.5 ELSE 0.0 END
                              + CASE WHEN tb.graxaria = 1 THEN 0.5 ELSE 0.0 END)) AS graxaria
                  FROM resumo_dia_carcaca rc
                  LEFT JOIN tipificacao_gado ta ON ta.id_tipificacao_gado = rc.id_tipificacao_gado
                  LEFT JOIN tipificacao_gado tb ON tb.id_tipificacao_gado = rc.id_tipificacao_gado_b
                  LEFT JOIN classificacao_pesagem cl
                         ON cl.id_classificacao_pesagem = rc.id_classificacao_pesagem
                  LEFT JOIN especie_gado es ON es.id_especie_gado = cl.id_especie_gado
                 WHERE rc.data = :data_abate AND rc.id_linha_producao = :id_linha_producao
                   AND rc.quantidade <> 0) pes) x
)sql";

extern const char* const Q_Tipificacao = R"sql(
SELECT s.tipificacao AS "Tipificação", SUM(0.5) AS "Cabeças", SUM(s.peso) AS "Total",
       ROUND(SUM(s.peso) * 1.0 / SUM(0.5), 2) AS "Média"
  FROM (SELECT tg.descricao AS tipificacao, COALESCE(c.peso1, 0) AS peso
          FROM carcaca_pesagem c
          JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem
          JOIN tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
         WHERE c.id_lote_abate = :id_lote_abate AND r.data_pesagem_banda_a IS NOT NULL
        UNION ALL
        SELECT tg.descricao, COALESCE(c.peso2, 0)
          FROM carcaca_pesagem c
          JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem
          JOIN tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado_b
         WHERE c.id_lote_abate = :id_lote_abate AND r.data_pesagem_banda_b IS NOT NULL) s
 GROUP BY s.tipificacao
 ORDER BY s.tipificacao NULLS LAST
)sql";

extern const char* const Q_Classificacao = R"sql(
SELECT s.classificacao AS "Classificação", SUM(s.cabecas) AS "Cabeças", SUM(s.peso) AS "Total",
       CASE WHEN SUM(s.cabecas) = 0 THEN 0
            ELSE ROUND(SUM(s.peso) * 1.0 / SUM(s.cabecas), 2) END AS "Média"
  FROM (SELECT cl.descricao AS classificacao,
               CASE WHEN r.data_pesagem_banda_a IS NOT NULL AND r.data_pesagem_banda_b IS NOT NULL
                    THEN 1.0
                    WHEN r.data_pesagem_banda_a IS NOT NULL OR r.data_pesagem_banda_b IS NOT NULL
                    THEN 0.5 ELSE 0.0 END AS cabecas,
               COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0) AS peso
          FROM carcaca_pesagem c
          JOIN classificacao_pesagem cl
            ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
          JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem
         WHERE c.id_lote_abate = :id_lote_abate) s
 GROUP BY s.classificacao
 ORDER BY s.classificacao NULLS LAST
)sql";

// The average per carcass weighing row, however many of its sides are weighed.
extern const char* const Q_Media = R"sql(
SELECT x.media, x.kg, x.arroba
  FROM (SELECT 1 AS ordem, es.descricao AS media,
               CASE WHEN COALESCE(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)), 0) = 0 THEN 0
                    ELSE ROUND(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)) * 1.0
                               / COUNT(*), 2) END AS kg,
               CASE WHEN COALESCE(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)), 0) = 0 THEN 0
                    ELSE ROUND(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)) * 1.0
                               / COUNT(*) / 15, 2) END AS arroba
          FROM carcaca_pesagem c
          JOIN especie_gado es ON es.id_especie_gado = c.id_especie_gado
         WHERE c.id_lote_abate = :id_lote_abate
         GROUP BY es.descricao
        UNION ALL
        SELECT 2, 'Média Geral',
               CASE WHEN COALESCE(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)), 0) = 0 THEN 0
                    ELSE ROUND(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)) * 1.0
                               / COUNT(*), 2) END,
               CASE WHEN COALESCE(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)), 0) = 0 THEN 0
                    ELSE ROUND(SUM(COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0)) * 1.0
                               / COUNT(*) / 15, 2) END
          FROM carcaca_pesagem c
         WHERE c.id_lote_abate = :id_lote_abate) x
 ORDER BY x.ordem, x.media NULLS LAST
)sql";

// The average per head: one side weighed is half a head.
extern const char* const Q_MediaSexo = R"sql(
WITH s AS (
  SELECT es.descricao, es.sexo,
         CASE WHEN r.data_pesagem_banda_a IS NOT NULL AND r.data_pesagem_banda_b IS NOT NULL
              THEN 1.0
              WHEN r.data_pesagem_banda_a IS NOT NULL OR r.data_pesagem_banda_b IS NOT NULL
              THEN 0.5 ELSE 0.0 END AS cabecas,
         COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0) AS kg
    FROM carcaca_pesagem c
    JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem
    JOIN especie_gado es ON es.id_especie_gado = c.id_especie_gado
   WHERE c.id_lote_abate = :id_lote_abate
)
SELECT x.descricao, x.sexo, x.cabecas, x.kg,
       CASE WHEN COALESCE(x.cabecas, 0) = 0 THEN 0
            ELSE ROUND(x.kg * 1.0 / x.cabecas, 2) END AS media_kg,
       CASE WHEN COALESCE(x.cabecas, 0) = 0 THEN 0
            ELSE ROUND(x.kg * 1.0 / x.cabecas / 15, 2) END AS media_arroba
  FROM (SELECT 1 AS ordem, s.descricao, s.sexo, SUM(s.cabecas) AS cabecas, SUM(s.kg) AS kg
          FROM s GROUP BY s.descricao, s.sexo
        UNION ALL
        SELECT 2, 'Média Geral', NULL, SUM(s.cabecas), SUM(s.kg) FROM s) x
 ORDER BY x.ordem, x.descricao NULLS LAST, x.sexo NULLS LAST
)sql";

// Over the lot's kill sequence. The shares are fractions; the total row carries 100.
extern const char* const Q_Nomenclatura = R"sql(
WITH n AS (
  SELECT COALESCE(na.nomenclatura, 'Sem Linha') AS nomenclatura,
         SUM(CASE WHEN r.data_pesagem_banda_a IS NOT NULL AND r.data_pesagem_banda_b IS NOT NULL
                  THEN 1.0
                  WHEN r.data_pesagem_banda_a IS NOT NULL OR r.data_pesagem_banda_b IS NOT NULL
                  THEN 0.5 ELSE 0.0 END) AS quantidade
    FROM registro_abate r
    LEFT JOIN nomenclatura_abate na ON na.id_nomenclatura_abate = r.id_nomenclatura_abate
   WHERE r.id_lote_abate = :id_lote_abate
   GROUP BY COALESCE(na.nomenclatura, 'Sem Linha')
), t AS (SELECT SUM(n.quantidade) AS total FROM n)
SELECT x.nomenclatura, x.quantidade, x.percentual
  FROM (SELECT 1 AS ordem, n.nomenclatura, n.quantidade,
               CASE WHEN COALESCE(t.total, 0) = 0 THEN 0
                    ELSE ROUND(n.quantidade * 1.0 / t.total, 2) END AS percentual
          FROM n CROSS JOIN t
        UNION ALL
        SELECT 2, 'Total Lote', t.total, 100 FROM t) x
 ORDER BY x.ordem, x.nomenclatura
)sql";

}  // namespace pesagem::sql
