// Template labels: ZPL of the workstation's resolution filled from the layout's query, each row
// one label, on both databases.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/erros.h"
#include "fixture_etiquetas.h"

using namespace pesagem;
using teste::TesteEtiquetas;

class EtiquetaTemplate : public TesteEtiquetas {};
PESAGEM_AMBOS_BANCOS(EtiquetaTemplate);

TEST_P(EtiquetaTemplate, preencheOModeloComOsValoresDaConsulta) {
    layoutTemplate(12,
                   "SELECT e.razao_social AS \"EMPRESA\", CAST(:banda AS INTEGER) AS \"BANDA\","
                   " COALESCE(CAST(:ID_CARCACA_PESAGEM AS INTEGER), -1) AS \"CARCACA\","
                   " '4100E700' AS \"NOME\", 252.4 AS \"PESO\", COALESCE(CAST(:MAQUINA AS "
                   "VARCHAR(20)), 'nula') AS \"M\""
                   " FROM empresa e WHERE e.codigo_empresa = :EMPRESA_CONECTADA",
                   "^XA<<EMPRESA>>|<<BANDA>>|<<CARCACA>>|<<UNICODE "
                   "NOME>>|<<PESO>>/<<Peso>>|<<M>>|<<NADA>>^XZ");
    TEtiqueta e = pedido(12, porta("zebra"));
    e.banda = 2;
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    EXPECT_EQ(QString::fromUtf8(impresso("zebra")),
              "^XAFrigorífico Teste|2|-1|Aç|252.4/252.4|7|<<NADA>>^XZ\r\n");
    EXPECT_TRUE(carimbado(12));
    EXPECT_TRUE(ui.caixas.isEmpty());
    // Without the workstation row: MAQUINA is NULL and the printer counts as 203 dpi.
    executar("DELETE FROM parametro_balanca");
    e.idCarcacaPesagem = 55;
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    EXPECT_EQ(QString::fromUtf8(impresso("zebra")),
              "^XAFrigorífico Teste|2|55|Aç|252.4/252.4|nula|<<NADA>>^XZ\r\n");
}

// Layouts written for a database that names unquoted aliases in capitals print the same on both:
// placeholders and <<UNICODE ...>> of unquoted aliases are filled, a quoted mixed-case alias is
// read as written, and a template holding only the mixed-case form of a column's placeholder
// keeps it (the search for a placeholder is exact; only the replacement ignores case).
TEST_P(EtiquetaTemplate, aliasesSemAspasComoOBancoAntigoOsNomeava) {
    struct Caso {
        const char* sql;
        const char* modelo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"SELECT e.razao_social AS EMPRESA, 7 AS SEQ, '4100E700' AS NOME_HEX FROM empresa e",
         "^XA<<EMPRESA>>|<<SEQ>>|<<UNICODE NOME_HEX>>^XZ", "^XAFrigorífico Teste|7|Aç^XZ\r\n"},
        {"SELECT E.RAZAO_SOCIAL PECUARISTA FROM EMPRESA E", "^XA<<PECUARISTA>>^XZ",
         "^XAFrigorífico Teste^XZ\r\n"},
        {"SELECT 252.4 AS \"Peso\" FROM empresa", "^XA<<Peso>>^XZ", "^XA252.4^XZ\r\n"},
        {"SELECT 252.4 AS PESO FROM empresa", "^XA<<Peso>>^XZ", "^XA<<Peso>>^XZ\r\n"},
    };
    int id = 40;
    for (const Caso& c : casos) {
        layoutTemplate(id, c.sql, c.modelo);
        EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(id++, porta("p"))));
        EXPECT_EQ(QString::fromUtf8(impresso("p")), QString::fromUtf8(c.esperado)) << c.sql;
    }
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
}

// Classification labels from a template layout whose query names ORIGEM and PECA without quotes:
// the origin filter finds its column and each printer gets the pieces it is set for.
TEST_P(EtiquetaTemplate, classificacaoEmModeloFiltraAsPecasPelaOrigem) {
    layoutTemplate(45,
                   "SELECT p.origem AS ORIGEM, p.peca AS PECA FROM (SELECT 1 AS origem, "
                   "'TRASEIRO' AS peca UNION ALL SELECT 2, 'PONTA' UNION ALL SELECT 3, "
                   "'DIANTEIRO') p",
                   "^XA<<PECA>>^XZ");
    teste::ImpressoraTcp rede;
    impressora->IDLayout = 45;
    impressora->Config[0] = {0, rede.porta(), "1,3"};
    impressora->Config[1] = {0, porta("p2"), "2"};
    impressora->imprimirEtiquetas("ABCD1", false, 0, {}, 1);
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    QList<QByteArray> p1 = rede.trabalhos(2);
    std::sort(p1.begin(), p1.end());
    EXPECT_EQ(p1, (QList<QByteArray>{"^XADIANTEIRO^XZ\r\n", "^XATRASEIRO^XZ\r\n"}));
    EXPECT_EQ(impresso("p2"), QByteArray("^XAPONTA^XZ\r\n"));
}

TEST_P(EtiquetaTemplate, umRotuloPorLinha) {
    inserir("empresa", {{"codigo_empresa", 2}, {"razao_social", "B"}});
    inserir("empresa", {{"codigo_empresa", 3}, {"razao_social", "C<<N>>"}});
    layoutTemplate(13,
                   "SELECT razao_social AS \"R\", codigo_empresa AS \"N\" FROM empresa ORDER BY "
                   "codigo_empresa",
                   "^XA<<R>>^XZ");
    teste::ImpressoraTcp rede;
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(13, rede.porta())));
    const auto trabalhos = rede.trabalhos(3);
    ASSERT_EQ(trabalhos.size(), 3);
    EXPECT_EQ(trabalhos[1], QByteArray("^XAB^XZ\r\n"));
    // A value holding the placeholder of a later column prints as written.
    EXPECT_EQ(trabalhos[2], QByteArray("^XAC<<N>>^XZ\r\n"));
    // A plain file keeps the last label only.
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(13, porta("arquivo"))));
    EXPECT_EQ(impresso("arquivo"), QByteArray("^XAC<<N>>^XZ\r\n"));
}

// A query without rows prints no label: a failed label with its reason and the values it was
// asked with, not a label that passes for printed.
TEST_P(EtiquetaTemplate, semLinhasEhEtiquetaQueFalhaComOMotivo) {
    layoutTemplate(14,
                   "SELECT razao_social AS \"R\" FROM empresa WHERE CAST(:BANDA AS INTEGER) = 9",
                   "^XA<<R>>^XZ");
    TEtiqueta e = pedido(14, porta("p"));
    e.banda = 2;
    EXPECT_FALSE(impressora->imprimirEtiqueta(e));
    EXPECT_EQ(textos(), QStringList{"Erro ao Imprimir Etiqueta A consulta do Layout Etiqueta (14) "
                                    "não retornou nenhuma linha; nenhuma etiqueta impressa. "
                                    "Parâmetros: BANDA = 2"});
    EXPECT_FALSE(QFile::exists(porta("p")));
    EXPECT_FALSE(carimbado(14));
}

// Plant data prints as its characters: a name holding ZPL commands or a placeholder neither
// rewrites the label nor is filled again; ordinary data prints as before.
TEST_P(EtiquetaTemplate, dadosDaPlantaSaoTexto) {
    executar("UPDATE empresa SET razao_social = :r",
             {{"r", "Frig^FS^FO0,0^FDX~JA <<PESO>>_1"}});
    layoutTemplate(22, "SELECT razao_social AS \"EMPRESA\", 252.4 AS \"PESO\" FROM empresa",
                   "^XA^CI28^FO30,20^A0N,34,34^FD<<EMPRESA>>^FS^FO30,60^FD<<PESO>> kg_^FS^XZ");
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(22, porta("p"))));
    EXPECT_EQ(impresso("p"), QByteArray("^XA^CI28^FO30,20^A0N,34,34^FH^FDFrig_5EFS_5EFO0,0_5EFDX_"
                                        "7EJA <<PESO>>_5F1^FS^FO30,60^FD252.4 kg_^FS^XZ\r\n"));
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
}

TEST_P(EtiquetaTemplate, resolucaoDaEstacao) {
    layoutTemplate(15, "SELECT razao_social AS \"R\" FROM empresa", "^XA203 <<R>>^XZ", "  ");
    // An unknown resolution fills an empty template: nothing reaches the printer, yet it stamps.
    executar("UPDATE parametro_balanca SET resolucao_impressora_zebra = '4'");
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(15, porta("p"))));
    EXPECT_FALSE(QFile::exists(porta("p")));
    EXPECT_TRUE(carimbado(15));
    executar("UPDATE parametro_balanca SET resolucao_impressora_zebra = '3'");
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(15, porta("p"))));
    EXPECT_EQ(impresso("p"), QByteArray("^XA600^XZ\r\n"));
    // 300 dpi with its template blank fails although the 203 dpi one is filled.
    executar("UPDATE parametro_balanca SET resolucao_impressora_zebra = '2'");
    EXPECT_FALSE(impressora->imprimirEtiqueta(pedido(15, porta("p"))));
    EXPECT_EQ(textos(),
              QStringList{"Erro ao Imprimir Etiqueta O campo Código ZPL 300 dpi do Layout Etiqueta "
                          "(15) está vazio. Por favor verifique."});
}

TEST_P(EtiquetaTemplate, falhasMostradasSemChegarAoChamador) {
    struct Caso {
        int layout;
        QString sql;
        QString mensagem;  // empty: the database's own text, whatever it says
    };
    const QList<Caso> casos = {
        {16, "SELECT razao_social AS \"R\" FROM empresa WHERE codigo_empresa = :LOTE_X",
         "Erro ao Imprimir Etiqueta Parâmetro (LOTE_X) informado no SQL do Layout de Etiqueta (16) "
         "não "
         "previsto na Rotina de Impressão"},
        {17, "  ",
         "Erro ao Imprimir Etiqueta O campo Comando SQL do Layout Etiqueta (17) está vazio. Por "
         "favor verifique."},
        {18, "SELECT nada_disso FROM tabela_que_nao_existe", {}},
    };
    for (const Caso& c : casos) {
        ui.caixas.clear();
        layoutTemplate(c.layout, c.sql, "^XA<<R>>^XZ");
        EXPECT_FALSE(impressora->imprimirEtiqueta(pedido(c.layout, porta("p"))));
        ASSERT_EQ(ui.caixas.size(), 1) << c.layout;
        EXPECT_EQ(ui.caixas[0].tipo, TipoMensagem::Erro);
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(ui.caixas[0].texto.startsWith("Erro ao Imprimir Etiqueta ")) << c.layout;
        else
            EXPECT_EQ(ui.caixas[0].texto, c.mensagem);
        EXPECT_FALSE(QFile::exists(porta("p")));
    }
    // A device that does not exist: the port message and why. The port is down from then on:
    // the next label fails at once and without a second box.
    layoutTemplate(19, "SELECT razao_social AS \"R\" FROM empresa", "^XA<<R>>^XZ");
    ui.caixas.clear();
    EXPECT_FALSE(impressora->imprimirEtiqueta(pedido(19, "/dev/nao-existe-lp0")));
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(
        textos()[0].startsWith("Erro ao Imprimir Etiqueta Problemas ao abrir conexão com "
                               "a porta /dev/nao-existe-lp0 da impressora !\r"))
        << textos()[0].toStdString();
    EXPECT_TRUE(textos()[0].contains("No such file")) << textos()[0].toStdString();
    EXPECT_TRUE(impressora->impressoras->foraDoAr("/dev/nao-existe-lp0"));
    EXPECT_FALSE(impressora->imprimirEtiqueta(pedido(19, "/dev/nao-existe-lp0")));
    EXPECT_EQ(textos().size(), 1);
}

TEST_P(EtiquetaTemplate, layoutInexistenteParaEmSilencioEInativoImprime) {
    EXPECT_THROW(impressora->imprimirEtiqueta(pedido(99, porta("p"))), Abortado);
    EXPECT_EQ(textos(), QStringList{"Verifique a existência do Layout Informado(99)!"});
    layoutTemplate(20, "SELECT razao_social AS \"R\" FROM empresa", "^XA<<R>>^XZ", {}, 0);
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedido(20, porta("p"))));
    EXPECT_EQ(impresso("p"), QByteArray("^XAFrigorífico Teste^XZ\r\n"));
}

TEST_P(EtiquetaTemplate, parametroDataRecebeADataDeProducao) {
    layoutTemplate(21,
                   "SELECT COUNT(*) AS \"N\" FROM empresa"
                   " WHERE CAST(:DATA AS VARCHAR(30)) LIKE '2024-03-05 06:30%'",
                   "N=<<N>>");
    TEtiqueta e = pedido(21, porta("p"));
    e.dataProducao = QDateTime(QDate(2024, 3, 5), QTime(6, 30));
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    EXPECT_EQ(impresso("p"), QByteArray("N=1\r\n"));
}
