// The lot statement and the day report read back as the plant reads them (pdftotext, the CSV)
// and compared with the stored sides and with the weighing screen's own lot summary.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "csv_lados.h"
#include "dados_relatorio.h"
#include "planta_consultas.h"
#include "programa_teste.h"
#include "saida_rastreabilidade.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

QString pdfTexto(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The value printed under a label of a label/value block: the next line's text that starts
// where the label starts.
QString valorSob(const QString& texto, const QString& rotulo) {
    const QStringList linhas = texto.split('\n');
    for (int i = 0; i + 1 < linhas.size(); ++i) {
        const int coluna = int(linhas[i].indexOf(rotulo));
        if (coluna < 0) continue;
        const QString abaixo = linhas[i + 1];
        if (abaixo.size() <= coluna) return {};
        int inicio = coluna;
        while (inicio > 0 && abaixo[inicio - 1] != ' ') --inicio;
        return abaixo.mid(inicio).section(QRegularExpression("\\s{2,}"), 0, 0).trimmed();
    }
    return QStringLiteral("<sem %1>").arg(rotulo);
}

// The statement's line of a kill sequence, cut into its columns.
QStringList linhaSequencia(const QString& tudo, int sequencia) {
    const QString texto = tudo.mid(tudo.indexOf("Sequência"));
    const QRegularExpression re(QString("^\\s*%1\\s{2,}(.*)$").arg(sequencia),
                                QRegularExpression::MultilineOption);
    const auto m = re.match(texto);
    if (!m.hasMatch()) return {};
    return m.captured(1).trimmed().split(QRegularExpression("\\s{2,}"));
}

QList<QStringList> lerCsv(const QString& arquivo) {
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.endsWith("\r\n"));
    QList<QStringList> linhas;
    for (const QString& l : t.split("\r\n", Qt::SkipEmptyParts)) linhas << l.split(',');
    return linhas;
}

QString kg(double v) { return QString::number(v, 'f', 1); }

}  // namespace

// Lot 1 (line 1, 6 heads), still being weighed:
//   1  BOI   A 120.5, B 119.5                       BOI PESADO
//   2  BOI   A 101; B weighed 99.5 then reversed    BOI LEVE
//   3  VACA  A 100, B 90 to rendering               VACA
//   4  VACA  both sides to the DIF line
//   5        nothing weighed yet
// Lot 2 (line 2, 1 head): animal 7, BÚFALO weighed whole, 200 kg: complete.
class Relatorios : public PlantaConsultas {
protected:
    void SetUp() override {
        PlantaConsultas::SetUp();
        lote(1, 1, {6});
        lote(2, 2, {1});
        for (int a : {1, 2, 3, 4, 5}) animal(a, 1);
        animal(7, 2, {{"id_especie", 3}});
        const QVariant nao;
        carcaca(1, 1, 1, hora(9, 0), hora(9, 1),
                {{"peso1", 120.5},
                 {"peso2", 119.5},
                 {"id_tipificacao_gado_b", 1},
                 {"id_classificacao_pesagem", 2},
                 {"nome_terminal", "EST-1"}});
        carcaca(2, 1, 2, hora(9, 2), nao,
                {{"peso1", 101}, {"id_classificacao_pesagem", 1}, {"nome_terminal", "EST-1"}});
        carcaca(3, 1, 3, hora(10, 3), hora(10, 4),
                {{"id_especie_gado", 2},
                 {"peso1", 100},
                 {"peso2", 90},
                 {"id_tipificacao_gado_b", 2},
                 {"id_classificacao_pesagem", 3},
                 {"nome_terminal", "EST-2"}});
        carcaca(4, 1, 4, nao, nao,
                {{"id_especie_gado", 2}, {"id_tipificacao_gado", 3}, {"id_tipificacao_gado_b", 3}});
        executar(
            "UPDATE registro_abate SET classificado_dif = 1, classificado_dif_banda_b = 1"
            " WHERE id_registro_abate = 4");
        carcaca(7, 2, 7, hora(11, 0), nao,
                {{"id_especie_gado", 3},
                 {"peso1", 200},
                 {"id_classificacao_pesagem", 4},
                 {"nome_terminal", "EST-1"}});
        // Side 2B: weighed, reported, then reversed (the reversal reports a cancellation).
        evento(2, 2, EventoSaida::kPeso, 99.5, EventoSaida::kEnviado);
        evento(2, 2, EventoSaida::kCancelamento, 0, EventoSaida::kPendente);
        evento(1, 1, EventoSaida::kPeso, 120.5, EventoSaida::kFalhou);
        pasta = std::make_unique<QTemporaryDir>();
    }
    void evento(int sequencia, int banda, const QString& tipo, double peso,
                const QString& situacao) {
        EventoSaida e;
        e.tipo = tipo;
        e.codigoEmpresa = 1;
        e.estacao = "EST-1";
        e.dataAbate = dia();
        e.sequencia = sequencia;
        e.banda = banda;
        e.peso = peso;
        e.lote = "1-1";
        e.situacao = situacao;
        saida::enfileirar(conexao(), e);
    }
    QString arquivo(const QString& nome) { return pasta->filePath(nome); }
    Execucao relatorio(const QStringList& argumentos) {
        return executarPrograma(QStringList{"relatorio"} + argumentos +
                                QStringList{"--database", banco->url()});
    }
    // The stored weight of a side, as the station recorded it.
    double pesoGravado(int carcaca, const char* coluna) {
        return valor(QString("SELECT %1 FROM carcaca_pesagem WHERE id_carcaca_pesagem = :c")
                         .arg(coluna),
                     {{"c", carcaca}})
            .toDouble();
    }
    std::unique_ptr<QTemporaryDir> pasta;
};
PESAGEM_AMBOS_BANCOS(Relatorios);

TEST_P(Relatorios, extratoTemOsNumerosDoResumoDaTelaEOsLadosGravados) {
    const Execucao e = relatorio({"lote", "--lot", "L-1", "--date", "2026-03-10", "--pdf",
                                  arquivo("l.pdf"), "--csv", arquivo("l.csv")});
    ASSERT_EQ(e.codigo, 0) << relato(e);
    EXPECT_EQ(e.saida, "lote L-1 de 2026-03-10: lados pesados 5, a pesar 2, estornados 1\n");
    const QString t = pdfTexto(arquivo("l.pdf"));
    ASSERT_TRUE(t.contains("JOÃO PECUARISTA")) << t.toStdString();
    EXPECT_TRUE(t.contains("lote em pesagem"));
    EXPECT_EQ(valorSob(t, "Data do abate"), "10/03/2026");

    // The totals are the screen's lot summary, figure by figure.
    auto& q = consultas->Q_TotalLote;
    q.setParam("ID_LOTE_ABATE", 1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    const std::pair<const char*, const char*> figuras[] = {
        {"Cabeças (Totais)", "QUANTIDADE_LOTE"},
        {"Pesadas", "Pesadas"},
        {"Graxaria", "Graxaria"},
        {"Restantes", "RESTANTES"},
        {"Peso total (kg)", "PESO_TOTAL"},
        {"Média por carcaça (kg)", "MEDIA_KG"},
        {"Média por carcaça (@ de 15 kg)", "MEDIA_ARROBA"}};
    for (const auto& [rotulo, campo] : figuras)
        EXPECT_EQ(valorSob(t, rotulo), kg(q.asFloat(campo))) << rotulo;
    // 1A 1B 2A 3A 3B weighed (3B to rendering): 2.0 heads and 0.5 rendering; 4A 4B DIF 1.0.
    EXPECT_EQ(valorSob(t, "Pesadas"), "3.0");
    EXPECT_EQ(valorSob(t, "Peso total (kg)"), "531.0");
    EXPECT_EQ(valorSob(t, "Lados pesados"), "5");
    EXPECT_EQ(valorSob(t, "Lados a pesar"), "2");  // 5A, 5B
    EXPECT_EQ(valorSob(t, "Lados estornados"), "1");
    EXPECT_EQ(valorSob(t, "Lados na linha DIF"), "2");

    // Each line has the stored weights; the reversed side shows the weight withdrawn.
    EXPECT_EQ(linhaSequencia(t, 1).mid(0, 4),
              (QStringList{kg(pesoGravado(1, "peso1")), kg(pesoGravado(1, "peso2")), "240.0",
                           "BOI PESADO"}));
    EXPECT_EQ(linhaSequencia(t, 2).mid(0, 4),
              (QStringList{kg(pesoGravado(2, "peso1")), "estornado (99.5)", "101.0", "BOI LEVE"}));
    EXPECT_EQ(linhaSequencia(t, 3).mid(0, 5),
              (QStringList{"100.0", "90.0", "190.0", "VACA", "NORMAL / GRAXARIA"}));
    EXPECT_EQ(linhaSequencia(t, 4).mid(0, 2), (QStringList{"linha DIF", "linha DIF"}));
    EXPECT_EQ(linhaSequencia(t, 5).mid(0, 2), (QStringList{"a pesar", "a pesar"}));

    // The class distribution is the screen's class panel.
    auto& c = consultas->Q_Classificacao;
    c.setParam("ID_LOTE_ABATE", 1);
    c.Open();
    ASSERT_GE(c.RecordCount(), 3);
    for (c.First(); !c.Eof(); c.Next()) {
        const QRegularExpression linha(
            QString("^\\s*%1\\s{2,}(\\S+)\\s{2,}(\\S+)\\s{2,}(\\S+)\\s*$")
                .arg(QRegularExpression::escape(c.asString("Classificação"))),
            QRegularExpression::MultilineOption);
        const auto m = linha.match(t);
        ASSERT_TRUE(m.hasMatch()) << c.asString("Classificação").toStdString();
        EXPECT_EQ(m.captured(1), kg(c.asFloat("Cabeças")));
        EXPECT_EQ(m.captured(2), kg(c.asFloat("Total")));
        EXPECT_EQ(m.captured(3), QString::number(c.asFloat("Média"), 'f', 2));
    }

    // The CSV: a row per weighed side with its stored weight, and the reversed side marked.
    const QList<QStringList> csv = lerCsv(arquivo("l.csv"));
    ASSERT_EQ(csv.size(), 7);
    EXPECT_EQ(csv[0], (QStringList{"data", "lote", "sequencia", "lado", "peso", "classe", "estacao",
                                   "hora", "estornado"}));
    QMap<QString, QStringList> porLado;
    for (const QStringList& l : csv.mid(1)) porLado[l[2] + l[3]] = l;
    const std::tuple<const char*, int, const char*> gravados[] = {{"1A", 1, "peso1"},
                                                                  {"1B", 1, "peso2"},
                                                                  {"2A", 2, "peso1"},
                                                                  {"3A", 3, "peso1"},
                                                                  {"3B", 3, "peso2"}};
    for (const auto& [lado, carcaca, coluna] : gravados) {
        ASSERT_TRUE(porLado.contains(lado)) << lado;
        EXPECT_DOUBLE_EQ(porLado[lado][4].toDouble(), pesoGravado(carcaca, coluna)) << lado;
        EXPECT_EQ(porLado[lado][8], "0") << lado;
        EXPECT_EQ(porLado[lado][1], "L-1");
    }
    EXPECT_EQ(porLado["1A"], (QStringList{"2026-03-10", "L-1", "1", "A", "120.5", "BOI PESADO",
                                          "EST-1", "2026-03-10 09:00:00", "0"}));
    EXPECT_EQ(porLado["2B"][4], "99.5");
    EXPECT_EQ(porLado["2B"][8], "1");
}

// A side weighed again after its reversal is a weighed side; a lot whose sides are all weighed
// is complete, by the screen's own remainder.
TEST_P(Relatorios, ladoRepesadoDepoisDoEstornoEConclusaoDoLote) {
    executar("UPDATE carcaca_pesagem SET peso2 = 98 WHERE id_carcaca_pesagem = 2");
    executar("UPDATE registro_abate SET data_pesagem_banda_b = :h WHERE id_registro_abate = 2",
             {{"h", hora(9, 30)}});
    evento(2, 2, EventoSaida::kPeso, 98, EventoSaida::kPendente);
    const relatorios::ExtratoLote e = relatorios::lerExtrato(conexao(), 1);
    EXPECT_EQ(e.lados(relatorios::SituacaoLado::Estornado), 0);
    EXPECT_EQ(e.carcacas[1].b.situacao, relatorios::SituacaoLado::Pesado);
    EXPECT_DOUBLE_EQ(e.carcacas[1].b.peso, 98);
    EXPECT_FALSE(relatorios::loteCompleto(conexao(), 1));
    EXPECT_TRUE(relatorios::loteCompleto(conexao(), 2));
}

TEST_P(Relatorios, relatorioDoDiaUmaPaginaPorLinhaDeProducao) {
    const Execucao e = relatorio(
        {"dia", "--date", "2026-03-10", "--pdf", arquivo("d.pdf"), "--csv", arquivo("d.csv")});
    ASSERT_EQ(e.codigo, 0) << relato(e);
    const QStringList paginas = pdfTexto(arquivo("d.pdf")).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("Linha 1")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("Linha 2")) << paginas[1].toStdString();
    // Each lot's row carries the screen's lot totals.
    for (int lote : {1, 2}) {
        auto& q = consultas->Q_TotalLote;
        q.setParam("ID_LOTE_ABATE", lote);
        q.Open();
        const QStringList esperado = {kg(q.asFloat("QUANTIDADE_LOTE")), kg(q.asFloat("Pesadas")),
                                      kg(q.asFloat("Graxaria")),        kg(q.asFloat("RESTANTES")),
                                      kg(q.asFloat("PESO_TOTAL")),      kg(q.asFloat("MEDIA_KG")),
                                      kg(q.asFloat("MEDIA_ARROBA"))};
        const QRegularExpression re(
            QString("^\\s*L-%1\\s{2,}JOÃO PECUARISTA\\s{2,}(.*)$").arg(lote),
            QRegularExpression::MultilineOption);
        const auto m = re.match(paginas[lote - 1]);
        ASSERT_TRUE(m.hasMatch()) << lote;
        EXPECT_EQ(m.captured(1).trimmed().split(QRegularExpression("\\s+")), esperado) << lote;
    }
    // Sides per hour and station on line 1: 09h EST-1 3, 10h EST-2 2.
    EXPECT_TRUE(QRegularExpression("09:00\\s+3\\s+0\\s+3").match(paginas[0]).hasMatch())
        << paginas[0].toStdString();
    EXPECT_TRUE(QRegularExpression("10:00\\s+0\\s+2\\s+2").match(paginas[0]).hasMatch());
    EXPECT_TRUE(paginas[0].contains("Lados estornados: 1"));
    EXPECT_TRUE(paginas[1].contains("Lados estornados: 0"));
    // The outbox of the day: one of each state written above.
    EXPECT_EQ(valorSob(paginas[0], "pendente"), "1");
    EXPECT_EQ(valorSob(paginas[0], "enviado"), "1");
    EXPECT_EQ(valorSob(paginas[0], "falhou"), "1");

    const QList<QStringList> csv = lerCsv(arquivo("d.csv"));
    ASSERT_EQ(csv.size(), 8);  // header, lot 1's six rows, lot 2's one
    EXPECT_EQ(csv.last(), (QStringList{"2026-03-10", "L-2", "7", "A", "200", "BÚFALO", "EST-1",
                                       "2026-03-10 11:00:00", "0"}));
}

// Fields with a comma, a quote or a line break are quoted, quotes doubled; lines end CRLF.
TEST(CsvLados, rfc4180) {
    relatorios::LinhaLado l;
    l.data = QDate(2026, 3, 10);
    l.lote = "L,7";
    l.sequencia = 3;
    l.banda = 'B';
    l.peso = 120.125;
    l.classe = "BOI \"A\"\nLEVE";
    l.estacao = "EST";
    l.hora = QDateTime(l.data, QTime(8, 5, 1));
    const QByteArray csv = relatorios::csvLados({l});
    EXPECT_EQ(QString(csv.split('\n')[1]), "2026-03-10,\"L,7\",3,B,120.125,\"BOI \"\"A\"\"");
    EXPECT_TRUE(csv.endsWith("LEVE\",EST,2026-03-10 08:05:01,0\r\n")) << csv.toStdString();
    // A reversal whose weight was never reported: the weight is left blank, not 0.
    l.lote = "L-7";
    l.classe = "BOI";
    l.pesoConhecido = false;
    l.estornado = true;
    EXPECT_EQ(QString(relatorios::csvLados({l}).split('\n')[1]),
              "2026-03-10,L-7,3,B,,BOI,EST,2026-03-10 08:05:01,1\r");
}

TEST(ProgramaRelatorio, opcoesErradasSaida2ELoteInexistenteSaida1) {
    struct Caso {
        QStringList argumentos;
        int codigo;
        const char* mensagem;
    };
    const QTemporaryDir d;
    const QString pdf = d.filePath("x.pdf");
    const QString url = "sqlite:" + d.filePath("nenhum.db");
    const Caso casos[] = {
        {{"relatorio"}, 2, "diga lote ou dia"},
        {{"relatorio", "semana", "--pdf", pdf}, 2, "relatório desconhecido: semana"},
        {{"relatorio", "lote", "--pdf", pdf}, 2, "lote precisa de --lot"},
        {{"relatorio", "dia", "--lot", "1", "--pdf", pdf}, 2, "--lot não vale para dia"},
        {{"relatorio", "dia"}, 2, "diga o arquivo"},
        {{"relatorio", "dia", "--date", "10/03/2026", "--pdf", pdf}, 2, "AAAA-MM-DD"},
        {{"relatorio", "dia", "--pdf", pdf, "--pdf", pdf}, 2, "--pdf foi dada mais de uma vez"},
        {{"relatorio", "dia", "--company", "x", "--pdf", pdf}, 2, "--company"},
        {{"relatorio", "dia", "--pdf", pdf, "--database", url}, 1, "nenhum.db"},
    };
    for (const Caso& c : casos) {
        const Execucao e = executarPrograma(c.argumentos);
        EXPECT_EQ(e.codigo, c.codigo) << relato(e);
        EXPECT_TRUE(e.erros.contains(c.mensagem)) << relato(e);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_P(Relatorios, loteInexistenteNaoDeixaArquivo) {
    const Execucao e = relatorio({"lote", "--lot", "L-9", "--pdf", arquivo("x.pdf")});
    EXPECT_EQ(e.codigo, 1) << relato(e);
    EXPECT_TRUE(e.erros.contains("não há lote L-9 na empresa 1")) << relato(e);
    EXPECT_FALSE(QFile::exists(arquivo("x.pdf")));
}
