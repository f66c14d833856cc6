// The screen's named queries on small days that each show one rule: which sides wait and in what
// order, the open lots, the lot header, the weighed sides, weight classes, parameters, and the
// update object that writes the carcass weighing back.
#include <gtest/gtest.h>

#include "erros.h"
#include "planta_consultas.h"

using namespace pesagem;
using teste::PlantaConsultas;
using teste::Valores;

namespace {

// A value as the test writes it: numbers without trailing zeros, whatever type the backend gives.
QString texto(const QVariant& v) {
    // Null is tested first because a null QVariant converts to empty text, which would make a
    // missing value look the same as a blank one.
    if (v.isNull()) return "null";
    bool numero = false;
    const double d = v.toString().toDouble(&numero);
    // Fifteen significant digits drop the binary noise of a double, so 120.50 from one backend and
    // 120.5 from another both come out as "120.5". Text that parses as a number is normalised the
    // same way.
    return numero ? QString::number(d, 'g', 15) : v.toString();
}

// Chosen fields of every row, '|' between fields.
QStringList linhas(db::TQuery& q, const QStringList& campos) {
    QStringList r;
    // The loop starts from the first row whatever the cursor's position, and leaves the query past
    // its last row. A caller that reads fields afterwards must move back to a row first.
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList l;
        for (const QString& c : campos) l << texto(q.valor(c));
        r << l.join('|');
    }
    return r;
}

}  // namespace

class ConsultasTela : public PlantaConsultas {};
PESAGEM_AMBOS_BANCOS(ConsultasTela);

TEST_P(ConsultasTela, proximoRegistroTresRamosOrdemELinhaDeProducao) {
    // The arguments are the lot, its production line and the quantities of its items. Extra maps
    // override single columns.
    lote(1, 1, {10});
    lote(2, QVariant(), {5});  // order without production line
    // Closing a lot does not take its sides out of the queue: animal 7 below belongs to this one
    // and is still expected.
    lote(3, 1, {5}, {{"id_destino_abate", 2}, {"data_encerramento", dia()}});
    animal(1, 1);
    // Shows the tie rule. At 08:00 the order is 1A, 99A, 1B, 99B: side first, then kill sequence,
    // so both A sides go before either B side.
    animal(99, 1);  // same instant as animal 1, later in the kill sequence
    // Side A already has its weighing time, so only 2B can wait; at 07:59 it leads the queue.
    animal(2, 1,
           {{"data_classificacao", hora(7, 59)},
            {"data_pesagem_banda_a", hora(8, 30)},
            {"procedencia_final", 2}});
    // classificado_dif takes side A out of this queue and leaves 3B in it. Animal 9 is the mirror
    // case, with classificado_dif_banda_b leaving only 9A.
    animal(3, 1, {{"classificado_dif", 1}, {"data_classificacao", hora(8, 5)}});
    animal(4, 1, {{"classificado", 0}});
    // Its 07:00 would put it first, but its lot has no production line, so neither side may appear
    // in either mode.
    animal(5, 2, {{"data_classificacao", hora(7, 0)}, {"classificado_banda_b", 1}});
    // Earlier than every expected side, yet left out because it was killed the day before.
    animal(6, 1, {{"data_abate", dia().addDays(-1)}, {"data_classificacao", hora(6, 0)}});
    // Side B has a classification time of its own, so 7A sorts at 08:10 and 7B at 09:00, even
    // while the sides are not classified apart.
    animal(7, 3,
           {{"classificado_banda_b", 1},
            {"data_classificacao", hora(8, 10)},
            {"data_class_banda_b", hora(9, 0)},
            {"procedencia_final_b", 1}});
    // Only side B is classified. The animal is absent from the first list and appears as 8B at
    // 08:20 once sides are classified apart.
    animal(8, 1,
           {{"classificado", 0}, {"classificado_banda_b", 1}, {"data_class_banda_b", hora(8, 20)}});
    animal(9, 1, {{"classificado_dif_banda_b", 1}, {"data_classificacao", hora(8, 1)}});

    auto& q = consultas->Q_ProxRegistroAbate;
    const QStringList campos = {
        "SEQUENCIA_ABATE",      "BANDA", "HORA_CLASSIFICACAO",      "LINHA", "ID_TIPIFICACAO_GADO",
        "ID_QUALIDADE_CARCACA", "SIGLA", "ID_ENDERECO_ALMOXARIFADO"};
    q.setParam("data_abate", dia());
    q.setParam("codigo_empresa", 1.0);
    q.Open();
    // Side B classified with the animal: side A's typing, quality and destination.
    EXPECT_EQ(linhas(q, campos),
              QStringList({"2|B|07:59:00|1|1|1|UE|202", "1|A|08:00:00|2|1|1|SIF|101",
                           "99|A|08:00:00|3|1|1|SIF|199", "1|B|08:00:00|4|1|1|SIF|201",
                           "99|B|08:00:00|5|1|1|SIF|299", "9|A|08:01:00|6|1|1|SIF|109",
                           "3|B|08:05:00|7|1|1|SIF|203", "7|A|08:10:00|8|1|1|UE|107",
                           "7|B|09:00:00|9|1|1|UE|207"}));
    // linhas() left the cursor past the end; these checks read the first waiting side, 2B.
    q.First();
    EXPECT_EQ(q.asString("PECUARISTA"), "JOÃO PECUARISTA");
    EXPECT_EQ(q.asString("DESCRICAO_ESPECIE"), "BOI");
    EXPECT_EQ(q.asString("DESCRICAO_DESTINO"), "NORMAL");
    EXPECT_EQ(q.asString("CRACHA"), "C2");
    EXPECT_EQ(q.asDateTime("data_classificacao"), hora(7, 59));
    EXPECT_DOUBLE_EQ(q.asFloat("PESO_MINIMO"), 50);
    EXPECT_TRUE(q.isNull("ID_CARCACA_PESAGEM"));

    // Sides classified apart: side B waits only once classified itself, with its own values.
    executar("UPDATE parametros SET utiliza_desclassificacao_banda = 1");
    // Reopening keeps the parameters already set. 2B and 3B drop out because neither side B is
    // classified itself, and their A sides were not waiting before either. 7B changes from typing
    // 1, quality 1 and UE to its own 4, 2 and SIF.
    q.Open();
    EXPECT_EQ(linhas(q, campos),
              QStringList({"1|A|08:00:00|1|1|1|SIF|101", "99|A|08:00:00|2|1|1|SIF|199",
                           "9|A|08:01:00|3|1|1|SIF|109", "7|A|08:10:00|4|1|1|UE|107",
                           "8|B|08:20:00|5|4|2|SIF|208", "7|B|09:00:00|6|4|2|SIF|207"}));
}

// A side classified without a time waits behind every timed side on both backends (SQLite
// would put it first), so the scale's weight never goes to it ahead of its turn.
TEST_P(ConsultasTela, semHoraDeClassificacaoEsperaPorUltimo) {
    lote(1, 1, {10});
    animal(1, 1, {{"data_classificacao", QVariant(QMetaType::fromType<QDateTime>())}});
    animal(2, 1, {{"data_classificacao", hora(9, 0)}});
    // The only animal whose side B is classified itself. It is also the highest in sequence but
    // the earliest by time, so ordering by sequence alone would fail.
    animal(3, 1, {{"data_classificacao", hora(8, 0)}, {"classificado_banda_b", 1}});
    auto& q = consultas->Q_ProxRegistroAbate;
    q.setParam("data_abate", dia());
    q.setParam("codigo_empresa", 1.0);
    // With 0 each of the three animals offers both sides, six rows in all. With 1 only animal 3
    // keeps its side B, which leaves four. Animal 1, without a time, closes the list in both
    // modes.
    for (int desclassifica : {0, 1}) {
        executar("UPDATE parametros SET utiliza_desclassificacao_banda = :d",
                 {{"d", desclassifica}});
        q.Open();
        const QStringList esperado =
            desclassifica ? QStringList({"3|A|1", "3|B|2", "2|A|3", "1|A|4"})
                          : QStringList({"3|A|1", "3|B|2", "2|A|3", "2|B|4", "1|A|5", "1|B|6"});
        EXPECT_EQ(linhas(q, {"SEQUENCIA_ABATE", "BANDA", "LINHA"}), esperado) << desclassifica;
    }
}

TEST_P(ConsultasTela, lotesAbertosDoDiaDaEmpresa) {
    executar("INSERT INTO parametros (codigo_empresa) VALUES (2)");
    // Sequence 9 puts lot 1 behind lot 2, which shows sequence 2, so lot 2 is the day's first open
    // lot although its number is higher.
    lote(1, 1, {10}, {{"sequencia", 9}});
    lote(2, QVariant(), {5});
    // Earlier in order than every open lot of the day and the company, but none of them.
    lote(3, 1, {5}, {{"data_encerramento", dia()}, {"sequencia", 1}});
    lote(4, 1, {5}, {{"sequencia", 0}}, {{"codigo_empresa", 2}});
    lote(5, 1, {5}, {{"data", dia().addDays(1)}, {"sequencia", 0}});
    lote(6, 1, {5}, {{"sequencia", 20}});
    auto& q = consultas->Q_LoteAbate;
    // The lots the screen may follow (the next side's and the weighed list's), open, of the day
    // and the company, with the day's first open lot for when neither is.
    const struct {
        // Zero stands for no lot to follow.
        double proximo, pesado;
        QStringList ids;
    } casos[] = {
        {1, 6, {"2", "1", "6"}},
        {0, 0, {"2"}},
        {6, 0, {"2", "6"}},
        {3, 4, {"2"}},  // closed; another company's
        {5, 2, {"2"}},  // another day's; the first is asked for once
    };
    // In the first case lots 1 and 6 are asked for and lot 2 joins them as the first open one;
    // sequences 2, 9 and 20 give the order 2, 1, 6. A requested lot that is closed, of another day
    // or of another company adds no row, and the first open lot still comes.
    for (const auto& c : casos) {
        q.setParam("DATA_ABATE", dia());
        q.setParam("codigo_empresa", 1);
        q.setParam("lote_proximo", c.proximo);
        q.setParam("lote_pesado", c.pesado);
        q.Open();
        EXPECT_EQ(linhas(q, {"ID_LOTE_ABATE"}), c.ids) << c.proximo << " " << c.pesado;
    }
    // lote_pesado still holds 2 from the last case, so the rows are lots 2 and 1. Lot 2 is listed
    // with a null production line, although its sides would not wait in the queue.
    q.setParam("lote_proximo", 1.0);
    q.Open();
    EXPECT_EQ(linhas(q, {"ID_LOTE_ABATE", "NUMERO_LOTE", "SEQUENCIA", "ID_LINHA_PRODUCAO",
                         "ID_ORDEM_COMPRA_GADO", "PECUARISTA"}),
              QStringList({"2|L-2|2|null|2|JOÃO PECUARISTA", "1|L-1|9|1|1|JOÃO PECUARISTA"}));
}

TEST_P(ConsultasTela, cabecalhoContaPesagensDoLoteMaisAAtual) {
    // Two items of 25 and 15 head make the 40 that every progress text below is measured against.
    lote(1, 1, {25, 15});
    auto& q = consultas->Q_Cabecalho;
    // Reopens the header with a new value for the weighing in progress, which is added to those
    // already stored for the lot. A null counts as 0.
    auto abrir = [&](const QVariant& atual) {
        q.setParam("id_lote_abate", 1.0);
        q.setParam("pesagem_atual", atual);
        q.Open();
        return q.asString("ANDAMENTO_LOTE");
    };
    EXPECT_EQ(abrir(1), "1 / 40");
    EXPECT_EQ(abrir(0), "0 / 40");
    EXPECT_EQ(abrir(QVariant()), "0 / 40");
    EXPECT_EQ(q.asString("PECUARISTA"), "JOÃO PECUARISTA");
    EXPECT_EQ(q.asDate("DATA_ABATE"), dia());
    EXPECT_EQ(q.asInteger("LOTE"), 1);
    EXPECT_EQ(q.asInteger("ID_ENTIDADE_ACESSOR"), 20);
    // Three carcasses with side A weighed, plus the current one, give 3 + 1 = 4.
    for (int i = 1; i <= 3; ++i) {
        animal(i, 1);
        carcaca(i, 1, i, hora(9, i), QVariant(), {{"peso1", 100}});
    }
    EXPECT_EQ(abrir(1.0), "4 / 40");
    EXPECT_EQ(q.asInteger("quantidade_pesadas"), 4);
}

TEST_P(ConsultasTela, totalCarcacaContaLadosPesadosENuloSemNenhum) {
    lote(1, 1, {10});
    lote(2, 1, {10});
    animal(1, 1);
    animal(2, 1);
    animal(3, 2);
    carcaca(1, 1, 1, hora(9, 0), hora(9, 1), {{"peso1", 100}, {"peso2", 100}});
    carcaca(2, 1, 2, hora(9, 2), QVariant(), {{"peso1", 100}});
    // A carcass row with neither times nor weights: it must not count as a weighed side.
    carcaca(3, 2, 3, QVariant(), QVariant(), {});
    auto& q = consultas->Q_TotalCarcaca;
    q.setParam("id_lote_abate", 1);
    q.Open();
    // Sides are counted, not carcasses: two from the first and one from the second.
    EXPECT_DOUBLE_EQ(q.asFloat("QTDE"), 3);
    q.setParam("id_lote_abate", 2);
    q.Open();
    // A lot with nothing weighed still gives one row, with a null total rather than 0, so testing
    // the query for emptiness would not reveal this case.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_TRUE(q.isNull("QTDE"));
}

TEST_P(ConsultasTela, ladosPesadosDoDiaDoMaisNovoAoMaisAntigo) {
    lote(1, 1, {10});
    lote(2, QVariant(), {10});
    for (int i = 1; i <= 5; ++i) animal(i, i == 4 ? 2 : 1);
    executar("UPDATE registro_abate SET classificado_dif = 1 WHERE id_registro_abate = 3");
    // The day is the kill date, not the weighing time: carcass 5 is weighed at 09:05 of the day
    // asked for, yet must be missing from both queries.
    executar("UPDATE registro_abate SET data_abate = :d WHERE id_registro_abate = 5",
             {{"d", dia().addDays(-1)}});
    carcaca(1, 1, 1, hora(9, 0), hora(9, 1),
            {{"peso1", 120.5},
             {"peso2", 119.5},
             {"id_classificacao_pesagem", 2},
             {"id_tipificacao_gado_b", 4},
             {"id_qualidade_carcaca_b", 2},
             {"carcaca1", 1},
             {"carcaca2", 2}});
    carcaca(2, 1, 2, hora(9, 2), QVariant(), {{"peso1", 101}, {"id_classificacao_pesagem", 1}});
    // Each side is placed by its own time: 3B at 09:03 heads the grid. Side A, marked
    // classificado_dif, is not listed, but its 80 still enters the total of 175.
    carcaca(3, 1, 3, hora(8, 59), hora(9, 3),
            {{"peso1", 80}, {"peso2", 95}, {"id_classificacao_pesagem", 1}});
    // Left out of the grid for want of a class, but first in Q_UltimoPeso, which does not require
    // one.
    carcaca(4, 2, 4, hora(9, 4), QVariant(), {{"peso1", 90}});  // no weight class
    carcaca(5, 1, 5, hora(9, 5), QVariant(), {{"peso1", 90}, {"id_classificacao_pesagem", 1}});

    auto& g = consultas->Q_GridPrincipal;
    g.setParam("DATA_ABATE", dia());
    g.setParam("CODIGO_EMPRESA", 1.0);
    g.Open();
    // Side B without typing or quality of its own shows side A's.
    EXPECT_EQ(linhas(g, {"Rastreabilidade", "BANDA", "Peso", "HORA_PESAGEM", "LINHA", "Tipificação",
                         "Qualidade", "Total", "GERA_QUARTEIO_VIRTUAL"}),
              QStringList({"3|B|95|09:03:00|1|NORMAL|PRIMEIRA|175|0",
                           "2|A|101|09:02:00|2|NORMAL|PRIMEIRA|101|0",
                           "1|B|119.5|09:01:00|3|EXPORTAÇÃO|SEGUNDA|240|1",
                           "1|A|120.5|09:00:00|4|NORMAL|PRIMEIRA|240|0"}));
    // Positions count from zero, so this is the fourth row, 1A.
    g.moverPara(3);
    EXPECT_EQ(g.asString("Espécie"), "BOI");
    EXPECT_EQ(g.asString("Classificação"), "BOI PESADO");
    EXPECT_EQ(g.asInteger("Número Carcaça2"), 2);
    EXPECT_EQ(g.asDateTime("DATA_PESAGEM"), hora(9, 0));
    EXPECT_EQ(g.asInteger("ID_GRUPO_ESPECIE"), 1);
    EXPECT_DOUBLE_EQ(g.asFloat("PESO"), 120.5);  // "Peso" by any case

    auto& u = consultas->Q_UltimoPeso;
    u.setParam("data_abate", dia());
    u.setParam("codigo_empresa", 1);
    u.Open();
    // PESO_TOTAL and POSSUI_DUAS_BANDAS describe the whole carcass and repeat on each of its rows:
    // 1A and 1B both show 240 and 2, while 2A, with one side weighed, shows 101 and 1.
    EXPECT_EQ(linhas(u, {"SEQUENCIA_ABATE", "BANDA", "PESO", "PESO_TOTAL", "POSSUI_DUAS_BANDAS",
                         "ID_CARCACA_PESAGEM", "ID_REGISTRO_ABATE"}),
              QStringList({"4|A|90|90|1|4|4", "3|B|95|175|2|3|3", "2|A|101|101|1|2|2",
                           "1|B|119.5|240|2|1|1", "1|A|120.5|240|2|1|1"}));
    EXPECT_EQ(u.asDateTime("DATA_PESAGEM"), QDateTime());  // past the end
    u.First();
    EXPECT_EQ(u.asDateTime("DATA_PESAGEM"), hora(9, 4));
}

TEST_P(ConsultasTela, classeDePesoAtivaQueContemOTotal) {
    struct Caso {
        int especie;
        double total;
        int empresa;
        QString esperado;
    };
    // The cases sit on the class limits: 239.999 is still class 1 and 240 already class 2. A total
    // of 10000 lies above the last class, which ends at 9999, and company 2 has no classes, so
    // both find nothing.
    const Caso casos[] = {{1, 0, 1, "1"},    {1, 239.999, 1, "1"}, {1, 240, 1, "2"},
                          {1, 10000, 1, ""}, {2, 500, 1, "3"},     {1, 100, 2, ""}};
    auto& q = consultas->Q_ClassifPeso;
    for (const Caso& c : casos) {
        q.setParam("PESO_TOTAL", c.total);
        q.setParam("ID_ESPECIE_GADO", c.especie);
        q.setParam("CODIGO_EMPRESA", c.empresa);
        q.Open();
        // No row joins to an empty text, and two overlapping classes would join as "1,2", so the
        // comparison also proves that a single class matches.
        EXPECT_EQ(linhas(q, {"ID_CLASSIFICACAO_PESAGEM"}).join(','), c.esperado)
            << c.especie << " " << c.total;
    }
    q.setParam("PESO_TOTAL", 240.0);
    q.setParam("ID_ESPECIE_GADO", 1);
    q.setParam("CODIGO_EMPRESA", 1);
    q.Open();
    EXPECT_EQ(linhas(q, {"DESCRICAO", "PESO_INICIAL", "PESO_FINAL", "CODIGO_EMPRESA",
                         "ID_ESPECIE_GADO", "RENEGOCIAR"}),
              QStringList({"BOI PESADO|240|9999|1|1|0"}));
}

TEST_P(ConsultasTela, parametrosDaEmpresaDaEstacaoETara) {
    auto& p = consultas->Q_Parametro;
    // The record count is checked on each call because a missing or inactive layout must turn
    // LAYOUT_ATIVO to 0 without losing the company's parameter row.
    auto layoutAtivo = [&] {
        p.setParam("codigo_empresa", 1);
        p.Open();
        EXPECT_EQ(p.RecordCount(), 1);
        return p.asFloat("LAYOUT_ATIVO");
    };
    EXPECT_EQ(layoutAtivo(), 0);  // no layout configured
    EXPECT_FALSE(p.isNull("UTILIZA_CLASS_AUTO_CARCACA"));
    EXPECT_DOUBLE_EQ(p.asFloat("tara_pesagem_carcaca"), 1.5);
    executar(
        "UPDATE parametros SET layout_etiqueta_classificacao = 7, "
        "exibir_media_pesagem_carcaca = 1");
    EXPECT_EQ(layoutAtivo(), 0);  // the layout does not exist
    inserir("layout_exp", {{"id_layout_exp", 7}, {"descricao", "CLASSIFICAÇÃO"}, {"ativo", 1}});
    EXPECT_EQ(layoutAtivo(), 1);
    EXPECT_EQ(p.asFloat("MEDIA"), 1);
    executar("UPDATE layout_exp SET ativo = 0");
    EXPECT_EQ(layoutAtivo(), 0);
    p.setParam("codigo_empresa", 2);
    p.Open();
    EXPECT_TRUE(p.IsEmpty());

    inserir("balanca", {{"id_balanca", 3}, {"nome_modelo_balanca", "GENÉRICA"}, {"rotina", "G"}});
    inserir("parametro_balanca", {{"id_parametro_balanca", 1},
                                  {"codigo_empresa", 1},
                                  {"estacao", "BALANCA01"},
                                  {"id_balanca", 3},
                                  {"terminal_dif", 1},
                                  {"porta", "/dev/ttyS0"}});
    auto& b = consultas->Q_Parametro_Balanca;
    b.setParam("CODIGO_EMPRESA", 1);
    b.setParam("ESTACAO", "BALANCA01");
    b.Open();
    EXPECT_EQ(linhas(b, {"NOME_MODELO_BALANCA", "ROTINA", "TERMINAL_DIF", "PORTA"}),
              QStringList({"GENÉRICA|G|1|/dev/ttyS0"}));
    // The same company under another station name finds nothing; there is no fallback to a
    // different station's scale.
    b.setParam("ESTACAO", "OUTRA");
    b.Open();
    EXPECT_TRUE(b.IsEmpty());

    inserir("tara_grupo_especie", {{"id_grupo_especie", 2}, {"codigo_empresa", 1}, {"tara", 1.2}});
    auto& t = consultas->qryTaraGrupoEspecie;
    t.setParam("id_grupo_especie", 2);
    t.setParam("codigo_empresa", 1);
    t.Open();
    EXPECT_DOUBLE_EQ(t.asFloat("TARA"), 1.2);
    // The tare belongs to the pair of species group and company, so the same group under company 3
    // has none.
    t.setParam("codigo_empresa", 3);
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
}

TEST_P(ConsultasTela, updPrincipalInsereEDepoisAtualizaSoOQueLheCabe) {
    lote(1, 1, {10});
    lote(2, 1, {10});
    // The kill-sequence row points to weighing 50 before that row exists; Q_GravaPesagem will find
    // the weighing only through this link.
    animal(1, 1, {{"id_carcaca_pesagem", 50}});
    TUpdateSQL& upd = consultas->Upd_Principal;
    upd.Append();
    // Display names and column names are mixed on purpose: "Peso" and "Número Carcaça1" must land
    // in peso1 and carcaca1.
    const Valores novos = {{"ID_CARCACA_PESAGEM", 50},
                           {"ID_LOTE_ABATE", 1},
                           {"ID_ESPECIE_GADO", 1},
                           {"Número Carcaça1", 7},
                           {"Peso", 120.5},
                           {"Número Carcaça2", 0},
                           {"PESO2", 0},
                           {"SEQUENCIA1", 0.3},
                           {"SEQUENCIA2", 0},
                           {"ID_QUALIDADE_CARCACA", 1},
                           {"ID_TIPIFICACAO_GADO", 1},
                           {"ID_TIPIFICACAO_CARCACA", 1},
                           {"IMPRESSO", 0},
                           {"CODIGO_ALMOXARIFADO", 5},
                           {"TARA", 1.5},
                           {"NOME_TERMINAL", "BALANCA01"},
                           {"ID_IDADE", 2},
                           {"LOCAL_PESAGEM_DIF", "B"},
                           {"ID_ENDERECO_ALMOXARIFADO", 101}};
    for (const auto& [campo, v] : novos) upd.setCampo(campo, v);
    upd.Post();
    // Reads the table itself, so the check does not depend on the queries that feed the update
    // object.
    const QString linhaTabela =
        "SELECT id_lote_abate, carcaca1, peso1, carcaca2, peso2, sequencia1, codigo_almoxarifado,"
        " local_pesagem_dif, nome_terminal, id_tipificacao_gado_b, id_classificacao_pesagem"
        " FROM carcaca_pesagem WHERE id_carcaca_pesagem = 50";
    db::TQuery t(conexao(), {}, linhaTabela);
    t.Open();
    const QStringList colunas = t.campos();
    // Side B's typing and the weight class were not set on the insert and stay null.
    EXPECT_EQ(linhas(t, colunas), QStringList({"1|7|120.5|0|0|0.3|5|B|BALANCA01|null|null"}));

    // The recording reads the row back, edits it and posts: lot, warehouse and DIF origin stay.
    auto& g = consultas->Q_GravaPesagem;
    g.setParam("ID_CARCACA_PESAGEM", 50);
    g.Open();
    ASSERT_EQ(g.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(g.asFloat("Total"), 120.5);
    EXPECT_EQ(g.asString("BANDA"), "A");
    // Edit takes its starting values from the row open in Q_GravaPesagem, so that query must be
    // opened first.
    upd.Edit();
    EXPECT_DOUBLE_EQ(upd.asFloat("peso"), 120.5);
    // The first four fields must reach the table. The last three are accepted by setCampo but not
    // written by the update: the row keeps lot 1, warehouse 5 and origin B.
    for (const auto& [campo, v] : Valores{{"Número Carcaça2", 8},
                                          {"PESO2", 119.25},
                                          {"ID_TIPIFICACAO_GADO_B", 2},
                                          {"ID_CLASSIFICACAO_PESAGEM", 2},
                                          {"ID_LOTE_ABATE", 2},
                                          {"CODIGO_ALMOXARIFADO", 9},
                                          {"LOCAL_PESAGEM_DIF", "X"}})
        upd.setCampo(campo, v);
    upd.Post();
    t.Open();
    EXPECT_EQ(linhas(t, colunas), QStringList({"1|7|120.5|8|119.25|0.3|5|B|BALANCA01|2|2"}));
    g.Open();
    // 120.5 + 119.25 = 239.75. That is below the 240 where BOI PESADO begins, so the class shown
    // comes from the stored key and is not worked out again from the weight.
    EXPECT_DOUBLE_EQ(g.asFloat("Total"), 239.75);
    EXPECT_EQ(g.asString("Classificação"), "BOI PESADO");
    // A carcass weighing that no kill-sequence row points to is not the one being recorded.
    inserir("carcaca_pesagem", {{"id_carcaca_pesagem", 51}, {"id_lote_abate", 1}});
    g.setParam("ID_CARCACA_PESAGEM", 51);
    g.Open();
    EXPECT_TRUE(g.IsEmpty());

    // An update whose row has gone is a failure, not a silent success.
    g.setParam("ID_CARCACA_PESAGEM", 50);
    g.Open();
    upd.Edit();
    // The row is deleted between Edit and Post, so the update matches no row at all.
    executar("DELETE FROM carcaca_pesagem");
    EXPECT_THROW(upd.Post(), ErroBancoDados);
    // Cancel ends the edit, after which setCampo has no row to write to and throws.
    upd.Cancel();
    EXPECT_THROW(upd.setCampo("Peso", 1), Erro);  // not editing
}
