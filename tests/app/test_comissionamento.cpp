// The commissioning commands as a plant engineer runs them: the frame monitor against the
// station's own parser, layout detection written into the workstation's parameters, and label
// previews against reference pictures, with their bar codes read back by zbar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <tuple>
#include <vector>

#include "captura_balanca.h"
#include "conexao_balanca.h"
#include "consulta.h"
#include "corpus_indicadores.h"
#include "demo.h"
#include "formato_numerico.h"
#include "janela_monitor.h"
#include "linhas_monitor.h"
#include "monitor_balanca.h"
#include "parametros_periferico.h"
#include "programa_teste.h"

namespace pesagem::teste {
namespace {

// The simulator on a port of its own, waiting for the station; its port, or 0.
int iniciarSimuladorCom(QProcess& p, const QStringList& opcoes) {
    p.start(QStringLiteral(PESAGEM_BIN_DIR "/pesagem-abate-simulador-balanca"),
            QStringList{"--tcp", "0", "--wait-client", "--fps", "40", "--empty", "0.4", "--settle",
                        "0.4", "--hold", "0.5"} +
                opcoes);
    for (int i = 0; i < 50 && p.state() != QProcess::NotRunning; ++i) {
        while (p.canReadLine()) {
            const QByteArray l = p.readLine().trimmed();
            if (l.startsWith("tcp ")) return l.mid(4).toInt();
        }
        p.waitForReadyRead(100);
    }
    return 0;
}

void pararSimulador(QProcess& p) {
    p.kill();
    p.waitForFinished(5000);
}

class Comissionamento : public PlantaDemo {
protected:
    void TearDown() override { pararSimulador(simulador); }
    Execucao balanca(const QStringList& args) {
        return executarPrograma(QStringList{"balanca"} + args +
                                QStringList{"--database", banco->url()});
    }
    // The terminal monitor, its bytes kept in arquivo, on the simulator presenting two sides.
    Execucao monitorarDoisLados(const QString& arquivo, int quadros) {
        const int porta = iniciarSimuladorCom(simulador, {"--weights", "250.4,188.2"});
        if (porta <= 0) return {};
        criarDia("127.0.0.1", porta);
        return balanca({"monitor", "--capture", arquivo, "--frames", QString::number(quadros)});
    }
    QProcess simulador;
    QTemporaryDir pasta;
};

// Every frame the monitor shows, cut and read as the station's parser cuts and reads the bytes
// it captured, configured by hand from the demo workstation's row.
TEST_P(Comissionamento, monitorMostraOQueOLeitorDaEstacaoLe) {
    const QString arquivo = pasta.filePath("captura.txt");
    const Execucao e = monitorarDoisLados(arquivo, 60);
    ASSERT_EQ(e.codigo, 0) << relato(e);

    QStringList mostrados;
    for (const QString& linha : e.saida.split('\n')) {
        const QStringList partes = linha.split(" | ");
        if (partes.size() >= 5 && partes[0].endsWith("quadro"))
            mostrados << QStringList(partes.mid(1, 4)).join(" | ");
    }
    ASSERT_EQ(mostrados.size(), 60) << relato(e);

    TBalanca b;
    b.CaracterInicioString = 2;
    b.TamanhoBuffer = 12;
    b.PosicaoInicioPeso = 2;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 1;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.PosicaoCaracterEstabilizacao = 1;
    b.CaracterPesoEstavel = "E";
    b.QuantidadeVerificacoesPeso = 3;
    ajustarFormatoNumerico();
    QStringList esperados;
    for (const LeituraCapturada& l : CapturaBalanca::ler(arquivo).leituras)
        for (const QString& q : cortarQuadros(b, QString::fromLatin1(l.bytes))) {
            b.processarString(q);
            esperados << QString("%1 | %2 kg | %3 | zero %4")
                             .arg(bytesVisiveis(q.toLatin1()), QString::number(b.Peso(), 'f', 1),
                                  b.PesoEstavel() ? "estável" : "instável",
                                  b.Peso() == 0 ? "sim" : "não");
        }
    ASSERT_GE(esperados.size(), mostrados.size());
    for (int i = 0; i < mostrados.size(); ++i)
        EXPECT_EQ(mostrados[i], esperados[i]) << "frame " << i;
    EXPECT_TRUE(mostrados.join("\n").contains("250.4 kg | estável")) << relato(e);
}

// The frame and byte lines of a monitor's output, without their time of day.
QStringList linhasDeLeitura(const QStringList& linhas) {
    QStringList r;
    for (const QString& l : linhas) {
        const QString texto = l.mid(14);  // after "HH:mm:ss.zzz  "
        if (texto.startsWith("quadro | ") || texto.contains(QRegularExpression("^\\+\\d+ bytes")))
            r << texto;
    }
    return r;
}

// What stays the same between a live run and its capture replayed: the bytes of each read, and
// each frame as cut and read (the frame rates come from arrival times, a millisecond apart).
QStringList semTempos(const QStringList& linhas) {
    QStringList r;
    for (const QString& l : linhas) {
        QStringList partes = l.split(" | ");
        while (!partes.isEmpty() &&
               (partes.last().endsWith("quadros/s") || partes.last().contains("desde o anterior") ||
                partes.last() == "primeiro quadro"))
            partes.removeLast();
        r << partes.join(" | ");
    }
    return r;
}

bool esperarLinhas(const programa::JanelaMonitor& janela) {
    for (QDeadlineTimer prazo(3000); !prazo.hasExpired(); QThread::msleep(10)) {
        QCoreApplication::processEvents();
        if (!janela.linhas().isEmpty()) return true;
    }
    return false;
}

// The window is the terminal's second view of one source: the capture of a live terminal run,
// replayed into the window through the station's parser, lists the same reads and frames; under
// a flood it keeps its last lines only, the newest being the terminal's newest.
TEST_P(Comissionamento, janelaMostraOsQuadrosDoTerminal) {
    const QString arquivo = pasta.filePath("captura.txt");
    const Execucao e = monitorarDoisLados(arquivo, 60);
    ASSERT_EQ(e.codigo, 0) << relato(e);
    const QStringList doTerminal = linhasDeLeitura(e.saida.split('\n'));
    ASSERT_GE(doTerminal.size(), 60 + 2) << relato(e);

    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = 2;
    p.TamanhoBuffer = 12;
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 6;
    p.NumeroDecimais = 1;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.PosicoesInicioEstab = 1;
    p.CaracterEstab = "E";
    p.QuantidadeVerificacaoPeso = 3;
    const CapturaBalanca captura = CapturaBalanca::ler(arquivo);
    qint64 agora = 0;
    auto reproduzir = [&](MonitorBalanca& fonte, LeitorQuadros& leitor) {
        const qint64 base = agora;
        for (const LeituraCapturada& l : captura.leituras) {
            agora = base + l.ms + 1;
            fonte.bytesRecebidos(l.bytes);
            for (const LeituraQuadro& q : leitor.receber(l.bytes)) fonte.quadroLido(q);
        }
    };
    {
        MonitorBalanca fonte(60);
        fonte.relogio = [&] { return agora; };
        programa::JanelaMonitor janela(fonte, "teste", 1);
        janela.show();
        LeitorQuadros leitor(p, false);
        reproduzir(fonte, leitor);
        EXPECT_TRUE(janela.linhas().isEmpty()) << "drawn before its refresh";
        ASSERT_TRUE(esperarLinhas(janela));
        EXPECT_EQ(semTempos(linhasDeLeitura(janela.linhas())), semTempos(doTerminal));
        const auto* situacao = janela.findChild<QLabel*>("situacao");
        ASSERT_NE(situacao, nullptr);
        EXPECT_TRUE(situacao->text().contains("| 60 quadros |")) << situacao->text().toStdString();
    }
    // A flood: the capture two hundred times over between two refreshes.
    MonitorBalanca fonte;
    fonte.relogio = [&] { return agora; };
    QStringList todas;
    fonte.adicionarVista([&](const EventoMonitor& ev) { todas << programa::linhaMonitor(ev, 1); });
    programa::JanelaMonitor janela(fonte, "teste", 1, 500);
    LeitorQuadros leitor(p, false);
    for (int i = 0; i < 200; ++i) reproduzir(fonte, leitor);
    janela.atualizar();
    ASSERT_GT(todas.size(), 10000);
    EXPECT_EQ(janela.linhas(), todas.mid(todas.size() - 500));
}

// Refused frames in the monitor: each line names the reason, the window and the end of a run
// count them by reason, and the reading they leave is the one before them.
TEST(MonitorRecusas, cadaQuadroRecusadoComSeuMotivo) {
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = 2;
    p.CaracterFim = '\n';
    p.TamanhoBuffer = 12;
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 6;
    p.NumeroDecimais = 1;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.PosicoesInicioEstab = 1;
    p.CaracterEstab = "E";
    LeitorQuadros leitor(p, false);
    MonitorBalanca fonte;
    qint64 agora = 0;
    fonte.relogio = [&] { return agora; };
    QStringList linhas;
    fonte.adicionarVista([&](const EventoMonitor& e) {
        linhas << semTempos({programa::linhaMonitor(e, 1).mid(14)}).first();
    });
    programa::JanelaMonitor janela(fonte, "teste", 1);
    const QByteArray stx("\x02");
    for (const char* quadro : {"M002400 kg\r\n", "E002400 kg\n\r", "E0024x0 kg\r\n",
                               "E0024000 kg\r\n", "E002410 kg\r\n"}) {
        agora += 100;
        for (const LeituraQuadro& l : leitor.receber(stx + quadro)) fonte.quadroLido(l);
    }
    const QString mantido = ": o peso e a estabilidade anteriores ficam";
    EXPECT_EQ(linhas,
              QStringList({
                  "quadro | M002400 kg<CR><LF> | 240.0 kg | instável | zero não",
                  "quadro | E002400 kg<LF><CR> | recusado (fim errado)" + mantido,
                  "quadro | E0024x0 kg<CR><LF> | recusado (campo de peso inválido)" + mantido,
                  "quadro | E0024000 kg<CR> | recusado (fim errado)" + mantido,
                  "quadro | E002410 kg<CR><LF> | 241.0 kg | estável | zero não",
              }));
    EXPECT_EQ(fonte.quadros(), 5);
    EXPECT_EQ(fonte.recusados(), 3);
    EXPECT_EQ(programa::recusados(fonte), "3 recusado(s) (fim errado 2, campo de peso inválido 1)");
    janela.atualizar();
    const auto* situacao = janela.findChild<QLabel*>("situacao");
    ASSERT_NE(situacao, nullptr);
    EXPECT_TRUE(
        situacao->text().endsWith("| 5 quadros | último quadro há 0.0 s | 3 recusado(s) "
                                  "(fim errado 2, campo de peso inválido 1)"))
        << situacao->text().toStdString();
}

// The window through the program: the same header and count, no frame lines on the terminal;
// without a display the program says what to do instead of aborting.
TEST_P(Comissionamento, janelaPeloProgramaESemTela) {
    const int porta = iniciarSimuladorCom(simulador, {"--weights", "250.4"});
    ASSERT_GT(porta, 0);
    criarDia("127.0.0.1", porta);
    const Execucao e = balanca({"monitor", "--window", "--frames", "20"});
    ASSERT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("Quadro configurado:")) << relato(e);
    EXPECT_TRUE(e.saida.contains("20 quadros em")) << relato(e);
    EXPECT_FALSE(e.saida.contains("quadro | ")) << relato(e);

    QProcessEnvironment semTela = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) semTela.remove(v);
    const Execucao s =
        executarPrograma({"balanca", "monitor", "--window", "--database", banco->url()}, semTela);
    EXPECT_EQ(s.codigo, 1) << relato(s);
    EXPECT_TRUE(s.erros.contains("--window precisa de uma tela")) << relato(s);
}

// A scale whose frames the workstation cannot read: captured, detected, applied; afterwards the
// workstation's parameters hold the layout and the station reads settled weights from it.
TEST_P(Comissionamento, detectarAplicaOLeiauteNaEstacao) {
    const int porta = iniciarSimuladorCom(
        simulador, {"--random", "200:300", "--start", "1", "--length", "16", "--weight-pos", "5",
                    "--weight-len", "7", "--decimals", "2", "--stable-char", "S", "--moving-char",
                    "U", "--stable-pos", "3"});
    ASSERT_GT(porta, 0);
    criarDia("127.0.0.1", porta);
    const QString arquivo = pasta.filePath("captura.txt");
    const Execucao captura = balanca({"monitor", "--capture", arquivo, "--seconds", "4"});
    ASSERT_EQ(captura.codigo, 0) << relato(captura);
    EXPECT_FALSE(captura.saida.contains("| estável |")) << "the demo layout should not read these";

    const Execucao visto = balanca({"detectar", "--capture", arquivo});
    ASSERT_EQ(visto.codigo, 0) << relato(visto);
    EXPECT_TRUE(visto.saida.contains("repita com --apply")) << relato(visto);

    const Execucao aplicado = balanca({"detectar", "--capture", arquivo, "--apply"});
    ASSERT_EQ(aplicado.codigo, 0) << relato(aplicado);
    EXPECT_TRUE(aplicado.saida.contains("PARAMETRO_BALANCA.POSICOES_PESO")) << relato(aplicado);
    EXPECT_TRUE(aplicado.saida.contains("Gravado")) << relato(aplicado);
    {
        db::TDatabase d("Data_Base");
        banco->apontar(d);
        db::Sessao::padrao().registrar(&d);
        const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, nomeEstacao(), 0);
        db::Sessao::padrao().remover(&d);
        EXPECT_EQ(p.CaracterInicio, 1);
        EXPECT_EQ(p.TamanhoBuffer, 16);
        EXPECT_EQ(p.PosicoesInicioPeso, 5);
        EXPECT_EQ(p.TamanhoString, 7);
        EXPECT_EQ(p.NumeroDecimais, 2);
        EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
        EXPECT_EQ(p.PosicoesInicioEstab, 3);
        EXPECT_EQ(p.CaracterEstab, "S");
    }
    const Execucao depois = balanca({"monitor", "--frames", "80"});
    ASSERT_EQ(depois.codigo, 0) << relato(depois);
    EXPECT_TRUE(depois.saida.contains("| estável |")) << relato(depois);
    EXPECT_FALSE(depois.saida.contains("não lido")) << relato(depois);

    const Execucao deNovo = balanca({"detectar", "--capture", arquivo, "--apply"});
    EXPECT_EQ(deNovo.codigo, 0) << relato(deNovo);
    EXPECT_TRUE(deNovo.saida.contains("Nada a mudar")) << relato(deNovo);
}

// A Tru-Test indicator answers only when asked: captured with --poll over TCP, detected and
// applied, it is then read reply by reply.
TEST_P(Comissionamento, indicadorTruTestPerguntadoDetectadoELido) {
    const int porta =
        iniciarSimuladorCom(simulador, {"--format", "trutest", "--random", "200:300"});
    ASSERT_GT(porta, 0);
    criarDia("127.0.0.1", porta);
    const QString arquivo = pasta.filePath("captura.txt");
    const Execucao semPergunta = balanca({"monitor", "--capture", arquivo, "--seconds", "1"});
    ASSERT_EQ(semPergunta.codigo, 0) << relato(semPergunta);
    const Execucao vazia = balanca({"detectar", "--capture", arquivo});
    EXPECT_EQ(vazia.codigo, 1) << relato(vazia);
    EXPECT_TRUE(vazia.erros.contains("--poll")) << relato(vazia);

    ASSERT_EQ(balanca({"monitor", "--poll", "--capture", arquivo, "--seconds", "3"}).codigo, 0);
    const Execucao aplicado = balanca({"detectar", "--capture", arquivo, "--apply"});
    ASSERT_EQ(aplicado.codigo, 0) << relato(aplicado);
    {
        db::TDatabase d("Data_Base");
        banco->apontar(d);
        db::Sessao::padrao().registrar(&d);
        const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, nomeEstacao(), 0);
        db::Sessao::padrao().remover(&d);
        EXPECT_EQ(p.protocoloCapturaPeso, 2);
        EXPECT_EQ(p.CaracterInicio, '[');
        EXPECT_EQ(p.TamanhoBuffer, 8);
    }
    const Execucao depois = balanca({"monitor", "--poll", "--frames", "40"});
    ASSERT_EQ(depois.codigo, 0) << relato(depois);
    EXPECT_TRUE(depois.saida.contains("| estável |")) << relato(depois);
}

PESAGEM_AMBOS_BANCOS(Comissionamento);

// ---- the corpus of indicator formats, end to end

class CorpusNaEstacao : public ::testing::TestWithParam<std::tuple<TipoBanco, FormatoCorpus>> {
protected:
    void SetUp() override {
        banco = std::make_unique<BancoTeste>(std::get<0>(GetParam()));
        db::TDatabase d("demo");
        banco->apontar(d);
        db::OpcoesDemo o;
        o.animais = 10;
        o.estacao = nomeEstacao();
        o.hostBalanca = "127.0.0.1";
        db::criarDemo(d, o);
        // Gross weights recorded as sent: no tare, no deduction factor.
        for (const char* sql :
             {"UPDATE tara_grupo_especie SET tara = 0", "UPDATE parametro_pesagem SET ativo = 0",
              "UPDATE parametro_pesagem_assessor SET ativo = 0"})
            executar(sql);
    }
    void TearDown() override { pararSimulador(simulador); }
    void executar(const QString& sql, const QVariant& valor = {}) {
        db::TDatabase d("corpus");
        banco->apontar(d);
        db::TQuery q(d, {}, sql);
        if (valor.isValid()) q.setParam("V", valor);
        q.ExecSQL();
    }
    double pesoGravado(const QString& banda, const QString& carcaca) {
        db::TDatabase d("corpus");
        banco->apontar(d);
        db::TQuery q(
            d, {},
            QString("SELECT %1 AS peso FROM carcaca_pesagem WHERE id_carcaca_pesagem = :ID")
                .arg(banda == "A" ? "peso1" : "peso2"));
        q.setParam("ID", carcaca.toDouble());
        q.Open();
        return q.IsEmpty() ? -1 : q.asFloat("peso");
    }
    TParametrizacaoPeriferico parametros() {
        db::TDatabase d("Data_Base");
        banco->apontar(d);
        db::Sessao::padrao().registrar(&d);
        const TParametrizacaoPeriferico p = carregarParametrosPeriferico(1, nomeEstacao(), 0);
        db::Sessao::padrao().remover(&d);
        return p;
    }
    // The indicator replaying the format's stream from the station's first connection.
    bool indicador(const FormatoCorpus& f) {
        pararSimulador(simulador);
        const int porta = iniciarSimuladorCom(simulador, {"--replay", f.arquivo});
        if (porta > 0) executar("UPDATE parametro_balanca_item SET ip_porta = :V", porta);
        return porta > 0;
    }
    Execucao balanca(const QStringList& args) {
        return executarPrograma(QStringList{"balanca"} + args +
                                QStringList{"--database", banco->url()});
    }
    std::unique_ptr<BancoTeste> banco;
    QProcess simulador;
    QTemporaryDir pasta;
};

// The format's indicator captured by the monitor, detected and applied; an unattended run then
// records every carcass the indicator presented with the weight it sent. A format the station
// cannot read is said to be so, and nothing is written.
TEST_P(CorpusNaEstacao, capturaDetectaAplicaEPesaOQueFoiEnviado) {
    const FormatoCorpus& f = std::get<1>(GetParam());
    SCOPED_TRACE(f.forma.toStdString());
    ASSERT_TRUE(indicador(f));
    const QString arquivo = pasta.filePath("captura.txt");
    // A few seconds hold one carcass; a format that needs them all is captured whole.
    const QString segundos = f.capturaInteira.isEmpty() ? "4" : "9";
    const Execucao captura = balanca({"monitor", "--capture", arquivo, "--seconds", segundos});
    ASSERT_EQ(captura.codigo, 0) << relato(captura);
    const TParametrizacaoPeriferico antes = parametros();
    const Execucao aplicado = balanca({"detectar", "--capture", arquivo, "--apply"});
    if (f.espera.contains("INEXPRIMIVEL")) {
        EXPECT_EQ(aplicado.codigo, 1) << relato(aplicado);
        EXPECT_TRUE(aplicado.erros.contains("a estação não consegue ler este formato"))
            << relato(aplicado);
        EXPECT_TRUE(aplicado.erros.contains("nada foi gravado")) << relato(aplicado);
        const TParametrizacaoPeriferico depois = parametros();
        EXPECT_EQ(depois.TamanhoBuffer, antes.TamanhoBuffer);
        EXPECT_EQ(depois.CaracterInicio, antes.CaracterInicio);
        EXPECT_EQ(depois.PosicoesInicioPeso, antes.PosicoesInicioPeso);
        return;
    }
    ASSERT_EQ(aplicado.codigo, 0) << relato(aplicado);
    ASSERT_TRUE(aplicado.saida.contains("Gravado")) << relato(aplicado);

    ASSERT_TRUE(indicador(f));
    const Execucao run =
        executarPrograma({"run", "--database", banco->url(), "--unattended", "--stop-after",
                          QString::number(f.pesos.size()), "--time-limit", "40"},
                         QProcessEnvironment::systemEnvironment(), 60000);
    const QStringList gravados = run.saida.split('\n').filter(QRegularExpression("^gravado: "));
    ASSERT_EQ(gravados.size(), f.pesos.size()) << relato(aplicado) << relato(run);
    static const QRegularExpression linha("banda ([AB]) peso (\\S+) kg carcaça (\\d+)$");
    for (int i = 0; i < gravados.size(); ++i) {
        const auto m = linha.match(gravados[i]);
        ASSERT_TRUE(m.hasMatch()) << gravados[i].toStdString();
        EXPECT_DOUBLE_EQ(m.captured(2).toDouble(), f.pesos[i]) << gravados[i].toStdString();
        EXPECT_NEAR(pesoGravado(m.captured(1), m.captured(3)), f.pesos[i], 1e-9)
            << gravados[i].toStdString();
    }
}

// Detection and the frames do not depend on the database: the formats take turns on the two,
// so that both record the corpus's weights without playing every stream twice.
std::vector<std::tuple<TipoBanco, FormatoCorpus>> formatosAlternandoBancos() {
    std::vector<std::tuple<TipoBanco, FormatoCorpus>> casos;
    for (const FormatoCorpus& f : lerCorpus())
        casos.emplace_back(casos.size() % 2 ? TipoBanco::PostgreSQL : TipoBanco::SQLite, f);
    return casos;
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, CorpusNaEstacao, ::testing::ValuesIn(formatosAlternandoBancos()),
    [](const ::testing::TestParamInfo<std::tuple<TipoBanco, FormatoCorpus>>& i) {
        return nomeTipo(::testing::TestParamInfo<TipoBanco>(std::get<0>(i.param), i.index)) + "_" +
               std::get<1>(i.param).nome.toStdString();
    });

// Mistyped command lines end with 2 and say what is wrong; a missing file with 1, named.
TEST(ComissionamentoOpcoes, erradasSaoRecusadasComOMotivo) {
    const struct {
        QStringList args;
        int codigo;
        const char* diz;
    } casos[] = {
        {{"balanca"}, 2, "diga monitor ou detectar"},
        {{"balanca", "pesar"}, 2, "diga monitor ou detectar"},
        {{"balanca", "detectar"}, 2, "--capture ARQUIVO ou --listen"},
        {{"balanca", "detectar", "--capture", "/nao/existe.txt"}, 1, "/nao/existe.txt"},
        {{"balanca", "detectar", "--capture", "x", "--known-weight", "pesado"},
         2,
         "--known-weight"},
        {{"balanca", "monitor", "--apply"}, 2, "--apply não vale para monitor"},
        {{"balanca", "monitor", "--frames", "muitos", "--database", "sqlite:/nao/existe.db"},
         2,
         "--frames"},
        {{"etiqueta", "previa"}, 2, "--layout"},
        {{"etiqueta", "imprimir"}, 2, "diga previa"},
        {{"etiqueta", "previa", "--layout", "1", "--dpi", "250"}, 2, "203, 300 ou 600"},
    };
    for (const auto& c : casos) {
        const Execucao e = executarPrograma(c.args);
        EXPECT_EQ(e.codigo, c.codigo) << c.args.join(' ').toStdString() << "\n" << relato(e);
        EXPECT_TRUE(e.erros.contains(c.diz)) << c.args.join(' ').toStdString() << "\n" << relato(e);
    }
}

// ---- label previews

QStringList lerCodigos(const QString& png) {
    QProcess z;
    z.start("zbarimg", {"--raw", "-q", png});
    z.waitForFinished(30000);
    return QString::fromUtf8(z.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class PreviaEtiqueta : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        banco = std::make_unique<BancoTeste>(GetParam());
        db::TDatabase d("demo");
        banco->apontar(d);
        db::OpcoesDemo o;
        o.animais = 6;
        o.data = QDate(2026, 3, 2);  // the reference pictures carry the date and the lot
        o.estacao = nomeEstacao();
        db::criarDemo(d, o);
    }
    Execucao previa(const QStringList& args) {
        return executarPrograma(QStringList{"etiqueta", "previa", "--database", banco->url(),
                                            "--kill-sequence", "3", "--date", "2026-03-02"} +
                                args);
    }
    QString contar(const QString& sql) {
        db::TDatabase d("conta");
        banco->apontar(d);
        db::TQuery q(d, {}, sql);
        q.Open();
        return q.valorColuna(0).toString();
    }
    std::unique_ptr<BancoTeste> banco;
    QTemporaryDir pasta;
};

// Each demo layout drawn as the station fills it, against its reference picture; the carcass
// label's Code 128 reads back as the carcass key and side. The preview leaves the plant as it was.
TEST_P(PreviaEtiqueta, layoutsDaDemonstracaoComoAsReferencias) {
    const struct {
        QStringList args;
        const char* referencia;
        const char* codigo;  // what zbar must read, or nothing
    } casos[] = {
        {{"--layout", "1", "--side", "B"}, "carcaca_203dpi.png", "00000000012"},
        {{"--layout", "1", "--side", "A", "--dpi", "300"}, "carcaca_300dpi.png", "00000000011"},
        {{"--layout", "2"}, "classificacao.png", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.referencia);
        const QString png = pasta.filePath(c.referencia);
        const Execucao e = previa(c.args + QStringList{"--png", png});
        ASSERT_EQ(e.codigo, 0) << relato(e);
        EXPECT_TRUE(e.saida.contains("peso de demonstração")) << relato(e);
        const QImage feita(png), referencia(QStringLiteral(PESAGEM_REFERENCIAS "/") + c.referencia);
        ASSERT_FALSE(feita.isNull());
        ASSERT_FALSE(referencia.isNull());
        const int diferentes = pixelsDiferentes(feita, referencia);
        EXPECT_LE(diferentes, feita.width() * feita.height() / 200)
            << diferentes << " pixels differ; the picture made is " << png.toStdString();
        if (c.codigo) {
            EXPECT_EQ(lerCodigos(png), QStringList{c.codigo});
        }
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM carcaca_pesagem"), "0");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM layout_exp WHERE data_utilizacao IS NOT NULL"), "0");
}

// The classification layout goes out as one direct text: its bytes are listed, the accented
// company name as the printer gets it.
TEST_P(PreviaEtiqueta, layoutDeRegistrosMostraOsBytes) {
    const Execucao e = previa({"--layout", "2"});
    ASSERT_EQ(e.codigo, 0) << relato(e);
    EXPECT_TRUE(e.saida.contains("Frigor<xC3><xAD>fico Demonstra<xC3><xA7><xC3><xA3>o"))
        << relato(e);
    EXPECT_TRUE(e.saida.contains("PONTA DE AGULHA")) << relato(e);
    const Execucao semLayout = previa({"--layout", "99", "--png", pasta.filePath("x.png")});
    EXPECT_EQ(semLayout.codigo, 1);
    EXPECT_TRUE(semLayout.erros.contains("O layout 99 não existe")) << relato(semLayout);
    EXPECT_FALSE(QFile::exists(pasta.filePath("x.png")));
}

// A workstation the plant does not have is a mistaken command line, not a preview of the
// defaults: it is refused with the names the company's workstations have.
TEST_P(PreviaEtiqueta, estacaoQueNaoExisteEhRecusada) {
    const Execucao e =
        previa({"--layout", "1", "--station", "OUTRA01", "--png", pasta.filePath("x.png")});
    EXPECT_EQ(e.codigo, 2) << relato(e);
    EXPECT_TRUE(e.erros.contains("a estação OUTRA01 não existe na empresa 1")) << relato(e);
    EXPECT_TRUE(e.erros.contains(nomeEstacao())) << relato(e);
    EXPECT_FALSE(QFile::exists(pasta.filePath("x.png")));
    EXPECT_EQ(previa({"--layout", "1", "--station", nomeEstacao().toLower()}).codigo, 0);
}

PESAGEM_AMBOS_BANCOS(PreviaEtiqueta);

}  // namespace
}  // namespace pesagem::teste
