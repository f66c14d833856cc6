// The demo plant's layouts print on both databases: the carcass label (template) and the
// classification labels (register layout in direct mode) of a weighed side.
#include <gtest/gtest.h>

#include "demo.h"
#include "fixture_etiquetas.h"

using namespace pesagem;

class EtiquetasDemo : public teste::TesteEtiquetas {
protected:
    void SetUp() override {
        TesteEtiquetas::SetUp();
        executar("DELETE FROM empresa");
        executar("DELETE FROM parametro_balanca");
        db::OpcoesDemo o;
        o.animais = 2;
        o.data = QDate(2024, 3, 5);
        o.estacao = nomeEstacao();
        db::criarDemo(conexao(), o);
        // The first animal's side A weighed: 252.4 kg.
        inserir("carcaca_pesagem",
                {{"id_carcaca_pesagem", 17}, {"id_lote_abate", 1}, {"peso1", 252.4}, {"peso2", 0}});
        executar("UPDATE registro_abate SET id_carcaca_pesagem = 17 WHERE sequencia_abate = 1");
    }
};
PESAGEM_AMBOS_BANCOS(EtiquetasDemo);

TEST_P(EtiquetasDemo, etiquetaDaCarcacaEmZpl) {
    TEtiqueta e = pedido(1, porta("zebra"));
    e.idCarcacaPesagem = 17.0;
    e.banda = 1;
    e.dataAbate = QDate(2024, 3, 5);
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    const QString zpl = QString::fromUtf8(impresso("zebra"));
    EXPECT_TRUE(zpl.startsWith("^XA^CI28^PW800^LL480\n")) << zpl.toStdString();
    for (const char* trecho :
         {"^FDFrigorífico Demonstração Ltda^FS", "^FDLote 24030501   Seq. 1   Banda A^FS",
          "^FDAbate 05/03/2024^FS", "^FD252,4 kg^FS", "^BY3^BCN,140,Y,N,N^FD00000000171^FS"})
        EXPECT_TRUE(zpl.contains(trecho)) << trecho << "\n" << zpl.toStdString();
    // The lines as the layout holds them, the job ended by CR LF.
    EXPECT_TRUE(zpl.endsWith("^FS\n^XZ\r\n"));
    EXPECT_EQ(zpl.count("\r"), 1);
    EXPECT_TRUE(ui.caixas.isEmpty());
    // Side B of the same carcass: another bar code.
    e.banda = 2;
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    const QString b = QString::fromUtf8(impresso("zebra"));
    EXPECT_TRUE(b.contains("^FDLote 24030501   Seq. 1   Banda B^FS")) << b.toStdString();
    EXPECT_TRUE(b.contains("^BY3^BCN,140,Y,N,N^FD00000000172^FS")) << b.toStdString();
}

TEST_P(EtiquetasDemo, etiquetasDeClassificacaoNasDuasImpressoras) {
    impressora->IDLayout = 2;
    impressora->DataAbate = QDate(2024, 3, 5);
    impressora->idCarcacaPesagem = 17;
    impressora->Config[0] = {0, porta("p1"), "1,2"};
    impressora->Config[1] = {0, porta("p2"), "3"};
    const QString cracha =
        valor("SELECT cracha FROM registro_abate WHERE sequencia_abate = 1").toString();
    impressora->imprimirEtiquetas(cracha, false, 0, {}, 1);
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    const QString p1 = QString::fromUtf8(impresso("p1")), p2 = QString::fromUtf8(impresso("p2"));
    const QString comum =
        "^XA^CI28^FO20,20^A0N,28,28^FDFrigorífico Demonstração^FS^FO20,60^A0N,40,40^FD%1^FS"
        "^FO20,110^A0N,28,28^FDLote 24030501  Seq. 00001  Banda A^FS^FO20,150^A0N,50,50^FD252,4 "
        "kg^FS"
        "^FO20,215^A0N,28,28^FDAbate 05/03/2024^FS^XZ";
    EXPECT_EQ(p1, comum.arg("TRASEIRO        ") + comum.arg("PONTA DE AGULHA ") + "\r\n");
    EXPECT_EQ(p2, comum.arg("DIANTEIRO       ") + "\r\n");
    // The printed mark: the animal's kill-sequence row, not its neighbour's; the demo's badges
    // differ in their first four characters.
    EXPECT_EQ(valor("SELECT sequencia_abate FROM registro_abate WHERE imprimiu = 1").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE imprimiu = 1").toInt(), 1);
}
