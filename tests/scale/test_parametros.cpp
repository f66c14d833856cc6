// The workstation's peripheral parameters: workstation row, scale item and scale model merged.
#include <gtest/gtest.h>

#include "erros.h"
#include "fixture.h"
#include "parametros_periferico.h"

using namespace pesagem;
using teste::TesteBanco;

namespace {

using Linha = QList<QPair<QString, QVariant>>;
// The lookup compares this name exactly, case included: a search for "balanca01" finds no row.
const QString kEstacao = "BALANCA01";

// The rows hang together by fixed ids: items point at workstation row 7 through
// id_parametro_balanca, and at model 3 when a test gives them id_balanca 3. Change an id here and
// the rows that refer to it must follow.
class ParametrosPeriferico : public TesteBanco {
protected:
    // The values are chosen to show conversions: lower-case texts, a three-letter stability text,
    // 1.5 stop bits and a 2.7 that ends as 2. Columns left out, such as tamanho_buffer and
    // utiliza_estabilizacao_balanca, show how a missing value reads.
    void estacao(const Linha& extra = {}) {
        Linha l = {{"id_parametro_balanca", 7},
                   {"codigo_empresa", 1},
                   {"estacao", kEstacao},
                   {"balanca", "modelo da estação"},
                   {"porta", "/dev/ttyusb0"},
                   {"sleep", 200},
                   {"caracter_estab", "Est"},
                   {"inicio_string", 2},
                   {"tamanho_string", 6},
                   {"numero_decimais", 1},
                   {"posicoes_peso", 2},
                   {"posicoes_estab", 1},
                   {"paridade", "Nenhum"},
                   {"controle_fluxo", "Software"},
                   {"bits_parada", 1.5},
                   {"armazena_buffer", 1},
                   {"variacao_verificacao_peso", 2.7},
                   {"porta_impressora_1", "lpt1"},
                   {"terminal_dif", 1},
                   {"utiliza_estabilizacao_balancao", 0}};
        // The extra columns are appended, not merged, so a column already in the list above would
        // be named twice in the insert. Pass new columns here and change existing ones with
        // executar afterwards.
        l += extra;
        inserir("parametro_balanca", l);
    }
    // Without a padrao in extra the item still counts as the default one: valoresAlemDe16Bits
    // gives none and finds its item with id 0.
    void item(int id, const Linha& extra) {
        Linha l = {{"id_parametro_balanca_item", id}, {"id_parametro_balanca", 7}};
        l += extra;
        inserir("parametro_balanca_item", l);
    }
    // Has no effect until an item names id_balanca 3. The start position 4 differs from the item's
    // 9 in the merge test, so the result tells which row it came from.
    void modelo() {
        inserir("balanca", {{"id_balanca", 3},
                            {"nome_modelo_balanca", "indicador ímpar"},
                            {"rotina", "g"},
                            {"forma_envio_peso", 1},
                            {"posicao_inicio_seq_pesagem", 4},
                            {"tamanho_seq_pesagem", 5}});
    }
};

}  // namespace

// With no item row at all, the workstation row alone is enough for a complete record.
TEST_P(ParametrosPeriferico, estacaoSemItemUsaAPropriaLinha) {
    estacao();
    const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, kEstacao, 0);
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.Balanca, "MODELO DA ESTAÇÃO");
    // No inserted column holds a routine here, so G is what the record gets without a model.
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.PortaComunicacao, "/DEV/TTYUSB0");
    EXPECT_EQ(p.TempoEspera, 200);
    // Cut to its first character: "Est" gives "E".
    EXPECT_EQ(p.CaracterEstab, "E");
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.TamanhoString, 6);
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);  // null reads as 0 once a row exists
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
    EXPECT_TRUE(p.ArmazenaBuffer);
    EXPECT_DOUBLE_EQ(p.BitsParada, 1.5);
    // 2.7 gives 2, so the fraction is dropped; rounding would give 3.
    EXPECT_DOUBLE_EQ(p.VariacaoVerificacaoPeso, 2);  // read as an integer
    EXPECT_EQ(p.Paridade, TParidadePeriferico::ppNenhum);
    EXPECT_EQ(p.ControleFluxo, TControleFluxo::cfSoftware);
    EXPECT_EQ(p.ParidadeLeitor, TParidadePeriferico::ppEspaco);  // null
    EXPECT_EQ(p.portaImpressora1, "lpt1");
    EXPECT_EQ(p.terminalDIF, 1);
    EXPECT_TRUE(p.balancaComunicacao.isEmpty());
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 0);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 7);
}

// The workstation row exists, yet the first search fails: once there are items, the row no longer
// stands alone, and neither padrao 0 nor padrao 2 marks a default. Compare
// estacaoSemItemUsaAPropriaLinha, where the same row without items is found.
TEST_P(ParametrosPeriferico, semLinhaORegistroPadrao) {
    estacao();
    item(1, {{"padrao", 0}});
    item(2, {{"padrao", 2}});
    const struct {
        int empresa;
        QString estacao;
        int item;
    } buscas[] = {
        {1, kEstacao, 0},     // only items that are not the default one
        {2, kEstacao, 0},     // another company
        {1, "balanca01", 0},  // the name is compared exactly
        {1, kEstacao, 99},    // an item that does not exist
    };
    for (const auto& b : buscas) {
        const TParametrizacaoPeriferico p =
            carregarParametrosPeriferico(b.empresa, b.estacao, b.item);
        EXPECT_FALSE(p.Parametrizado) << qPrintable(b.estacao) << b.item;
        // Both stabilization flags are 1 in the record for no row, while a null column in a row
        // that was found reads as 0. Code that looks at them must check Parametrizado to tell the
        // cases apart.
        EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
        EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
        EXPECT_TRUE(p.Balanca.isEmpty());
        // The id is an integer 0, not an empty QVariant.
        EXPECT_EQ(p.id_parametro_balanca.typeId(), QMetaType::Int);
        EXPECT_EQ(p.id_parametro_balanca.toInt(), 0);
    }
    EXPECT_TRUE(carregarParametrosPeriferico(1, kEstacao, 2).Parametrizado);  // chosen by id
}

// Three rows meet here. The item goes before the workstation, the model's name replaces the
// workstation's balanca text, and the model supplies the sequence columns the item leaves null:
// start 9 is the item's, size 5 the model's.
TEST_P(ParametrosPeriferico, itemSobrepoeEModeloCompleta) {
    estacao();
    modelo();
    // A sleep of 0 against the workstation's 200 checks that null, and not zero, is what makes a
    // value fall back.
    item(4, {{"padrao", 1},
             {"id_balanca", 3},
             {"sleep", 0},
             {"tamanho_buffer", 12},
             {"comunicacao", "S"},
             {"ip", "10.0.0.9"},
             {"ip_porta", 4001},
             {"protocolo_captura_peso", 2},
             {"posicao_inicio_seq_pesagem", 9},
             {"caracter_estab", "M"},
             {"paridade", "ímpar"},
             {"controle_fluxo", "hardware"}});
    const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, kEstacao, 0);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.TempoEspera, 0);    // a non-null item value always wins
    EXPECT_EQ(p.TamanhoString, 6);  // null on the item: the workstation's
    EXPECT_EQ(p.CaracterEstab, "M");
    // The upper-casing must cover accented letters too: the model's "ímpar" becomes "ÍMPAR".
    EXPECT_EQ(p.Balanca, "INDICADOR ÍMPAR");
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.TamanhoBuffer, 12);
    EXPECT_EQ(p.FormaEnvioPeso, 1);                 // from the model
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 9);  // the item's
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 5);
    EXPECT_EQ(p.Paridade, TParidadePeriferico::ppImpar);
    EXPECT_EQ(p.ControleFluxo, TControleFluxo::cfHardware);
    EXPECT_EQ(p.balancaComunicacao, "S");
    EXPECT_EQ(p.balancaIP, "10.0.0.9");
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_EQ(p.protocoloCapturaPeso, 2);
    // The one column protocolo_captura_peso fills both protocol fields.
    EXPECT_EQ(p.protocoloBalancaPrix, 2);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 4);
}

// The status byte's stability bit and the end character are frame columns like the others: the
// item's value wins where it holds one, the workstation's otherwise; absent, none is used.
TEST_P(ParametrosPeriferico, bitDeEstabilidadeEFimComoAsOutrasColunasDoQuadro) {
    // The item leaves the byte position and the end character null, so 3 and 13 must come from
    // this row, while its mask 64 replaces 8 and its movement flag 0 replaces 1.
    estacao({{"posicao_byte_estab", 3}, {"mascara_bit_estab", 8}, {"bit_estab_movimento", 1},
             {"fim_string", 13}});
    item(4, {{"padrao", 1}, {"mascara_bit_estab", 64}, {"bit_estab_movimento", 0}});
    const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, kEstacao, 0);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.PosicaoByteEstab, 3);
    EXPECT_EQ(p.MascaraBitEstab, 64);
    EXPECT_FALSE(p.BitEstabMovimento);
    EXPECT_EQ(p.CaracterFim, 13);

    // With the item's 0 gone, the workstation's 1 shows through and the flag turns true.
    executar("UPDATE parametro_balanca_item SET bit_estab_movimento = NULL");
    EXPECT_TRUE(carregarParametrosPeriferico(1, kEstacao, 0).BitEstabMovimento);
    executar(
        "UPDATE parametro_balanca SET posicao_byte_estab = NULL, mascara_bit_estab = NULL, "
        "bit_estab_movimento = NULL, fim_string = NULL");
    // The item's mask has to be cleared as well, or its 64 would still win over the workstation's
    // null.
    executar("UPDATE parametro_balanca_item SET mascara_bit_estab = NULL");
    const TParametrizacaoPeriferico nada = carregarParametrosPeriferico(1, kEstacao, 0);
    EXPECT_EQ(nada.PosicaoByteEstab, 0);
    EXPECT_EQ(nada.MascaraBitEstab, 0);
    EXPECT_FALSE(nada.BitEstabMovimento);
    EXPECT_EQ(nada.CaracterFim, 0);
}

// Item 6 is inserted before item 5, so the expected winner is the lowest id and not the first row
// written.
TEST_P(ParametrosPeriferico, doisItensPadraoVenceOPrimeiro) {
    estacao();
    item(6, {{"ip", "segundo"}});
    item(5, {{"padrao", 1}, {"ip", "primeiro"}});
    const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, kEstacao, 0);
    EXPECT_EQ(p.balancaIP, "primeiro");
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 5);
}

// A TCP port takes the whole unsigned 16-bit range, and a column the station never reads as a
// number does not stop the load when it holds more than 16 bits.
TEST_P(ParametrosPeriferico, valoresAlemDe16Bits) {
    estacao();
    executar("UPDATE parametro_balanca SET equip_clas_inicio_toucinho = 40000");
    // 40001 is above the signed 16-bit limit of 32767 but fits the unsigned 65535; 99999 fits
    // neither.
    item(1, {{"ip", "10.0.0.1"}, {"ip_porta", 40001}, {"comando_leitura_balanca", 99999}});
    const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, kEstacao, 0);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.balancaIpPorta, 40001);
    EXPECT_TRUE(problemaLinkBalanca(p).isEmpty());
    // The 40000 and the 99999 are in the database, but these two fields stay 0 because the load
    // does not carry those columns over.
    EXPECT_EQ(p.PosicaoInicialToucinho, 0);
    EXPECT_EQ(p.ComandoLeituraPrix, 0);
}

// TEST_P bodies run only through an instantiation, so a new fixture class needs its own line like
// this one.
PESAGEM_AMBOS_BANCOS(ParametrosPeriferico);

TEST(ParidadeEControleFluxo, textosEmMaiusculas) {
    // Unknown text falls to ppEspaco, not to ppNenhum. That takes in "impar" without its accent,
    // the empty text and " par", whose leading space is not trimmed.
    const QPair<QString, TParidadePeriferico> paridades[] = {
        {"NENHUM", TParidadePeriferico::ppNenhum}, {"nenhum", TParidadePeriferico::ppNenhum},
        {"Par", TParidadePeriferico::ppPar},       {"ímpar", TParidadePeriferico::ppImpar},
        {"ÍMPAR", TParidadePeriferico::ppImpar},   {"impar", TParidadePeriferico::ppEspaco},
        {"marca", TParidadePeriferico::ppMarca},   {"Espaço", TParidadePeriferico::ppEspaco},
        {"", TParidadePeriferico::ppEspaco},       {" par", TParidadePeriferico::ppEspaco}};
    for (const auto& [t, e] : paridades) EXPECT_EQ(paridadeDeTexto(t), e) << qPrintable(t);
    // Here unknown text means no flow control, so "xon/xoff" does not select the software kind.
    const QPair<QString, TControleFluxo> fluxos[] = {{"Nenhum", TControleFluxo::cfNenhum},
                                                     {"hardware", TControleFluxo::cfHardware},
                                                     {"SOFTWARE", TControleFluxo::cfSoftware},
                                                     {"xon/xoff", TControleFluxo::cfNenhum},
                                                     {"", TControleFluxo::cfNenhum}};
    for (const auto& [t, e] : fluxos) EXPECT_EQ(controleFluxoDeTexto(t), e) << qPrintable(t);
}
