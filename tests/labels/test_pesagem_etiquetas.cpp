// The weighing screen with its labels: sides weighed through the scale simulator leave a carcass
// label each on the label printer simulator; a label that fails never loses the stored weighing.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "apoio_impressora.h"
#include "estado_ligacao.h"
#include "etiquetas_estacao.h"
#include "tela_teste.h"

using namespace pesagem;

namespace {
// Starts a simulator and returns what follows the word it prints first ("tcp 4001" -> "4001").
QString iniciarSimulador(QProcess& p, const QString& programa, const QStringList& args,
                         const QString& palavra) {
    p.start(QString(PESAGEM_BIN_DIR) + "/" + programa, args);
    if (!p.waitForStarted(5000)) return {};
    for (QDeadlineTimer prazo(5000); !prazo.hasExpired(); p.waitForReadyRead(50))
        while (p.canReadLine()) {
            const QString linha = QString::fromUtf8(p.readLine()).trimmed();
            if (linha.startsWith(palavra + " ")) return linha.mid(palavra.size() + 1);
        }
    return {};
}

QString kg(double v) { return QString::number(v, 'f', 1).replace('.', ','); }
}  // namespace

class PesagemComEtiquetas : public teste::TesteTela {
protected:
    void etiquetaDaCarcacaEm(const QString& porta) {
        executar(
            "UPDATE parametros SET etq_abate_sem_rastreabilidade = 1, porta_impressao_etq_abate = "
            ":p",
            {{"p", porta}});
    }
    void TearDown() override {
        for (QProcess* p : {&balanca, &impressora}) {
            p->kill();
            p->waitForFinished(3000);
        }
        TesteTela::TearDown();
    }
    QStringList textos() const {
        QStringList l;
        for (const auto& c : ui.caixas) l << c.texto;
        return l;
    }
    QProcess balanca, impressora;
    QTemporaryDir pasta;
};
PESAGEM_AMBOS_BANCOS(PesagemComEtiquetas);

TEST_P(PesagemComEtiquetas, cadaLadoPesadoSaiComSuaEtiqueta) {
    const QString portaImpressora =
        iniciarSimulador(impressora, "pesagem-abate-simulador-impressora",
                         {"--tcp", "0", "--dir", pasta.filePath("etiquetas")}, "tcp");
    ASSERT_FALSE(portaImpressora.isEmpty()) << impressora.readAllStandardError().toStdString();
    etiquetaDaCarcacaEm("tcp://127.0.0.1:" + portaImpressora);
    const QString portaBalanca =
        iniciarSimulador(balanca, "pesagem-abate-simulador-balanca",
                         {"--tcp", "0", "--wait-client", "--weights", "252.4,246.8", "--fps", "40",
                          "--settle", "0.3", "--hold", "0.5", "--empty", "1.2"},
                         "tcp");
    ASSERT_FALSE(portaBalanca.isEmpty()) << balanca.readAllStandardError().toStdString();
    executar("UPDATE parametro_balanca_item SET ip_porta = :p", {{"p", portaBalanca.toInt()}});

    ui.esperasReais = true;
    auto& t = abrir();
    const int especie = int(t.consultas().Q_ProxRegistroAbate.asInteger("ID_ESPECIE_GADO"));
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    t.btnIniciarPesagemClick();
    for (int i = 0; i < 400 && gravados.size() < 2; ++i) gravados.wait(100);
    ASSERT_EQ(gravados.size(), 2) << (ui.caixas.isEmpty() ? ""
                                                          : ui.caixas.last().texto.toStdString());
    t.btnIniciarPesagemClick();

    // One job per side, in order, each the demo's carcass label filled for that side.
    QStringList linhas;
    for (QDeadlineTimer prazo(5000); linhas.size() < 2 && !prazo.hasExpired();
         impressora.waitForReadyRead(50))
        while (impressora.canReadLine())
            linhas << QString::fromUtf8(impressora.readLine()).trimmed();
    ASSERT_EQ(linhas.size(), 2);
    const double pesos[] = {esperado(252.4, especie), esperado(246.8, especie)};
    for (int i = 0; i < 2; ++i) {
        const QList<QVariant> lado = gravados[i];
        EXPECT_TRUE(linhas[i].startsWith(QString("job %1 tcp ").arg(i + 1)))
            << linhas[i].toStdString();
        EXPECT_TRUE(linhas[i].endsWith("^XA^CI28^PW800^LL480")) << linhas[i].toStdString();
        const QString zpl = QString::fromUtf8(teste::lerArquivo(
            pasta.filePath(QString("etiquetas/etiqueta-%1.prn").arg(i + 1, 4, 10, QChar('0')))));
        const QString esperadoLote = QString("^FDLote %1   Seq. %2   Banda %3^FS")
                                         .arg(lado[0].toString())
                                         .arg(lado[1].toLongLong())
                                         .arg(lado[2].toString());
        for (const QString& trecho :
             {QString("^FDFrigorífico Demonstração Ltda^FS"), esperadoLote,
              "^FD" + kg(pesos[i]) + " kg^FS",
              QString("^FDAbate %1^FS").arg(t.dataAbate().toString("dd/MM/yyyy")),
              QString("^BCN,140,Y,N,N^FD%1%2^FS")
                  .arg(lado[4].toLongLong(), 10, 10, QChar('0'))
                  .arg(lado[2].toString() == "A" ? 1 : 2)})
            EXPECT_TRUE(zpl.contains(trecho)) << trecho.toStdString() << "\n" << zpl.toStdString();
        EXPECT_TRUE(zpl.endsWith("^XZ\r\n"));
    }
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
}

TEST_P(PesagemComEtiquetas, etiquetaQueFalhaNaoPerdeAPesagem) {
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost, 0);
    const QString recusa = "tcp://127.0.0.1:" + QString::number(fechado.serverPort());
    fechado.close();
    etiquetaDaCarcacaEm(recusa);
    auto& t = abrir();
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    iniciar();
    // A printer that refuses: the template path shows it, the side is recorded, weighing goes on.
    pesar(250.0);
    ASSERT_EQ(gravados.size(), 1);
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(
        textos()[0].startsWith("Erro ao Imprimir Etiqueta Problemas ao abrir conexão com a porta " +
                               recusa + " da impressora !\r"))
        << textos()[0].toStdString();
    EXPECT_TRUE(t.pesando());
    // A missing layout: its silent stop reaches the recording, which says that the side is stored
    // and stops weighing; the screen has moved on to the next side.
    executar("DELETE FROM layout_exp WHERE id_layout_exp = 1");
    ui.caixas.clear();
    pesar(240.0);
    ASSERT_EQ(gravados.size(), 2);
    EXPECT_EQ(textos(),
              (QStringList{"Verifique a existência do Layout Informado(1)!",
                           "Atenção! O lado B da sequência 1 foi gravado, mas a etiqueta não foi "
                           "impressa:\rOperation aborted"}));
    EXPECT_FALSE(t.pesando());
    EXPECT_GT(valor("SELECT peso2 FROM carcaca_pesagem").toDouble(), 200);
    EXPECT_FALSE(valor("SELECT data_pesagem_banda_b FROM registro_abate WHERE sequencia_abate = 1")
                     .isNull());
    EXPECT_EQ(t.consultas().Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), 2);
    // A register layout whose file the printer refuses: the box says the side is stored, with the
    // printer's reason.
    QTcpServer outro;
    outro.listen(QHostAddress::LocalHost, 0);
    const QString recusa2 = "tcp://127.0.0.1:" + QString::number(outro.serverPort());
    outro.close();
    etiquetaDaCarcacaEm(recusa2);
    inserir("layout_exp", {{"id_layout_exp", 9},
                           {"descricao", "REGISTROS 9"},
                           {"sql", "SELECT codigo_empresa AS N FROM empresa"},
                           {"ativo", 1}});
    inserir("layout_exp_registro",
            {{"id_layout_exp_registro", 901}, {"id_layout_exp", 9}, {"ordem", 1}, {"fixo", 0}});
    inserir("layout_exp_campo", {{"id_layout_exp_campo", 90101},
                                 {"id_layout_exp_registro", 901},
                                 {"ordem", 1},
                                 {"tipo", "C"},
                                 {"conteudo", "CARCACA"},
                                 {"tamanho", 7},
                                 {"elimina_espaco_vazio", 0}});
    executar("UPDATE parametros SET id_layout_etq_abate = 9");
    t.consultas().Q_Parametro.Open();  // the screen keeps its company parameters open
    ui.caixas.clear();
    iniciar();
    pesar(238.0);
    ASSERT_EQ(gravados.size(), 3);
    ASSERT_EQ(textos().size(), 1) << textos().join("\n").toStdString();
    EXPECT_TRUE(
        textos()[0].startsWith("Atenção! O lado A da sequência 2 foi gravado, mas a "
                               "etiqueta não foi impressa:\rProblemas ao abrir conexão "
                               "com a porta " +
                               recusa2 + " da impressora !\r"))
        << textos()[0].toStdString();
    EXPECT_TRUE(textos()[0].contains("refused")) << textos()[0].toStdString();
    EXPECT_FALSE(t.pesando());
}

// A label port on a FIFO that nobody reads: the first side waits out the time-out and tells the
// operator once; later sides fail without a box and are listed for reprint while weighing goes
// on; the printer's panel says it is down; once a reader is there, a probe brings it back.
TEST_P(PesagemComEtiquetas, impressoraSemRespostaFicaForaDoArEVolta) {
    const QString fifo = pasta.filePath("impressora");
    teste::LeitorFifo leitor(fifo);
    etiquetaDaCarcacaEm(fifo);
    auto& t = abrir();
    t.etiquetas()->vImpressaoEtq.prazos = {300, 500};
    t.impressoras().sondaMs = 50;
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    iniciar();
    for (double kg : {250.0, 248.0, 246.0}) pesar(kg);
    ASSERT_EQ(gravados.size(), 3);
    ASSERT_EQ(textos().size(), 1) << textos().join("\n").toStdString();
    EXPECT_TRUE(
        textos()[0].startsWith("Erro ao Imprimir Etiqueta Problemas ao abrir conexão com "
                               "a porta " +
                               fifo + " da impressora !\r"))
        << textos()[0].toStdString();
    EXPECT_TRUE(t.pesando());
    EXPECT_EQ(t.ladosSemEtiqueta().size(), 3);
    EXPECT_EQ(t.impressoras().estado.situacao(), EstadoLigacao::Situacao::Desconectada);
    // The sides to reprint stay on the printer's panel; the status line moves on with the scale.
    EXPECT_TRUE(t.impressoras().estado.motivo().contains(fifo));
    EXPECT_TRUE(t.impressoras().estado.motivo().endsWith("3 lado(s) sem etiqueta, o último: " +
                                                         t.ladosSemEtiqueta().last()))
        << t.impressoras().estado.motivo().toStdString();
    // The printer back: the operator is told which labels to reprint, and the next side prints.
    const QStringList reimprimir = t.ladosSemEtiqueta();
    leitor.ler();
    QDeadlineTimer prazo(10000);
    while (t.impressoras().foraDoAr(fifo) && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(leitor.lido(), QByteArray());  // the probe writes nothing
    EXPECT_EQ(t.impressoras().estado.situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_TRUE(t.mensagem().contains(reimprimir.join(", "))) << t.mensagem().toStdString();
    EXPECT_TRUE(t.ladosSemEtiqueta().isEmpty());
    leitor.ler();
    pesar(244.0);
    EXPECT_TRUE(leitor.lido().startsWith("^XA"));
    EXPECT_EQ(textos().size(), 1);
}

// Network printers that take labels without printing them. One that reads part and closes fails
// the label: listed for reprint, said on the status line, weighing goes on. One that accepts and
// never reads costs one time-out, then counts as down: later sides fail at once, and the probe
// does not bring it back until it reads again; then the next side prints.
TEST_P(PesagemComEtiquetas, impressoraDeRedeQueMenteNaoImprime) {
    using Modo = teste::ImpressoraTcp::Modo;
    teste::ImpressoraTcp rede;
    rede.modo = Modo::LeParte;
    etiquetaDaCarcacaEm(rede.porta());
    auto& t = abrir();
    t.etiquetas()->vImpressaoEtq.prazos = {300, 500};
    t.impressoras().sondaMs = 50;
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    QStringList linhas;  // the status line as it changes
    QObject::connect(&t, &ControladorPesagemAbate::estadoMudou, &t, [&] {
        if (linhas.value(linhas.size() - 1) != t.mensagem()) linhas << t.mensagem();
    });
    auto linhaDaImpressora = [&] {
        for (qsizetype i = linhas.size() - 1; i >= 0; --i)
            if (linhas[i].startsWith("Impressora ")) return linhas[i];
        return QString();
    };
    iniciar();
    pesar(250.0);
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(t.ladosSemEtiqueta(), QStringList{"sequência 1 lado A"});
    EXPECT_EQ(linhaDaImpressora(), "Impressora " + rede.porta() +
                                       " falhou; 1 lado(s) sem etiqueta para reimprimir, o "
                                       "último: sequência 1 lado A");
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].contains("fechou a conexão sem ler a etiqueta inteira"))
        << textos()[0].toStdString();
    EXPECT_TRUE(t.pesando());

    auto esperar = [](const std::function<bool()>& ate, int ms) {
        for (QDeadlineTimer prazo(ms); !ate() && !prazo.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // It reads an empty job, so the probe finds it back; now it stops reading.
    esperar([&] { return !t.impressoras().foraDoAr(rede.porta()); }, 10000);
    ASSERT_FALSE(t.impressoras().foraDoAr(rede.porta()));
    rede.modo = Modo::AceitaSemLer;
    ui.caixas.clear();
    const int falhasAntes = t.impressoras().falhas();
    for (double kg : {248.0, 246.0, 244.0}) pesar(kg);
    ASSERT_EQ(gravados.size(), 4);
    EXPECT_EQ(t.impressoras().falhas(), falhasAntes + 3);
    ASSERT_EQ(textos().size(), 1) << textos().join("\n").toStdString();
    EXPECT_TRUE(textos()[0].contains("tempo esgotado")) << textos()[0].toStdString();
    // The list began again when the printer came back. Only the count and the latest on the
    // line and the panel, not the whole list.
    EXPECT_EQ(t.ladosSemEtiqueta().size(), 3);
    EXPECT_EQ(linhaDaImpressora(), "Impressora " + rede.porta() +
                                       " falhou; 3 lado(s) sem etiqueta para reimprimir, o "
                                       "último: sequência 2 lado B");
    EXPECT_TRUE(
        t.impressoras().estado.motivo().endsWith("3 lado(s) sem etiqueta, o último: "
                                                 "sequência 2 lado B"))
        << t.impressoras().estado.motivo().toStdString();
    // Accepting is not reading: many probes later it is still down.
    esperar([] { return false; }, 600);
    EXPECT_TRUE(t.impressoras().foraDoAr(rede.porta()));
    // Reading again: back, the whole list said once, and the next side prints.
    const QStringList reimprimir = t.ladosSemEtiqueta();
    rede.modo = Modo::Normal;
    esperar([&] { return !t.impressoras().foraDoAr(rede.porta()); }, 10000);
    ASSERT_FALSE(t.impressoras().foraDoAr(rede.porta()));
    EXPECT_TRUE(t.mensagem().contains(reimprimir.join(", "))) << t.mensagem().toStdString();
    EXPECT_TRUE(t.ladosSemEtiqueta().isEmpty());
    pesar(242.0);
    ASSERT_EQ(gravados.size(), 5);
    const auto trabalhos = rede.trabalhos(1);
    ASSERT_EQ(trabalhos.size(), 1);
    EXPECT_TRUE(trabalhos[0].startsWith("^XA") && trabalhos[0].endsWith("^XZ\r\n"));
    EXPECT_EQ(textos().size(), 1);
}

TEST_P(PesagemComEtiquetas, etiquetasDeClassificacaoNasDuasImpressoras) {
    executar(
        "UPDATE parametros SET utiliza_etiquetas_simultaneas = 1, local_imp_etq_rastreabilidade = "
        "1");
    executar("UPDATE parametro_balanca SET porta_impressora_1 = :a, porta_impressora_2 = NULL",
             {{"a", pasta.filePath("p1")}});
    auto& t = abrir();
    // Showing the screen warns about the missing printer 2.
    EXPECT_EQ(textos(),
              QStringList{"Atenção! Porta Impressora#2 não informada nos parâmetros da Estação de "
                          "Trabalho " +
                          t.nomeTerminal()});
    executar("UPDATE parametro_balanca SET porta_impressora_2 = :b", {{"b", pasta.filePath("p2")}});
    t.FormShow();  // shown again, the screen reads the workstation's row anew
    QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
    iniciar();
    pesar(250.0);
    ASSERT_EQ(gravados.size(), 1) << ui.caixas.value(0).texto.toStdString();
    EXPECT_TRUE(ui.caixas.isEmpty()) << ui.caixas.value(0).texto.toStdString();
    const QString p1 = QString::fromUtf8(teste::lerArquivo(pasta.filePath("p1")));
    const QString p2 = QString::fromUtf8(teste::lerArquivo(pasta.filePath("p2")));
    EXPECT_EQ(p1.count("^XA"), 2);  // hindquarter and flank cut
    EXPECT_TRUE(p1.contains("TRASEIRO") && p1.contains("PONTA DE AGULHA")) << p1.toStdString();
    EXPECT_EQ(p2.count("^XA"), 1);
    EXPECT_TRUE(p2.contains("DIANTEIRO") && p2.contains("Banda A")) << p2.toStdString();
    EXPECT_EQ(valor("SELECT imprimiu FROM registro_abate WHERE sequencia_abate = 1").toInt(), 1);
}
