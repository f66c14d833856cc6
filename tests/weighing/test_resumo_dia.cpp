// The day's totals read from the summary rows are the totals read from every carcass of the day,
// through recordings and reversals on the screen and through what other programs of the plant
// change: typings, pens, a lot's date, an order's line.
#include <gtest/gtest.h>

#include "sql_pesagem.h"
#include "tela_teste.h"

using namespace pesagem;
using teste::TesteTela;

namespace {

// The day's totals of a production line counted over every carcass of its lots.
const char* const kTotalDiaPorCarcaca = R"sql(
SELECT cab.cabecas, pes.pesadas, pes.graxaria,
       cab.cabecas - pes.pesadas - pes.graxaria AS restantes
  FROM (SELECT SUM(lc.quantidade) AS cabecas
          FROM lote_abate_curral lc
          JOIN lote_abate l ON l.id_lote_abate = lc.id_lote_abate
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
         WHERE l.data = :data_abate AND o.id_linha_producao = :id_linha_producao) cab
 CROSS JOIN
       (SELECT SUM(CASE WHEN COALESCE(c.peso1, 0) = 0
                        THEN CASE WHEN ta.pesagem_carcaca_dif = 1 THEN 0.5 ELSE 0.0 END
                        WHEN es.pesagem = 'U' THEN 1.0
                        WHEN ta.graxaria = 1 THEN 0.0 ELSE 0.5 END
                 + CASE WHEN COALESCE(c.peso2, 0) = 0
                        THEN CASE WHEN tb.pesagem_carcaca_dif = 1 THEN 0.5 ELSE 0.0 END
                        WHEN tb.graxaria = 1 THEN 0.0 ELSE 0.5 END) AS pesadas,
               SUM(CASE WHEN ta.graxaria = 1 THEN 0.5 ELSE 0.0 END
                 + CASE WHEN tb.graxaria = 1 THEN 0.5 ELSE 0.0 END) AS graxaria
          FROM lote_abate l
          JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
          LEFT JOIN carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
          LEFT JOIN tipificacao_gado ta ON ta.id_tipificacao_gado = c.id_tipificacao_gado
          LEFT JOIN tipificacao_gado tb ON tb.id_tipificacao_gado = c.id_tipificacao_gado_b
          LEFT JOIN classificacao_pesagem cl
                 ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
          LEFT JOIN especie_gado es ON es.id_especie_gado = cl.id_especie_gado
         WHERE l.data = :data_abate AND o.id_linha_producao = :id_linha_producao) pes
)sql";

class ResumoDia : public TesteTela {
protected:
    void SetUp() override {
        animais = 90;  // at least two lots
        TesteTela::SetUp();
        inserir("linha_producao", {{"id_linha_producao", 2}, {"descricao", "ABATE SUINOS"}});
        lotes = {valor("SELECT MIN(id_lote_abate) FROM lote_abate"),
                 valor("SELECT MAX(id_lote_abate) FROM lote_abate")};
        ASSERT_NE(lotes[0].toInt(), lotes[1].toInt());
    }

    // Both queries, for each date and line, give the same four figures (NULL where one is NULL).
    void conferir(const char* passo) {
        SCOPED_TRACE(passo);
        const QDate dia = tela->dataAbate();
        db::TQuery resumo(conexao(), {}, sql::Q_TotalDia),
            todos(conexao(), {}, kTotalDiaPorCarcaca);
        int comFiguras = 0;
        for (const QDate& d : {dia, dia.addDays(1)})
            for (int linha : {0, 1, 2}) {
                for (db::TQuery* q : {&resumo, &todos}) {
                    q->setParam("data_abate", d);
                    q->setParam("id_linha_producao", linha);
                    q->Open();
                }
                for (const char* campo : {"CABECAS", "PESADAS", "GRAXARIA", "RESTANTES"}) {
                    EXPECT_EQ(resumo.isNull(campo), todos.isNull(campo))
                        << campo << " " << d.toString().toStdString() << " linha " << linha;
                    EXPECT_EQ(resumo.asFloat(campo), todos.asFloat(campo))
                        << campo << " " << d.toString().toStdString() << " linha " << linha;
                }
                comFiguras += todos.isNull("PESADAS") ? 0 : 1;
            }
        EXPECT_GT(comFiguras, 0);  // the comparison saw a day with lots
    }

    QList<QVariant> lotes;
};
PESAGEM_AMBOS_BANCOS(ResumoDia);

}  // namespace

TEST_P(ResumoDia, totaisDoDiaSaoOsDeCadaCarcacaDepoisDeCadaEscrita) {
    // Two animals of the second lot are classified first: both lots get weighed sides.
    executar(
        "UPDATE registro_abate SET data_classificacao = :h, data_class_banda_b = :h"
        " WHERE id_lote_abate = :lote AND sequencia_abate IN"
        " (SELECT MIN(sequencia_abate) FROM registro_abate WHERE id_lote_abate = :lote)",
        {{"h", QDateTime(QDate::currentDate(), QTime(0, 0, 1))}, {"lote", lotes[1]}});
    auto& t = abrir();
    conferir("dia sem pesagens");
    iniciar();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    for (double kg : {251.5, 247.0, 262.5, 258.0, 240.5}) pesar(kg);
    ASSERT_EQ(gravados.size(), 5) << ui.caixas.value(0).texto.toStdString();
    conferir("cinco lados pesados em dois lotes");

    // The two newest sides: a carcass row goes or keeps its other side.
    t.btnEstornarClick();
    t.btnEstornarClick();
    EXPECT_EQ(valor("SELECT COUNT(data_pesagem_banda_a) + COUNT(data_pesagem_banda_b)"
                    " FROM registro_abate")
                  .toInt(),
              3);
    conferir("dois estornos");
    iniciar();
    for (double kg : {249.0, 253.5}) pesar(kg);
    ASSERT_EQ(gravados.size(), 7) << ui.caixas.value(0).texto.toStdString();
    conferir("pesado de novo");

    // What other programs of the plant change.
    executar("UPDATE carcaca_pesagem SET id_tipificacao_gado = 2 WHERE id_lote_abate = :l",
             {{"l", lotes[0]}});  // sent to rendering
    executar(
        "UPDATE carcaca_pesagem SET id_tipificacao_gado_b = 3, peso2 = 0"
        " WHERE id_lote_abate = :l",
        {{"l", lotes[1]}});  // side B typed for the DIF line, unweighed
    conferir("tipificações mudadas");
    inserir("lote_abate_curral", {{"id_lote_abate_curral", 9001},
                                  {"id_lote_abate", lotes[1]},
                                  {"curral", "X"},
                                  {"quantidade", 7}});
    executar(
        "UPDATE lote_abate_curral SET quantidade = NULL WHERE id_lote_abate = :l"
        " AND id_lote_abate_curral <> 9001",
        {{"l", lotes[0]}});
    conferir("currais mudados");
    executar(
        "UPDATE ordem_compra_gado SET id_linha_producao = 2 WHERE id_ordem_compra_gado ="
        " (SELECT id_ordem_compra_gado FROM lote_abate WHERE id_lote_abate = :l)",
        {{"l", lotes[1]}});
    conferir("ordem noutra linha");
    executar("UPDATE lote_abate SET data = :d WHERE id_lote_abate = :l",
             {{"d", t.dataAbate().addDays(1)}, {"l", lotes[0]}});
    conferir("lote noutro dia");
    executar("DELETE FROM carcaca_pesagem WHERE id_lote_abate = :l", {{"l", lotes[0]}});
    executar("DELETE FROM lote_abate WHERE id_lote_abate = :l", {{"l", lotes[1]}});
    conferir("carcaças e lote apagados");
}
