// Queries of the screen itself: parameters, the next side, the lots, the carcass being recorded,
// the weighed sides and what the recording and the reversal look up.
#include <QString>

#include "sql_pesagem.h"

namespace pesagem::sql {

extern const char* const Q_Parametro = R"sql(
SELECT p.exibir_media_pesagem_carcaca AS media, p.tara_pesagem_carcaca,
       p.codigo_almoxarifado_padrao, p.codigo_tipo_movimentacao, p.utiliza_end_class_final,
       p.grava_dados_porta, p.imprime_romaneio_final, p.aguarda_estabilizacao,
       p.etq_abate_sem_rastreabilidade, p.porta_impressao_etq_abate, p.id_layout_etq_abate,
       p.quando_imp_etq_carcaca_abate, p.perc_desconto_acerto_preco,
       p.utiliza_desconto_default_preco, p.modo_classificacao_final,
       p.exibir_resumo_abate_destino, p.exibir_resumo_abate_sexo, p.exibir_resumo_abate_peso,
       p.exibir_resumo_abate_especie, p.exibir_resumo_abate_classif,
       p.local_imp_etq_rastreabilidade, p.layout_etiqueta_classificacao,
       p.utiliza_etiquetas_simultaneas, p.imprimir_p1_traseiro, p.imprimir_p2_traseiro,
       p.imprimir_p1_ponta_agulha, p.imprimir_p2_ponta_agulha, p.imprimir_p1_dianteiro,
       p.imprimir_p2_dianteiro, COALESCE(le.ativo, 0) AS layout_ativo,
       COALESCE(p.utiliza_class_auto_carcaca, 0) AS utiliza_class_auto_carcaca,
       p.utiliza_desclassificacao_banda, p.exibir_carcaca_fora_sequencia
  FROM parametros p
  LEFT JOIN layout_exp le ON le.id_layout_exp = p.layout_etiqueta_classificacao
 WHERE p.codigo_empresa = :codigo_empresa
)sql";

// A workstation row whose scale row is missing still counts as the workstation's parameters.
extern const char* const Q_Parametro_Balanca = R"sql(
SELECT pb.*, b.nome_modelo_balanca, b.rotina
  FROM parametro_balanca pb
  LEFT JOIN balanca b ON b.id_balanca = pb.id_balanca
 WHERE pb.codigo_empresa = :codigo_empresa AND pb.estacao = :estacao
)sql";

namespace {

// One branch of the waiting list: %1 side, %2 the side's classification time, %3 its address,
// %4 typing, %5 quality, %6 destination, %7 the branch's own conditions, %8 its name.
const char* const kRamoEspera = R"sql(SELECT * FROM (
        SELECT l.numero_lote, l.id_lote_abate, e.nome AS pecuarista, r.sequencia_abate,
               '%1' AS banda, es.id_especie_gado, es.descricao AS descricao_especie,
               t.id_tipificacao_gado, t.descricao AS descricao_destino,
               tc.id_tipificacao_carcaca, tc.descricao AS descricao_tipificacao,
               q.id_qualidade_carcaca, q.descricao AS descricao_qualidade, r.id_carcaca_pesagem,
               %2 AS data_classificacao, es.id_grupo_especie, r.id_idade,
               %3 AS id_endereco_almoxarifado, es.peso_minimo, es.pesagem, r.sexo,
               r.id_registro_abate, d.sigla, r.cracha
          FROM registro_abate r
          JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
          LEFT JOIN parametros p ON p.codigo_empresa = o.codigo_empresa
          LEFT JOIN linha_producao lp ON lp.id_linha_producao = o.id_linha_producao
          LEFT JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
          LEFT JOIN especie_gado es ON es.id_especie_gado = r.id_especie
          LEFT JOIN tipificacao_gado t ON t.id_tipificacao_gado = %4
          LEFT JOIN tipificacao_carcaca tc ON tc.id_tipificacao_carcaca = r.id_tipificacao_carcaca
          LEFT JOIN qualidade_carcaca q ON q.id_qualidade_carcaca = %5
          LEFT JOIN destino_abate d ON d.id_destino_abate = COALESCE(%6, l.id_destino_abate)
         WHERE r.data_abate = :data_abate AND %7
           AND o.codigo_empresa = :codigo_empresa AND p.codigo_empresa IS NOT NULL
           AND lp.id_linha_producao IS NOT NULL AND e.id_entidade IS NOT NULL
           AND es.id_especie_gado IS NOT NULL AND t.id_tipificacao_gado IS NOT NULL
           AND tc.id_tipificacao_carcaca IS NOT NULL AND q.id_qualidade_carcaca IS NOT NULL
           AND d.id_destino_abate IS NOT NULL
         ORDER BY %2 NULLS LAST, r.sequencia_abate, r.id_registro_abate
         LIMIT :limite_linhas) %8)sql";

QString ramoEspera(const char* banda, const char* dataClassificacao, const char* endereco,
                   const char* sufixo, const QString& condicoes, const char* nome) {
    return QString(kRamoEspera)
        .arg(banda, dataClassificacao, endereco, QString("r.id_tipificacao%1").arg(sufixo),
             QString("r.id_qualidade%1").arg(sufixo), QString("r.procedencia_final%1").arg(sufixo),
             condicoes, nome);
}

const char* const kClassBandaB = "COALESCE(r.data_class_banda_b, r.data_classificacao)";

// A side still to weigh at this scale: not weighed, and not sent to the DIF line, whose sides are
// never weighed here (the branches' own date test keeps data_abate from being NULL). Written as
// the second key of the indexes registro_abate_fila_a and _b (schema version 9): each branch
// finds the day's waiting sides together, in order, on both databases, instead of reading past
// every side of the day sent to the DIF line; a weighed side's key is its weighing time, so that
// both planners see the key as selective.
const char* const kAguardaA =
    "(CASE WHEN COALESCE(r.classificado_dif, 0) <> 1 THEN r.data_pesagem_banda_a"
    " ELSE r.data_abate END) IS NULL";
const char* const kAguardaB =
    "(CASE WHEN COALESCE(r.classificado_dif_banda_b, 0) <> 1 THEN r.data_pesagem_banda_b"
    " ELSE r.data_abate END) IS NULL";

// The company's choice between the two side B branches, as a condition on no row: the database
// settles it once, and the branch not chosen reads nothing instead of walking every waiting side
// B of the day to test it row by row. The same choice the joined parametros row gives.
const char* const kDesclassificaBanda =
    "(SELECT COALESCE(pe.utiliza_desclassificacao_banda, 0) FROM parametros pe"
    " WHERE pe.codigo_empresa = :codigo_empresa) %1 1";

}  // namespace

// One row per waiting side: branch 1 side A, 2 side B classified with the animal, 3 side B
// classified on its own; the company's parameter chooses between 2 and 3. The lookups are inner
// joins written as outer joins with a not-null test: the same rows, looked up by key per side.
// Each branch walks the day's waiting sides in classification order through its index and
// stops after :limite_linhas rows, so the list costs the same early and late in a long day; the
// screen asks for more rows when the operator scrolls to the end.
// The keys after time and side only make equal rows stable, so that LINHA 1 is the first row.
// A side without a classification time comes last, as it always has on the plant's database;
// the placement is written out because SQLite would put it first.
extern const QString Q_ProxRegistroAbate =
    QString(R"sql(
SELECT x.*, hora_texto(x.data_classificacao) AS hora_classificacao,
       ROW_NUMBER() OVER (ORDER BY x.data_classificacao NULLS LAST, x.banda, x.sequencia_abate,
                                   x.id_registro_abate) AS linha
  FROM (%1
        UNION ALL
        %2
        UNION ALL
        %3) x
 ORDER BY x.data_classificacao NULLS LAST, x.banda, x.sequencia_abate, x.id_registro_abate
 LIMIT :limite_linhas
)sql")
        .arg(ramoEspera("A", "r.data_classificacao", "r.id_endereco_almoxarifado", "",
                        QString("r.classificado = 1 AND ") + kAguardaA, "ramo1"),
             ramoEspera("B", kClassBandaB, "r.id_endereco_almoxarifado_b", "",
                        QString("r.classificado = 1 AND ") + kAguardaB +
                            " AND COALESCE(p.utiliza_desclassificacao_banda, 0) <> 1"
                            " AND " +
                            QString(kDesclassificaBanda).arg("<>"),
                        "ramo2"),
             ramoEspera("B", kClassBandaB, "r.id_endereco_almoxarifado_b", "_b",
                        QString("r.classificado_banda_b = 1 AND ") + kAguardaB +
                            " AND COALESCE(p.utiliza_desclassificacao_banda, 0) = 1"
                            " AND " +
                            QString(kDesclassificaBanda).arg("="),
                        "ramo3"));

// The day's open lots that the screen can follow: the next side's, the weighed list's first
// row's, and the first in order when neither is open. The other open lots are never read, so
// the query costs the same however many lots stay open.
extern const char* const Q_LoteAbate = R"sql(
SELECT l.id_lote_abate, l.numero_lote, e.nome AS pecuarista, l.sequencia, o.id_linha_producao,
       o.id_ordem_compra_gado
  FROM lote_abate l
  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
 WHERE l.data = :data_abate AND o.codigo_empresa = :codigo_empresa
   AND l.data_encerramento IS NULL
   AND (l.id_lote_abate IN (:lote_proximo, :lote_pesado)
        OR l.id_lote_abate = (SELECT l1.id_lote_abate
                                FROM lote_abate l1
                                JOIN ordem_compra_gado o1
                                  ON o1.id_ordem_compra_gado = l1.id_ordem_compra_gado
                                JOIN entidade e1 ON e1.id_entidade = o1.id_entidade_proprietario
                               WHERE l1.data = :data_abate AND o1.codigo_empresa = :codigo_empresa
                                 AND l1.data_encerramento IS NULL
                               ORDER BY l1.sequencia
                               LIMIT 1))
 ORDER BY l.sequencia
)sql";

// Whole numbers on both backends, so that the progress reads "3 / 40".
extern const char* const Q_Cabecalho = R"sql(
SELECT x.pecuarista, x.id_ordem_compra_gado, x.id_entidade_acessor, x.data_abate, x.lote,
       x.id_lote_abate, x.quantidade_pesadas,
       CAST(x.quantidade_pesadas AS TEXT) || ' / ' ||
       CAST(CAST(quantidade_animais_lote(x.id_lote_abate) AS INTEGER) AS TEXT) AS andamento_lote
  FROM (SELECT e.nome AS pecuarista, o.id_ordem_compra_gado, o.id_entidade_acessor,
               l.data AS data_abate, l.sequencia AS lote, l.id_lote_abate,
               CAST((SELECT COUNT(*) FROM carcaca_pesagem c
                      WHERE c.id_lote_abate = l.id_lote_abate)
                    + COALESCE(CAST(:pesagem_atual AS NUMERIC), 0) AS INTEGER)
                 AS quantidade_pesadas
          FROM lote_abate l
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
          JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
         WHERE l.id_lote_abate = :id_lote_abate) x
)sql";

extern const char* const Q_GravaPesagem = R"sql(
SELECT es.descricao AS "Espécie", c.carcaca1 AS "Número Carcaça1",
       c.carcaca2 AS "Número Carcaça2", c.peso1 AS "Peso", 'A' AS banda,
       r.data_pesagem_banda_a AS data_pesagem,
       COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0) AS "Total", t.sigla,
       t.descricao AS "Tipificação", q.descricao AS "Qualidade", cl.descricao AS "Classificação",
       c.id_carcaca_pesagem, c.id_classificacao_pesagem, c.id_qualidade_carcaca,
       c.id_tipificacao_gado, c.id_lote_abate, c.id_especie_gado, c.sequencia1, c.sequencia2,
       es.pesagem AS pesagem_unica, c.impresso, c.codigo_almoxarifado,
       c.id_endereco_almoxarifado, c.id_tipificacao_carcaca, es.sexo, c.tara, c.nome_terminal,
       c.percentual_desconto_peso, r.sequencia_abate AS "Rastreabilidade", c.id_raca, c.id_idade,
       c.id_destino_abate, c.id_ocorrencia_abate, c.id_endereco_almoxarifado_b,
       CASE WHEN t.gera_quarteio_virtual = 1 THEN 1 ELSE 0 END AS gera_quarteio_virtual,
       l.numero_lote, e.nome AS nome_pecuarista, c.peso1, c.peso2, c.id_qualidade_carcaca_b,
       c.id_tipificacao_gado_b, es.peso_minimo, c.local_pesagem_dif
  FROM carcaca_pesagem c
  JOIN registro_abate r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem
  JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
  LEFT JOIN especie_gado es ON es.id_especie_gado = c.id_especie_gado
  LEFT JOIN classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  LEFT JOIN qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
  LEFT JOIN tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
 WHERE c.id_carcaca_pesagem = :id_carcaca_pesagem
)sql";

namespace {

// One side of the weighed list: %1 side, %2 its weight, %3 its weighing time, %4 its DIF flag,
// %5 and %6 whether the side takes side B's own typing and quality, %7 the branch's name. Both
// sides' lookups are joined on plain columns and chosen afterwards: joining on an expression
// misleads PostgreSQL's planner into reading the whole day.
const char* const kLadoPesado = R"sql(SELECT * FROM (
        SELECT es.descricao AS "Espécie", c.carcaca1 AS "Número Carcaça1",
               c.carcaca2 AS "Número Carcaça2", %2 AS "Peso", '%1' AS banda,
               %3 AS data_pesagem,
               COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0) AS "Total",
               CASE WHEN %5 THEN tb.sigla ELSE ta.sigla END AS sigla,
               CASE WHEN %5 THEN tb.descricao ELSE ta.descricao END AS "Tipificação",
               CASE WHEN %6 THEN qb.descricao ELSE qa.descricao END AS "Qualidade",
               cl.descricao AS "Classificação", c.id_carcaca_pesagem, c.id_classificacao_pesagem,
               c.id_qualidade_carcaca, c.id_tipificacao_gado, c.id_lote_abate, c.id_especie_gado,
               c.sequencia1, c.sequencia2, es.pesagem AS pesagem_unica, c.impresso,
               c.codigo_almoxarifado, c.id_endereco_almoxarifado, c.id_tipificacao_carcaca,
               es.sexo, c.tara, c.nome_terminal, c.percentual_desconto_peso,
               r.sequencia_abate AS "Rastreabilidade", c.id_raca, c.id_idade, c.id_destino_abate,
               c.id_ocorrencia_abate, c.id_endereco_almoxarifado_b,
               CASE WHEN CASE WHEN %5 THEN tb.gera_quarteio_virtual
                    ELSE ta.gera_quarteio_virtual END = 1 THEN 1 ELSE 0 END AS gera_quarteio_virtual,
               l.numero_lote, e.nome AS nome_pecuarista, c.peso1, c.peso2,
               c.id_qualidade_carcaca_b, c.id_tipificacao_gado_b, es.peso_minimo,
               es.id_grupo_especie
          FROM registro_abate r
          JOIN carcaca_pesagem c ON c.id_carcaca_pesagem = r.id_carcaca_pesagem
          JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
          LEFT JOIN entidade e ON e.id_entidade = o.id_entidade_proprietario
          LEFT JOIN especie_gado es ON es.id_especie_gado = c.id_especie_gado
          LEFT JOIN classificacao_pesagem cl
            ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
          LEFT JOIN qualidade_carcaca qa ON qa.id_qualidade_carcaca = c.id_qualidade_carcaca
          LEFT JOIN qualidade_carcaca qb ON qb.id_qualidade_carcaca = c.id_qualidade_carcaca_b
          LEFT JOIN tipificacao_gado ta ON ta.id_tipificacao_gado = c.id_tipificacao_gado
          LEFT JOIN tipificacao_gado tb ON tb.id_tipificacao_gado = c.id_tipificacao_gado_b
         WHERE r.data_abate = :data_abate AND %3 IS NOT NULL AND %2 > 0
           AND COALESCE(%4, 0) <> 1 AND o.codigo_empresa = :codigo_empresa
           AND e.id_entidade IS NOT NULL AND es.id_especie_gado IS NOT NULL
           AND cl.id_classificacao_pesagem IS NOT NULL
           AND CASE WHEN %6 THEN qb.id_qualidade_carcaca ELSE qa.id_qualidade_carcaca END IS NOT NULL
           AND CASE WHEN %5 THEN tb.id_tipificacao_gado ELSE ta.id_tipificacao_gado END IS NOT NULL
         ORDER BY %3 DESC, r.sequencia_abate DESC, r.id_carcaca_pesagem DESC
         LIMIT :limite_linhas) %7)sql";

}  // namespace

// One row per weighed side (lookups as in Q_ProxRegistroAbate); side B shows its own quality and
// typing when it has them. Each side walks the day's weighings newest first through its index
// and stops after :limite_linhas rows: the refresh after every weighing stays the same size all
// day, and the screen asks for more rows when the operator scrolls to the end.
extern const QString Q_GridPrincipal =
    QString(R"sql(
SELECT x.*, hora_texto(x.data_pesagem) AS hora_pesagem,
       ROW_NUMBER() OVER (ORDER BY x.data_pesagem DESC, x.banda DESC, x."Rastreabilidade" DESC,
                                   x.id_carcaca_pesagem DESC) AS linha
  FROM (%1
        UNION ALL
        %2) x
 ORDER BY x.data_pesagem DESC, x.banda DESC, x."Rastreabilidade" DESC, x.id_carcaca_pesagem DESC
 LIMIT :limite_linhas
)sql")
        .arg(QString(kLadoPesado)
                 .arg("A", "c.peso1", "r.data_pesagem_banda_a", "r.classificado_dif", "1 = 0",
                      "1 = 0", "ladoA"),
             QString(kLadoPesado)
                 .arg("B", "c.peso2", "r.data_pesagem_banda_b", "r.classificado_dif_banda_b",
                      "c.id_tipificacao_gado_b IS NOT NULL", "c.id_qualidade_carcaca_b IS NOT NULL",
                      "ladoB"));

// NULL, not 0, when the lot has no weighed side.
extern const char* const Q_TotalCarcaca = R"sql(
SELECT SUM(x.n) AS qtde
  FROM (SELECT 1 AS n FROM registro_abate r
         WHERE r.id_lote_abate = :id_lote_abate AND r.data_pesagem_banda_a IS NOT NULL
        UNION ALL
        SELECT 1 FROM registro_abate r
         WHERE r.id_lote_abate = :id_lote_abate AND r.data_pesagem_banda_b IS NOT NULL) x
)sql";

extern const char* const Q_ClassifPeso = R"sql(
SELECT id_classificacao_pesagem, descricao, peso_inicial, peso_final, codigo_empresa,
       id_especie_gado, renegociar
  FROM classificacao_pesagem
 WHERE id_especie_gado = :id_especie_gado AND codigo_empresa = :codigo_empresa AND ativo = 1
   AND peso_inicial <= :peso_total AND peso_final >= :peso_total
)sql";

extern const char* const Q_UltimoPeso = R"sql(
SELECT x.data_pesagem, x.banda, x.id_carcaca_pesagem, x.peso, x.peso_total, x.id_especie_gado,
       x.id_registro_abate, x.sequencia_abate, x.possui_duas_bandas
  FROM (SELECT r.data_pesagem_banda_a AS data_pesagem, 'A' AS banda, c.id_carcaca_pesagem,
               c.peso1 AS peso, COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0) AS peso_total,
               c.id_especie_gado, r.id_registro_abate, r.sequencia_abate,
               CASE WHEN r.data_pesagem_banda_b IS NOT NULL THEN 2 ELSE 1 END
                 AS possui_duas_bandas
          FROM registro_abate r
          JOIN carcaca_pesagem c ON c.id_carcaca_pesagem = r.id_carcaca_pesagem
          JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
         WHERE r.data_abate = :data_abate AND o.codigo_empresa = :codigo_empresa
           AND r.data_pesagem_banda_a IS NOT NULL AND COALESCE(r.classificado_dif, 0) <> 1
        UNION ALL
        SELECT r.data_pesagem_banda_b, 'B', c.id_carcaca_pesagem, c.peso2,
               COALESCE(c.peso1, 0) + COALESCE(c.peso2, 0), c.id_especie_gado,
               r.id_registro_abate, r.sequencia_abate,
               CASE WHEN r.data_pesagem_banda_a IS NOT NULL THEN 2 ELSE 1 END
          FROM registro_abate r
          JOIN carcaca_pesagem c ON c.id_carcaca_pesagem = r.id_carcaca_pesagem
          JOIN lote_abate l ON l.id_lote_abate = r.id_lote_abate
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
         WHERE r.data_abate = :data_abate AND o.codigo_empresa = :codigo_empresa
           AND r.data_pesagem_banda_b IS NOT NULL
           AND COALESCE(r.classificado_dif_banda_b, 0) <> 1) x
 ORDER BY x.data_pesagem DESC, x.banda DESC, x.sequencia_abate DESC
)sql";

extern const char* const qryTaraGrupoEspecie = R"sql(
SELECT tara FROM tara_grupo_especie
 WHERE id_grupo_especie = :id_grupo_especie AND codigo_empresa = :codigo_empresa
)sql";

}  // namespace pesagem::sql
