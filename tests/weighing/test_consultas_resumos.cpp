// The lot and day summaries on one small day, every figure worked out by hand from the rules:
// half heads, rendering sides, sides typed for the DIF line, single-weighing species, averages
// per carcass row and per head, nomenclature shares.
#include <gtest/gtest.h>

#include <QMap>

#include "planta_consultas.h"

using namespace pesagem;
using teste::PlantaConsultas;

namespace {

// One row of a summary: its figures by field, read as numbers.
using Linha = QMap<QString, double>;

// Rows keyed by the text of `chave`, each with the figures of `campos`.
QMap<QString, Linha> porChave(db::TQuery& q, const QString& chave, const QStringList& campos) {
    QMap<QString, Linha> r;
    for (q.First(); !q.Eof(); q.Next()) {
        Linha l;
        for (const QString& c : campos) l[c] = q.isNull(c) ? -1 : q.asFloat(c);
        r[q.asString(chave)] = l;
    }
    return r;
}

}  // namespace

// Lot 1 (line 1, 10 heads):
//   animal 1 BOI  both sides 120.5 + 119.5, normal            class BOI PESADO   LINHA 1
//   animal 2 BOI  side A 101 only                             class BOI LEVE     LINHA 1
//   animal 3 VACA side A 100 normal, side B 90 rendering      class VACA         LINHA 2
//   animal 4 VACA both sides DIF, no weight, no side date     class SEM PESO     no line
//   animal 5 BOI  side A 110 normal, side B 95 rendering      class BOI LEVE     no line
//   animal 6 not weighed                                                         LINHA 2
// Lot 2 (line 1, closed, 5 heads): animal 7 BÚFALO (single weighing) side A 200.
// Lot 3 (line 2, 7 heads): animal 8 with a carcass row and nothing weighed.
class ConsultasResumo : public PlantaConsultas {
protected:
    void SetUp() override {
        PlantaConsultas::SetUp();
        lote(1, 1, {6, 4});
        lote(2, 1, {5}, {{"data_encerramento", dia()}});
        lote(3, 2, {7});
        lote(4, 1, {9}, {{"data", dia().addDays(-1)}});
        const QVariant semLinha;
        struct Animal {
            int id, lote;
            QVariant nomenclatura;
        };
        for (const Animal& a : {Animal{1, 1, 1}, Animal{2, 1, 1}, Animal{3, 1, 2},
                                Animal{4, 1, semLinha}, Animal{5, 1, semLinha}, Animal{6, 1, 2},
                                Animal{7, 2, 1}, Animal{8, 3, semLinha}, Animal{9, 4, 1}})
            animal(a.id, a.lote, {{"id_nomenclatura_abate", a.nomenclatura}});
        const QVariant nao;
        carcaca(1, 1, 1, hora(9, 0), hora(9, 1),
                {{"peso1", 120.5},
                 {"peso2", 119.5},
                 {"id_tipificacao_gado_b", 1},
                 {"id_classificacao_pesagem", 2}});
        carcaca(2, 1, 2, hora(9, 2), nao, {{"peso1", 101}, {"id_classificacao_pesagem", 1}});
        carcaca(3, 1, 3, hora(9, 3), hora(9, 4),
                {{"id_especie_gado", 2},
                 {"peso1", 100},
                 {"peso2", 90},
                 {"id_tipificacao_gado_b", 2},
                 {"id_classificacao_pesagem", 3}});
        carcaca(4, 1, 4, nao, nao,
                {{"id_especie_gado", 2},
                 {"id_tipificacao_gado", 3},
                 {"id_tipificacao_gado_b", 3},
                 {"id_classificacao_pesagem", 5}});
        carcaca(5, 1, 5, hora(9, 5), hora(9, 6),
                {{"peso1", 110},
                 {"peso2", 95},
                 {"id_tipificacao_gado_b", 2},
                 {"id_classificacao_pesagem", 1}});
        carcaca(7, 2, 7, hora(9, 7), nao,
                {{"id_especie_gado", 3}, {"peso1", 200}, {"id_classificacao_pesagem", 4}});
        carcaca(8, 3, 8, nao, nao, {});
        carcaca(9, 4, 9, hora(9, 8), hora(9, 9),
                {{"peso1", 100},
                 {"peso2", 100},
                 {"id_tipificacao_gado_b", 1},
                 {"id_classificacao_pesagem", 1}});
    }

    db::TQuery& abrir(db::TQuery& q, int lote) {
        q.setParam("ID_LOTE_ABATE", lote);
        q.Open();
        return q;
    }
};
PESAGEM_AMBOS_BANCOS(ConsultasResumo);

TEST_P(ConsultasResumo, totalDoLoteMeiasCabecasGraxariaEDif) {
    auto& q = abrir(consultas->Q_TotalLote, 1);
    ASSERT_EQ(q.RecordCount(), 1);
    // Counted sides: 1A 1B 2A 3A 4A(DIF) 4B(DIF) 5A = 3.5 heads; 3B and 5B to rendering = 1.0.
    EXPECT_DOUBLE_EQ(q.asFloat("PESADAS"), 3.5);
    EXPECT_DOUBLE_EQ(q.asFloat("Graxaria"), 1.0);
    EXPECT_DOUBLE_EQ(q.asFloat("QUANTIDADE_LOTE"), 10);
    EXPECT_DOUBLE_EQ(q.asFloat("RESTANTES"), 5.5);
    EXPECT_DOUBLE_EQ(q.asFloat("PESO_TOTAL"), 736);
    EXPECT_DOUBLE_EQ(q.asFloat("MEDIA_KG"), 210.3);     // 736 / 3.5 = 210.29
    EXPECT_DOUBLE_EQ(q.asFloat("MEDIA_ARROBA"), 14.0);  // 210.29 / 15 = 14.02
    EXPECT_EQ(q.asString("NUMERO_LOTE"), "L-1");
    EXPECT_EQ(q.asString("PECUARISTA"), "JOÃO PECUARISTA");
    EXPECT_EQ(q.asInteger("ID_LINHA_PRODUCAO"), 1);
    EXPECT_EQ(q.asInteger("ID_ORDEM_COMPRA_GADO"), 1);

    // One side weighed is half a head; no counted side, no row.
    EXPECT_DOUBLE_EQ(abrir(consultas->Q_TotalLote, 2).asFloat("Pesadas"), 0.5);
    EXPECT_EQ(abrir(consultas->Q_TotalLote, 3).RecordCount(), 0);

    // A lot without pens has no head count: its total and what remains are blank, not 0 and
    // a negative remainder.
    executar("DELETE FROM lote_abate_curral WHERE id_lote_abate = 2");
    auto& semCurrais = abrir(consultas->Q_TotalLote, 2);
    ASSERT_EQ(semCurrais.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(semCurrais.asFloat("Pesadas"), 0.5);
    EXPECT_TRUE(semCurrais.isNull("QUANTIDADE_LOTE"));
    EXPECT_TRUE(semCurrais.isNull("RESTANTES"));
}

TEST_P(ConsultasResumo, totalDoDiaPorLinhaDeProducao) {
    auto& q = consultas->Q_TotalDia;
    auto abrirDia = [&](int linha) {
        q.setParam("DATA_ABATE", dia());
        q.setParam("ID_LINHA_PRODUCAO", linha);
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1);
        return porChave(q, "CABECAS", {"CABECAS", "PESADAS", "GRAXARIA", "RESTANTES"}).first();
    };
    // Line 1: lots 1 and 2, closed or not, 15 heads. Pesadas: animal 1 1, 2 0.5, 3 0.5, 4 1 (two
    // DIF sides), 5 0.5, 7 1 (single weighing). Rendering: 3B and 5B, half a head each.
    EXPECT_EQ(abrirDia(1),
              (Linha{{"CABECAS", 15}, {"PESADAS", 4.5}, {"GRAXARIA", 1.0}, {"RESTANTES", 9.5}}));
    q.First();
    EXPECT_DOUBLE_EQ(q.asFloat("Pesadas"), 4.5);  // by any case
    EXPECT_EQ(abrirDia(2),
              (Linha{{"CABECAS", 7}, {"PESADAS", 0}, {"GRAXARIA", 0}, {"RESTANTES", 7}}));
    // A followed lot without totals gives line 0: nothing to show.
    EXPECT_EQ(abrirDia(0),
              (Linha{{"CABECAS", -1}, {"PESADAS", -1}, {"GRAXARIA", -1}, {"RESTANTES", -1}}));
}

TEST_P(ConsultasResumo, tipificacaoEClassificacaoPorMeiaCabeca) {
    const QStringList campos = {"Cabeças", "Total", "Média"};
    // Sides with a weighing date: normal 1A 1B 2A 3A 5A, rendering 3B 5B.
    EXPECT_EQ(
        porChave(abrir(consultas->Q_Tipificacao, 1), "Tipificação", campos),
        (QMap<QString, Linha>{{"NORMAL", {{"Cabeças", 2.5}, {"Total", 551}, {"Média", 220.4}}},
                              {"GRAXARIA", {{"Cabeças", 1}, {"Total", 185}, {"Média", 185}}}}));
    EXPECT_EQ(
        porChave(abrir(consultas->Q_Classificacao, 1), "Classificação", campos),
        (QMap<QString, Linha>{{"BOI LEVE", {{"Cabeças", 1.5}, {"Total", 306}, {"Média", 204}}},
                              {"BOI PESADO", {{"Cabeças", 1}, {"Total", 240}, {"Média", 240}}},
                              {"VACA", {{"Cabeças", 1}, {"Total", 190}, {"Média", 190}}},
                              {"SEM PESO", {{"Cabeças", 0}, {"Total", 0}, {"Média", 0}}}}));
    EXPECT_EQ(abrir(consultas->Q_Classificacao, 3).RecordCount(), 0);  // no weight class
    // Rounded to two decimals: 3 sides of 100.01 kg.
    executar(
        "UPDATE carcaca_pesagem SET peso1 = 100.01, peso2 = 100.01 WHERE id_carcaca_pesagem = 1");
    executar("UPDATE carcaca_pesagem SET peso1 = 100.01 WHERE id_carcaca_pesagem = 2");
    EXPECT_DOUBLE_EQ(porChave(abrir(consultas->Q_Classificacao, 1), "Classificação",
                              campos)["BOI PESADO"]["Média"],
                     200.02);
}

TEST_P(ConsultasResumo, mediaPorCarcacaEMediaPorCabeca) {
    // Per carcass row: BOI 546 kg over 3 rows, VACA 190 kg over 2 (one without weight).
    EXPECT_EQ(porChave(abrir(consultas->Q_Media, 1), "MEDIA", {"KG", "ARROBA"}),
              (QMap<QString, Linha>{{"BOI", {{"KG", 182}, {"ARROBA", 12.13}}},
                                    {"VACA", {{"KG", 95}, {"ARROBA", 6.33}}},
                                    {"Média Geral", {{"KG", 147.2}, {"ARROBA", 9.81}}}}));
    auto& m = consultas->Q_Media;
    m.First();
    while (!m.Eof() && m.asString("MEDIA") != "Média Geral") m.Next();
    EXPECT_EQ(m.RecNo(), 3);  // the general average comes last
    // Per head: BOI 546 kg over 2.5 heads, VACA 190 over 1.
    EXPECT_EQ(
        porChave(abrir(consultas->Q_MediaSexo, 1), "DESCRICAO",
                 {"CABECAS", "KG", "MEDIA_KG", "MEDIA_ARROBA"}),
        (QMap<QString, Linha>{
            {"BOI", {{"CABECAS", 2.5}, {"KG", 546}, {"MEDIA_KG", 218.4}, {"MEDIA_ARROBA", 14.56}}},
            {"VACA", {{"CABECAS", 1}, {"KG", 190}, {"MEDIA_KG", 190}, {"MEDIA_ARROBA", 12.67}}},
            {"Média Geral",
             {{"CABECAS", 3.5}, {"KG", 736}, {"MEDIA_KG", 210.29}, {"MEDIA_ARROBA", 14.02}}}}));
    auto& s = consultas->Q_MediaSexo;
    s.First();
    EXPECT_EQ(s.asString("SEXO"), "M");
    // Nothing weighed: the averages are 0, not a division by zero.
    EXPECT_EQ(porChave(abrir(consultas->Q_Media, 3), "MEDIA", {"KG", "ARROBA"}),
              (QMap<QString, Linha>{{"BOI", {{"KG", 0}, {"ARROBA", 0}}},
                                    {"Média Geral", {{"KG", 0}, {"ARROBA", 0}}}}));
    EXPECT_EQ(porChave(abrir(consultas->Q_MediaSexo, 3), "DESCRICAO", {"CABECAS", "MEDIA_KG"}),
              (QMap<QString, Linha>{{"BOI", {{"CABECAS", 0}, {"MEDIA_KG", 0}}},
                                    {"Média Geral", {{"CABECAS", 0}, {"MEDIA_KG", 0}}}}));
    // Whole weights that do not divide evenly still give decimals on every backend.
    executar("UPDATE carcaca_pesagem SET peso1 = 101, peso2 = 0 WHERE id_lote_abate = 3");
    executar("UPDATE registro_abate SET data_pesagem_banda_a = :h WHERE id_registro_abate = 8",
             {{"h", hora(10, 0)}});
    abrir(consultas->Q_Media, 3);
    EXPECT_DOUBLE_EQ(m.asFloat("ARROBA"), 6.73);  // 101 / 15
    abrir(consultas->Q_MediaSexo, 3);
    EXPECT_DOUBLE_EQ(s.asFloat("MEDIA_KG"), 202);  // 101 kg over half a head
}

TEST_P(ConsultasResumo, nomenclaturaComParticipacaoETotalDoLote) {
    // LINHA 1: animals 1 (1) and 2 (0.5); LINHA 2: 3 (1) and 6 (0); no line: 4 (0) and 5 (1).
    auto& q = abrir(consultas->Q_Nomenclatura, 1);
    EXPECT_EQ(porChave(q, "NOMENCLATURA", {"QUANTIDADE", "PERCENTUAL"}),
              (QMap<QString, Linha>{{"LINHA 1", {{"QUANTIDADE", 1.5}, {"PERCENTUAL", 0.43}}},
                                    {"LINHA 2", {{"QUANTIDADE", 1}, {"PERCENTUAL", 0.29}}},
                                    {"Sem Linha", {{"QUANTIDADE", 1}, {"PERCENTUAL", 0.29}}},
                                    {"Total Lote", {{"QUANTIDADE", 3.5}, {"PERCENTUAL", 100}}}}));
    q.moverPara(q.RecordCount() - 1);
    EXPECT_EQ(q.asString("NOMENCLATURA"), "Total Lote");
    // Nothing weighed: shares of 0, not a division by zero.
    EXPECT_EQ(
        porChave(abrir(consultas->Q_Nomenclatura, 3), "NOMENCLATURA", {"QUANTIDADE", "PERCENTUAL"}),
        (QMap<QString, Linha>{{"Sem Linha", {{"QUANTIDADE", 0}, {"PERCENTUAL", 0}}},
                              {"Total Lote", {{"QUANTIDADE", 0}, {"PERCENTUAL", 100}}}}));
}
