// The simulator feeds the real links; the parser must read the weights it presented.
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <cmath>

#include "apoio_estacao.h"
#include "demo.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

// The link to use, the simulator's format options, and the extra columns for the workstation and
// item rows. The port or device is left out, since pesarDuasCarcacas fills it in at run time.
struct Cenario {
    bool serial;
    QStringList argumentos;
    Linha estacao, item;
};

// At 50 frames a second a hold of 0.6 s gives about 30 settled frames per carcass, far more than
// the 3 equal readings the repetition scenario asks for.
const QStringList kCiclo = {"--weights", "250.5,248.0", "--fps", "50",     "--empty",
                            "0.3",       "--settle",    "0.3",   "--hold", "0.6"};

class SimuladorBalanca : public TesteEstacao {
protected:
    // Two carcasses from the simulator through the station's own link and parser.
    void pesarDuasCarcacas(const Cenario& c) {
        const int porta = c.serial ? 0 : portaTcpLivre();
        // The order counts: on TCP the link options repeat --empty, so 1.5 is given after the 0.3
        // of kCiclo.
        QStringList args = c.argumentos + kCiclo;
        // The station connects twice, the second time about a second after the first; it opens
        // a pseudo-terminal once, and flushes it just after: a moment's delay covers that.
        args += c.serial ? QStringList{"--pty", "--wait-client", "--delay", "0.2"}
                         : QStringList{"--tcp", QString::number(porta), "--wait-client", "--empty",
                                       "1.5"};
        Simulador simulador(args);
        // The simulator has to start before the station is created, because the pseudo-terminal's
        // path is known only from this line. An empty answer means it never announced its link.
        const QString endereco = simulador.esperarLinha(c.serial ? "pty" : "tcp");
        ASSERT_FALSE(endereco.isEmpty());
        Linha item = c.item;
        Linha estacao = c.estacao;
        if (c.serial) {
            estacao << qMakePair(QString("porta"), QVariant(endereco));
            item << qMakePair(QString("comunicacao"), QVariant("S"));
        } else {
            item << qMakePair(QString("ip_porta"), QVariant(porta));
        }
        // The rows must exist before conectar loads them by name, and the link is opened before
        // the pause on reading is lifted.
        criarEstacao("SIMULADA", estacao, item);
        conectar("SIMULADA");
        conexaoBalanca->abrirConexaoBalanca();
        receptor.pausa_leitura = false;
        // EXPECT and not ASSERT: after a timeout the comparisons below still run and show how far
        // the weighing got.
        EXPECT_TRUE(esperarAte([&] { return simulador.linhas().contains("done"); }, 30000));
        EXPECT_TRUE(ui.caixas.isEmpty());
        // Checked before the station's list, so a fault in the simulator is told from one in the
        // reading. Both lists compare count and order: a carcass read twice fails as surely as one
        // missed.
        EXPECT_EQ(simulador.carcacas(), QList<double>({250.5, 248.0}));
        EXPECT_EQ(receptor.pesosEstaveis(), QList<double>({250.5, 248.0}));
    }
};

}  // namespace

// No options and no extra columns: the simulator's default frame has to match the defaults that
// criarEstacao writes.
TEST_P(SimuladorBalanca, genericoPorTcp) { pesarDuasCarcacas({false, {}, {}, {}}); }

TEST_P(SimuladorBalanca, genericoPorPseudoTerminal) { pesarDuasCarcacas({true, {}, {}, {}}); }

// The frames' own stability mark is switched off with 0, and a weight is settled by 3 equal
// readings instead.
TEST_P(SimuladorBalanca, estabilidadePorRepeticaoPorTcp) {
    pesarDuasCarcacas({false,
                       {"--format", "repetition"},
                       {{"utiliza_estabilizacao_balanca", 0}, {"quantidade_verificacao_peso", 3}},
                       {}});
}

TEST_P(SimuladorBalanca, modoSequenciaPorPseudoTerminal) {
    pesarDuasCarcacas(
        {true,
         {"--format", "sequence"},
         {},
         {{"forma_envio_peso", 1}, {"posicao_inicio_seq_pesagem", 1}, {"tamanho_buffer", 17}}});
}

// 91 and 93 are the character codes of "[" and "]", the frame's start and end here.
TEST_P(SimuladorBalanca, truTestPorPseudoTerminal) {
    pesarDuasCarcacas({true,
                       {"--format", "trutest"},
                       {{"inicio_string", 91}, {"fim_string", 93}, {"sleep", 20}},
                       {{"protocolo_captura_peso", 2}, {"tamanho_buffer", 8}}});
}

TEST_P(SimuladorBalanca, replayDeQuadrosGravados) {
    QTemporaryFile arquivo;
    ASSERT_TRUE(arquivo.open());
    // Kept apart from the text because a hex escape takes in all the hex digits after it: in
    // "\x02E002505" the E and the digits would become part of the escape.
    const QByteArray stx(1, 2);
    // A line with no start character, then a moving 120.0 (M), which must not turn up among the
    // stable weights.
    QByteArray gravado = "ruido sem inicio\n" + stx + "M001200 kg\r\n";
    for (int i = 0; i < 4; ++i) gravado += stx + "E002505 kg\r\n";
    gravado += stx + "E00";  // a frame cut in two lines
    gravado += "\n2480 kg\r\n";
    for (int i = 0; i < 4; ++i) gravado += stx + "E002480 kg\r\n";
    arquivo.write(gravado);
    // The simulator is another process and sees only what has left this one's buffer.
    arquivo.flush();
    Simulador simulador({"--pty", "--wait-client", "--delay", "0.2", "--replay", arquivo.fileName(),
                         "--fps", "50"});
    const QString pty = simulador.esperarLinha("pty");
    ASSERT_FALSE(pty.isEmpty());
    criarEstacao("REPLAY", {{"porta", pty}}, {{"comunicacao", "S"}});
    conectar("REPLAY");
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    ASSERT_TRUE(esperarAte([&] { return simulador.linhas().contains("done"); }, 30000));
    rodarEventos(100);
    // The count is of lines, not of whole frames: 1 of noise, 1 moving, 4 at 250.5, 2 from the cut
    // frame and 4 at 248.0 make 12.
    EXPECT_TRUE(simulador.linhas().contains("replay 12 frames"));
    // Four equal frames yield one weight. Whatever becomes of the cut frame, four whole ones at
    // 248.0 follow it.
    EXPECT_EQ(receptor.pesosEstaveis(), QList<double>({250.5, 248.0}));
}

// The simulator's defaults are the demo workstation's scale: nothing but the port to set.
TEST_P(SimuladorBalanca, padraoCasaComAEstacaoDemo) {
    // The same port goes to the demo's rows and to the simulator. criarDemo writes the
    // workstation, so criarEstacao is not called here.
    const int porta = portaTcpLivre();
    db::OpcoesDemo demo;
    demo.animais = 2;
    demo.estacao = "DEMO";
    demo.portaBalanca = porta;
    db::criarDemo(TesteBanco::conexao(), demo);
    Simulador simulador(
        kCiclo + QStringList{"--tcp", QString::number(porta), "--wait-client", "--empty", "1.5"});
    ASSERT_EQ(simulador.esperarLinha("tcp"), QString::number(porta));
    conectar("DEMO");
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    ASSERT_TRUE(esperarAte([&] { return simulador.linhas().contains("done"); }, 30000));
    EXPECT_TRUE(ui.caixas.isEmpty());
    EXPECT_EQ(receptor.pesosEstaveis(), QList<double>({250.5, 248.0}));
}

PESAGEM_AMBOS_BANCOS(SimuladorBalanca);

TEST(Simulador, pesosAleatoriosRepetemComASemente) {
    const QStringList args = {"--tcp",    "0",    "--random", "200:300", "--seed",  "7",
                              "--cycles", "3",    "--fps",    "100",     "--empty", "0.01",
                              "--settle", "0.01", "--hold",   "0.01"};
    QList<double> rodadas[2];
    for (auto& pesos : rodadas) {
        Simulador s(args);
        ASSERT_TRUE(esperarAte([&] { return s.linhas().contains("done"); }));
        pesos = s.carcacas();
    }
    // Without this, two runs that presented nothing would compare equal and pass.
    ASSERT_EQ(rodadas[0].size(), 3);
    EXPECT_EQ(rodadas[0], rodadas[1]);
    for (double p : rodadas[0]) {
        EXPECT_GE(p, 200);
        EXPECT_LE(p, 300);
        EXPECT_DOUBLE_EQ(p * 10, std::round(p * 10));  // the frame's resolution
    }
}

TEST(Simulador, pesosDeArquivoEmOrdemEDepoisDeNovo) {
    QTemporaryFile arquivo;
    ASSERT_TRUE(arquivo.open());
    // Two weights and a blank line for three cycles: the blank line is skipped and the third cycle
    // starts the list again at 250.5.
    arquivo.write("250.5\n248\n\n");
    arquivo.flush();
    Simulador s({"--tcp", "0", "--weights-file", arquivo.fileName(), "--cycles", "3", "--fps",
                 "100", "--empty", "0.01", "--settle", "0.01", "--hold", "0.01"});
    ASSERT_TRUE(esperarAte([&] { return s.linhas().contains("done"); }));
    EXPECT_EQ(s.carcacas(), QList<double>({250.5, 248.0, 250.5}));
}

// The station flushes what waits in the port when it opens it: with --wait-client nothing is
// presented before the device is opened, and the first carcass comes whole after.
TEST(Simulador, pseudoTerminalEsperaQuemAbreODispositivo) {
    Simulador s({"--pty", "--wait-client", "--weights", "250.5", "--fps", "50", "--empty", "0",
                 "--settle", "0.05", "--hold", "0.3"});
    const QString pty = s.esperarLinha("pty");
    ASSERT_FALSE(pty.isEmpty());
    // The condition is never true, so this simply waits 600 ms, longer than the 0.35 s that
    // settling and holding would take if the simulator did not wait.
    esperarAte([] { return false; }, 600);
    EXPECT_EQ(s.carcacas(), QList<double>());
    QFile dispositivo(pty);
    // This open is the client the simulator waits for; the file stays open to the end of the test.
    ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    ASSERT_TRUE(esperarAte([&] { return s.linhas().contains("done"); }));
    EXPECT_EQ(s.carcacas(), QList<double>({250.5}));
}

// An unknown format, weights that are not numbers, a range with its ends reversed and a rate of
// zero must each end the program with code 2 and a message that starts with its name.
TEST(Simulador, opcaoInvalidaSaiComErro) {
    for (const QStringList& args :
         {QStringList{"--format", "xyz"}, QStringList{"--weights", "a,b"},
          QStringList{"--random", "300:200"}, QStringList{"--fps", "0"}}) {
        // Run directly, since the exit code and the error output are what is checked.
        // waitForFinished also fails if the program cannot start.
        QProcess p;
        p.start(PESAGEM_BIN_DIR "/pesagem-abate-simulador-balanca", args);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(p.readAllStandardError().startsWith("pesagem-abate-simulador-balanca: "));
    }
}
