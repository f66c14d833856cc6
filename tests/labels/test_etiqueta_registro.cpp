// Register labels: the layout's fields turned into SQL with Oracle's TO_CHAR, RPAD and TRIM, one
// line per register, sent as one line; direct mode for hexadecimal UTF-16 fields. Both databases.
#include <gtest/gtest.h>

#include <QDir>

#include "db/erros.h"
#include "fixture_etiquetas.h"

using namespace pesagem;
using teste::CampoTeste;
using teste::RegistroTeste;
using teste::TesteEtiquetas;

namespace {
// Fields name the aliases, not the table's columns. The order is by the text of numero_lote, so a
// test that rewrites the lot numbers may also swap the labels.
const QString kFonte =
    "SELECT numero_lote AS LOTE, qtde_graxa_boi AS PESO, data AS DATA_LOTE, sequencia AS ORIGEM"
    " FROM lote_abate WHERE data >= :DATA_ABATE ORDER BY numero_lote";
}  // namespace

class EtiquetaRegistro : public TesteEtiquetas {
protected:
    // Both lots fall after the 1 March that pedidoDia asks from, so a layout on kFonte gets two
    // rows, A1 and then B22. 1234.5 is large enough to need a thousands separator; 7 has no
    // decimals of its own.
    void SetUp() override {
        TesteEtiquetas::SetUp();
        lote(1, "A1", 1234.5, QDate(2024, 3, 5));
        lote(2, "B22", 7, QDate(2024, 3, 6));
    }
    // sequencia repeats the id, which makes the id the ORIGEM that the classification labels are
    // filtered by.
    void lote(int id, const QString& numero, double peso, const QDate& data) {
        inserir("lote_abate", {{"id_lote_abate", id},
                               {"numero_lote", numero},
                               {"qtde_graxa_boi", peso},
                               {"data", data},
                               {"sequencia", id}});
    }
    TEtiqueta pedidoDia(int layout, const QString& porta) const {
        TEtiqueta e = pedido(layout, porta);
        e.dataAbate = QDate(2024, 3, 1);
        return e;
    }
    // Also true while the folder does not exist, since its listing is then empty.
    bool pastaVazia() const {
        return QDir(impressora->PastaTemporaria).entryList(QDir::Files).isEmpty();
    }
};
PESAGEM_AMBOS_BANCOS(EtiquetaRegistro);

TEST_P(EtiquetaRegistro, registrosFixosELivresViramUmaLinha) {
    // Row 1, register by register: "LOTE" padded to 6 and A1 padded to 10 give "LOTE  A1" once the
    // end is trimmed; "lote" finds LOTE whatever its case. The weight becomes 1.234,50, followed
    // by " KG" and the date. In the third, 1234,5 loses its leading blanks before it is padded to
    // 12, hence six blanks before the X, whose own blanks are removed by the last 1. Fixed and
    // free registers alike repeat for row 2.
    layoutRegistro(
        30, kFonte,
        {{1, 1, {{"C", "LOTE", 6}, {"V", "lote", 10}}},
         {2,
          0,
          {{"V", "PESO", 0, "FM999G990D00"}, {"C", " KG"}, {"V", "DATA_LOTE", 0, "DD/MM/YYYY"}}},
         {3, 1, {{"V", "PESO", 12, "9990D0"}, {"C", "  X  ", 0, {}, 1}, {"V", "LOTE", 8, {}, 1}}}});
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedidoDia(30, porta("p"))));
    EXPECT_TRUE(ui.caixas.isEmpty())
        << (ui.caixas.isEmpty() ? "" : ui.caixas[0].texto.toStdString());
    // Row 1's three lines, then row 2's; each line loses its blanks at the ends.
    EXPECT_EQ(QString::fromLatin1(impresso("p")),
              "LOTE  A1"
              "1.234,50 KG05/03/2024"
              "1234,5      XA1"
              "LOTE  B22"
              "7,00 KG06/03/2024"
              "7,0         XB22"
              "\r\n");
    EXPECT_TRUE(carimbado(30));
    EXPECT_TRUE(pastaVazia());
}

// Each group of four digits is one UTF-16 unit, low byte first: 4100 is U+0041, A, and E700 is
// U+00E7, ç. The labels of both rows follow each other without a break, and CR LF comes once, at
// the end of the job.
TEST_P(EtiquetaRegistro, campoUnicodeEnviaOTextoDiretoSemQuebras) {
    executar("UPDATE lote_abate SET numero_lote = '4100E700' WHERE id_lote_abate = 1");
    executar("UPDATE lote_abate SET numero_lote = '4200E900' WHERE id_lote_abate = 2");
    layoutRegistro(31, kFonte, {{1, 0, {{"C", "^XA^FD"}, {"U", "LOTE"}, {"C", "^FS^XZ"}}}});
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedidoDia(31, porta("p"))));
    EXPECT_EQ(QString::fromUtf8(impresso("p")), "^XA^FDAç^FS^XZ^XA^FDBé^FS^XZ\r\n");
    EXPECT_FALSE(impressora->Impressaodll);
    EXPECT_TRUE(pastaVazia());
}

// The plant's values print as text in register layouts too, in file mode and in direct mode:
// the layout's constants are ZPL, a value's ZPL goes in ^FH escapes; ordinary values unchanged.
TEST_P(EtiquetaRegistro, valoresDaPlantaSaoTexto) {
    executar("UPDATE lote_abate SET numero_lote = 'A^FS~JR_1' WHERE id_lote_abate = 1");
    // The field opens in register 1 and closes in register 2, so ^FH has to go in front of a ^FD
    // that came from an earlier constant. Only the row that needs escapes gets it: B22 keeps its
    // plain ^FD.
    layoutRegistro(33, kFonte,
                   {{1, 0, {{"C", "^XA^FO10,10^FD"}, {"V", "LOTE"}}}, {2, 0, {{"C", "^FS^XZ"}}}});
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedidoDia(33, porta("p"))));
    // The underscore is escaped too, as 5F: under ^FH it starts an escape, and a bare _1 would not
    // print as written.
    EXPECT_EQ(QString::fromUtf8(impresso("p")),
              "^XA^FO10,10^FH^FDA_5EFS_7EJR_5F1^FS^XZ^XA^FO10,10^FDB22^FS^XZ\r\n");
    // 5E00 7E00: "^~" in hexadecimal UTF-16.
    executar("UPDATE lote_abate SET numero_lote = '5E007E00' WHERE id_lote_abate = 1");
    // Now the second lot prints first: the query orders by the hexadecimal text, and 4200E900
    // comes before 5E007E00.
    executar("UPDATE lote_abate SET numero_lote = '4200E900' WHERE id_lote_abate = 2");
    layoutRegistro(34, kFonte, {{1, 0, {{"C", "^XA^FD"}, {"U", "LOTE"}, {"C", "^FS^XZ"}}}});
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedidoDia(34, porta("p"))));
    EXPECT_EQ(QString::fromUtf8(impresso("p")), "^XA^FDBé^FS^XZ^XA^FH^FD_5E_7E^FS^XZ\r\n");
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
}

TEST_P(EtiquetaRegistro, layoutSemCamposNadaEnvia) {
    // With no registers there is no text to send. That counts as success, so the result alone does
    // not prove that a label came out.
    layoutRegistro(32, kFonte, {});
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedidoDia(32, porta("p"))));
    EXPECT_FALSE(QFile::exists(porta("p")));
    EXPECT_TRUE(pastaVazia());
}

TEST_P(EtiquetaRegistro, falhasPassamPelaGuardaEOCarimboSegue) {
    struct Caso {
        int layout;
        QString sql;
        int ativo;
        QList<RegistroTeste> registros;
        QStringList mensagens;  // the last one: only its beginning
    };
    const QString guarda = "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r";
    // In order: an inactive layout, which shows its own warning before the guard's box; a field
    // naming a column the query lacks; a parameter this request gives no value; and SQL the
    // database refuses. Where the reason is the database's own wording, the expected text stops
    // before it.
    const QList<Caso> casos = {
        {33,
         kFonte,
         0,
         {{1, 0, {{"V", "LOTE"}}}},
         {"O Layout Informado(33) encontra-se inativo! Por favor, verifique!",
          guarda + "33 - REGISTROS 33!\r\rOperation aborted"}},
        {34, kFonte + " ", 1, {{1, 0, {{"V", "NAO_EXISTE"}}}}, {guarda + "34 - REGISTROS 34!\r\r"}},
        {35,
         "SELECT numero_lote AS LOTE FROM lote_abate WHERE data >= :DATA",
         1,
         {{1, 0, {{"V", "LOTE"}}}},
         {guarda + "35 - REGISTROS 35!\r\rParâmetro 'DATA' sem valor"}},
        {36,
         "SELECT FROM WHERE",
         1,
         {{1, 0, {{"V", "LOTE"}}}},
         {guarda + "36 - REGISTROS 36!\r\r"}},
    };
    for (const Caso& c : casos) {
        // Without this the boxes of the case before would count towards this one's.
        ui.caixas.clear();
        layoutRegistro(c.layout, c.sql, c.registros, c.ativo);
        EXPECT_FALSE(impressora->imprimirEtiqueta(pedidoDia(c.layout, porta("p"))));
        const QStringList t = textos();
        // Has to stop the test on a mismatch: the lines below index both lists and take the last
        // box, which is there only if the sizes agree.
        ASSERT_EQ(t.size(), c.mensagens.size()) << c.layout;
        for (int i = 0; i + 1 < t.size(); ++i) EXPECT_EQ(t[i], c.mensagens[i]);
        EXPECT_TRUE(t.last().startsWith(c.mensagens.last())) << t.last().toStdString();
        EXPECT_FALSE(QFile::exists(porta("p")));
        // A failed register label still stamps its layout. Each case has a layout of its own, so
        // the stamp cannot come from an earlier one.
        EXPECT_TRUE(carimbado(c.layout));
        EXPECT_TRUE(pastaVazia());
    }
}

// A port that does not open: in file mode the port's message leaves imprimirEtiqueta once the
// layout is stamped and the temporary file deleted; in direct mode it is not shown and the
// result is false.
TEST_P(EtiquetaRegistro, portaQueFalhaNoModoArquivoENoModoDireto) {
    layoutRegistro(36, kFonte, {{1, 0, {{"V", "LOTE"}}}});
    const QString ausente = "/dev/nao-existe-lp7";
    QString mensagem;
    // If nothing is thrown, mensagem stays empty and the comparison below fails.
    try {
        impressora->imprimirEtiqueta(pedidoDia(36, ausente));
    } catch (const Erro& e) {
        mensagem = e.mensagem();
    }
    EXPECT_EQ(mensagem, "Problemas ao abrir conexão com a porta " + ausente + " da impressora !");
    EXPECT_TRUE(carimbado(36));
    EXPECT_TRUE(pastaVazia());
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    // A "U" field needs hexadecimal content, which A1 and B22 are not, so both lots are rewritten.
    executar("UPDATE lote_abate SET numero_lote = '4100E700'");
    layoutRegistro(37, kFonte, {{1, 0, {{"C", "^XA^FD"}, {"U", "LOTE"}, {"C", "^FS^XZ"}}}});
    // A port that has not failed before, so the result comes from trying to open this one and not
    // from the failure above.
    EXPECT_FALSE(impressora->imprimirEtiqueta(pedidoDia(37, "/dev/nao-existe-lp8")));
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    EXPECT_FALSE(impressora->Impressaodll);
    EXPECT_TRUE(carimbado(37));
    EXPECT_TRUE(pastaVazia());
}

TEST_P(EtiquetaRegistro, consultaVaziaAvisaComOsParametros) {
    layoutRegistro(37, kFonte, {{1, 0, {{"V", "LOTE"}}}});
    TEtiqueta e = pedidoDia(37, porta("p"));
    // Later than both lots, so the query runs but returns no rows. The box then lists the
    // parameters with their values, without the guard's text, and the layout is stamped all the
    // same.
    e.dataAbate = QDate(2099, 3, 1);
    EXPECT_FALSE(impressora->imprimirEtiqueta(e));
    EXPECT_EQ(
        textos(),
        QStringList{"Etiqueta não impressa, faça a pesagem novamente.Layout (37) ! Parametros: "
                    "DATA_ABATE = 01/03/2099\rTotal parametros: 1"});
    EXPECT_FALSE(QFile::exists(porta("p")));
    EXPECT_TRUE(carimbado(37));
}

TEST_P(EtiquetaRegistro, arquivoTemporarioEmUsoGanhaAHora) {
    layoutRegistro(38, kFonte, {{1, 0, {{"V", "LOTE"}}}});
    // The printer has not run yet, so the folder must be made before a file can be left in it. The
    // name is etiqueta_ plus the request's numeroCaixa.
    QDir().mkpath(impressora->PastaTemporaria);
    const QString base = impressora->PastaTemporaria + "etiqueta_ISENTO";
    QFile sobra(base);
    ASSERT_TRUE(sobra.open(QIODevice::WriteOnly));
    sobra.write("outra estacao");
    sobra.close();
    // Fixes the name used when the plain one is taken: 5 March 2024, 14:07:09 gives
    // 050324_14_07_09. As the clock stands still, later tries arrive at that same name.
    ui.relogio = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_TRUE(impressora->imprimirEtiqueta(pedidoDia(38, porta("p"))));
    EXPECT_EQ(impresso("p"), QByteArray("A1B22\r\n"));
    EXPECT_EQ(teste::lerArquivo(base), QByteArray("outra estacao"));
    // The stamped name taken as well, eleven tries in a row: the generation stops.
    QFile carimbado(base + "050324_14_07_09");
    ASSERT_TRUE(carimbado.open(QIODevice::WriteOnly));
    carimbado.close();
    // Clears the first label, so that the file check below speaks for the second print alone.
    QFile::remove(porta("p"));
    EXPECT_FALSE(impressora->imprimirEtiqueta(pedidoDia(38, porta("p"))));
    EXPECT_EQ(textos(),
              QStringList{"Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r38 - "
                          "REGISTROS 38!\r\rOperation aborted"});
    EXPECT_FALSE(QFile::exists(porta("p")));
    // The failed print leaves alone a file it did not create.
    EXPECT_TRUE(QFile::exists(base + "050324_14_07_09"));
}

TEST_P(EtiquetaRegistro, marcaDeImpressoNasLinhasDoAnimal) {
    for (int i = 1; i <= 3; ++i)
        inserir("registro_abate", {{"id_registro_abate", i},
                                   {"cracha", i < 3 ? QString("ABCD%1").arg(i) : QString("XYZW1")},
                                   {"data_abate", QDate(2024, 3, 1)},
                                   {"codigo_empresa", 1}});
    layoutRegistro(39, kFonte, {{1, 0, {{"V", "LOTE"}}}});
    TEtiqueta e = pedidoDia(39, porta("p"));
    // The first four characters are two blanks and AB, which match no badge: the label prints, but
    // no row is marked.
    e.cracha = "  ABCD1 ";
    e.codigoEmpresa = 1;
    e.setaImpressaoClassificacaoFinalRastreabilidade = true;
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE imprimiu = 1").toInt(), 0)
        << "the first four characters of the badge as given";
    e.cracha = "ABCD1";
    EXPECT_TRUE(impressora->imprimirEtiqueta(e));
    // ABCD matches ABCD1 and ABCD2 but not XYZW1: the mark reaches the rows that share the four
    // characters, not just the badge given.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM registro_abate WHERE imprimiu = 1").toInt(), 2);
}

TEST_P(EtiquetaRegistro, etiquetasDeClassificacaoNasDuasImpressoras) {
    lote(3, "D", 0, QDate(2024, 3, 7));
    executar("UPDATE lote_abate SET numero_lote = 'T' WHERE id_lote_abate = 1");
    executar("UPDATE lote_abate SET numero_lote = 'P' WHERE id_lote_abate = 2");
    inserir("registro_abate", {{"id_registro_abate", 1},
                               {"cracha", "ABCD"},
                               {"data_abate", QDate(2024, 3, 1)},
                               {"codigo_empresa", 1}});
    // ORIGEM is not printed, but the query must return it: the numbers in Pecas are compared with
    // it.
    layoutRegistro(
        40,
        "SELECT sequencia AS ORIGEM, numero_lote AS PECA, CAST(:BANDA AS INTEGER) AS LADO"
        " FROM lote_abate WHERE data >= :DATA_ABATE ORDER BY sequencia",
        {{1, 0, {{"V", "PECA"}, {"V", "LADO", 0, "FM0"}}}});
    impressora->IDLayout = 40;
    impressora->DataAbate = QDate(2024, 3, 1);
    impressora->Config[0].Porta = porta("p1");
    impressora->Config[1].Porta = porta("p2");
    // An empty list means no pieces, not all of them: p1 gets no file below.
    impressora->Config[0].Pecas = "";
    impressora->Config[1].Pecas = "2";
    impressora->imprimirEtiquetas(" ABCD ", false, 0, {}, 2);
    EXPECT_FALSE(QFile::exists(porta("p1")));
    EXPECT_EQ(impresso("p2"), QByteArray("P2\r\n"));
    EXPECT_EQ(valor("SELECT COALESCE(imprimiu, 0) FROM registro_abate").toInt(), 0);
    impressora->Config[0].Pecas = "1,3";
    QFile::remove(porta("p2"));
    // With a port given, only that port prints: p2 gets its piece 2, now for side 1, and the first
    // printer stays idle although its list is 1,3.
    impressora->imprimirEtiquetas("ABCD", false, 0, porta("p2"), 1);
    EXPECT_FALSE(QFile::exists(porta("p1")));
    EXPECT_EQ(impresso("p2"), QByteArray("P1\r\n"));
    // Without a port both printers are served again. Pieces 1 and 3 go to p1 as one job, T1 and D1
    // with a single CR LF.
    impressora->imprimirEtiquetas("ABCD", false, 0, {}, 1);
    EXPECT_EQ(impresso("p1"), QByteArray("T1D1\r\n"));
    EXPECT_EQ(valor("SELECT imprimiu FROM registro_abate").toInt(), 1);
}
