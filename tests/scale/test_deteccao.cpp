// Frame-layout detection on captures the test makes from the scale simulator, with the noise a
// real capture has: a partial first frame, a garbled frame and a frame that lost a byte.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

#include "apoio_balanca.h"
#include "captura_balanca.h"
#include "corpus_indicadores.h"
#include "deteccao_layout.h"

namespace pesagem::teste {
namespace {

struct CapturaSimulador {
    CapturaBalanca captura;
    QString layout;          // the simulator's own description of its frames
    QList<double> carcacas;  // the settled weights it presented
};

// Reads the simulator over TCP, each read with its time, until it has presented every carcass;
// a Tru-Test indicator is asked for its reading as the station's poller asks.
CapturaSimulador capturar(const QStringList& opcoes, const QString& pesos) {
    Simulador s(QStringList{"--tcp", "0", "--wait-client", "--fps", "40", "--empty", "0.4",
                            "--settle", "0.4", "--hold", "0.5", "--weights", pesos} +
                opcoes);
    const int porta = s.esperarLinha("tcp").toInt();
    CapturaSimulador c;
    if (porta <= 0) return c;
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", quint16(porta));
    if (!socket.waitForConnected(5000)) return c;
    QElapsedTimer relogio;
    relogio.start();
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        c.captura.leituras << LeituraCapturada{relogio.elapsed(), socket.readAll()};
    });
    QTimer pedido;
    QObject::connect(&pedido, &QTimer::timeout, [&] { socket.write("{RW}"); });
    if (opcoes.contains("trutest")) pedido.start(25);
    esperarAte([&] { return s.linhas().contains("done"); }, 30000);
    rodarEventos(100);
    for (const QString& l : s.linhas())
        if (l.startsWith("frame ")) c.layout = l;
    c.carcacas = s.carcacas();
    return c;
}

// The noise: the first read starts mid-frame, one frame has a letter in its weight, another lost
// a byte, so the frames after it are out of step until the next start character.
QByteArray comRuido(const CapturaBalanca& c) {
    QByteArray b = c.bytes().mid(5);
    const qsizetype meio = b.size() / 2;
    for (qsizetype i = meio; i < b.size(); ++i)
        if (b[i] >= '1' && b[i] <= '9') {
            b[i] = 'x';
            break;
        }
    b.remove(b.size() * 3 / 4, 1);
    return b;
}

struct CasoDeteccao {
    const char* nome;
    QStringList opcoes;
};

class DeteccaoSimulador : public ::testing::TestWithParam<CasoDeteccao> {};

TEST_P(DeteccaoSimulador, recuperaOLeiauteDoSimuladorComRuido) {
    const CapturaSimulador c = capturar(GetParam().opcoes, "250.4,188.2");
    ASSERT_FALSE(c.layout.isEmpty()) << "the simulator did not run";
    ASSERT_EQ(c.carcacas.size(), 2);
    const auto candidatos = detectarLayouts(comRuido(c.captura), {});
    ASSERT_FALSE(candidatos.empty());
    const LayoutDetectado& l = candidatos.front();
    EXPECT_TRUE(l.falta.isEmpty()) << l.falta.join("; ").toStdString();

    // What the simulator says the station must be set to, against what was found.
    const auto campo = [&](const char* nome) {
        const auto m = QRegularExpression(QString("%1=([^ ]+)").arg(nome)).match(c.layout);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    SCOPED_TRACE(c.layout.toStdString() + "  found: " + l.descricao().toStdString());
    EXPECT_EQ(l.inicio, campo("start").toInt());
    EXPECT_EQ(l.tamanho, campo("length").toInt());
    if (campo("protocol") == "2") {
        EXPECT_EQ(l.protocolo, 2);
    } else {
        EXPECT_EQ(l.protocolo, 0);
        EXPECT_EQ(QString("%1+%2").arg(l.posicaoPeso).arg(l.tamanhoPeso), campo("weight"));
        EXPECT_EQ(l.decimais, campo("decimals").toInt());
        if (!campo("stable").isEmpty()) {
            EXPECT_EQ(l.estabilizacao, 1);
            EXPECT_EQ(QString("%1@%2").arg(l.caracterEstab).arg(l.posicaoEstab), campo("stable"));
        }
        if (!campo("stability").isEmpty()) {
            EXPECT_EQ(l.estabilizacao, 0);
        }
        if (!campo("sequence").isEmpty()) {
            EXPECT_EQ(l.formaEnvio, 1);
            EXPECT_EQ(QString("%1+%2").arg(l.posicaoSequencia).arg(l.tamanhoSequencia),
                      campo("sequence"));
        } else {
            EXPECT_EQ(l.formaEnvio, 0);
        }
    }
    // Read with the found layout through the station's parser, each carcass comes out settled.
    for (double peso : c.carcacas)
        EXPECT_TRUE(std::any_of(l.leituras.begin(), l.leituras.end(),
                                [&](const LeituraQuadro& q) {
                                    return q.processado && q.estavel &&
                                           std::abs(q.peso - peso) < 1e-6;
                                }))
            << "carcass " << peso << " not read as settled";
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, DeteccaoSimulador,
    ::testing::Values(CasoDeteccao{"generico", {"--format", "generic"}},
                      CasoDeteccao{
                          "genericoOutroLeiaute",
                          {"--format", "generic", "--start", "1", "--length", "16", "--weight-pos",
                           "5", "--weight-len", "7", "--decimals", "2", "--stable-char", "S",
                           "--moving-char", "U", "--stable-pos", "3"}},
                      CasoDeteccao{"repeticao", {"--format", "repetition"}},
                      CasoDeteccao{"sequencia", {"--format", "sequence"}},
                      CasoDeteccao{"truTest", {"--format", "trutest"}}),
    [](const ::testing::TestParamInfo<CasoDeteccao>& i) { return std::string(i.param.nome); });

// Light weights could be kilograms or tenths: detection asks for a known weight, and with one
// it decides.
TEST(Deteccao, decimaisIndecisosPedemUmPesoConhecido) {
    const CapturaSimulador c = capturar({"--format", "generic"}, "32.0,35.5");
    ASSERT_EQ(c.carcacas.size(), 2);
    const QByteArray bytes = c.captura.bytes();
    const auto sem = detectarLayouts(bytes, {});
    ASSERT_FALSE(sem.empty());
    EXPECT_FALSE(sem.front().decimaisCertos);
    ASSERT_FALSE(sem.front().falta.isEmpty());
    EXPECT_TRUE(sem.front().falta.join(" ").contains("--known-weight"));

    OpcoesDeteccao o;
    o.pesoConhecido = 35.5;
    const auto com = detectarLayouts(bytes, o);
    ASSERT_FALSE(com.empty());
    EXPECT_TRUE(com.front().falta.isEmpty()) << com.front().falta.join("; ").toStdString();
    EXPECT_EQ(com.front().decimais, 1);
}

TEST(Deteccao, bytesSemQuadrosNaoDaoCandidato) {
    EXPECT_TRUE(detectarLayouts({}, {}).empty());
    EXPECT_TRUE(detectarLayouts("scale ready\r\nhello\r\n", {}).empty());
}

// ---- the corpus of published indicator formats

// The value a layout writes to a column, as text ("" for NULL).
QString valorColuna(const LayoutDetectado& l, const QString& coluna) {
    for (const auto& [c, v] : l.colunas())
        if (c == coluna) return v.isNull() ? QString() : v.toString();
    return QStringLiteral("(ausente)");
}

class CorpusIndicadores : public ::testing::TestWithParam<FormatoCorpus> {};

// Each format's whole stream, detected: the layout its file expects, and, read through the
// station's parser, exactly the carcasses it presented recorded once each; a format the station
// cannot read is said to be so, with nothing decided.
TEST_P(CorpusIndicadores, detectaOLeiauteELeOsPesosEnviados) {
    const FormatoCorpus& f = GetParam();
    SCOPED_TRACE(f.forma.toStdString());
    const QByteArray bytes = CapturaBalanca::ler(f.arquivo).bytes();
    const auto candidatos = detectarLayouts(bytes, {});
    ASSERT_FALSE(candidatos.empty());
    const LayoutDetectado& l = candidatos.front();
    SCOPED_TRACE(l.descricao().toStdString() + "\n" + l.falta.join("\n").toStdString());
    if (f.espera.contains("INEXPRIMIVEL")) {
        EXPECT_TRUE(l.falta.join(" ").contains("a estação não consegue ler este formato"));
        for (const LayoutDetectado& c : candidatos)
            EXPECT_FALSE(c.falta.isEmpty()) << c.descricao().toStdString();
        return;
    }
    EXPECT_TRUE(l.falta.isEmpty());
    for (auto it = f.espera.begin(); it != f.espera.end(); ++it)
        EXPECT_EQ(valorColuna(l, it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(pesosGravados(l.leituras), f.pesos);
}

// The station connects while the indicator already sends: the same from a capture that starts
// in the middle of a frame and holds only the first carcass.
TEST_P(CorpusIndicadores, umaCarcacaCapturadaDoMeioDeUmQuadroBasta) {
    const FormatoCorpus& f = GetParam();
    if (f.espera.contains("INEXPRIMIVEL")) GTEST_SKIP() << "nothing to read";
    if (!f.capturaInteira.isEmpty()) GTEST_SKIP() << f.capturaInteira.toStdString();
    const CapturaBalanca c = CapturaBalanca::ler(f.arquivo);
    QByteArray bytes;
    for (const LeituraCapturada& r : c.leituras)
        if (r.ms < 4000) bytes += r.bytes;
    const auto candidatos = detectarLayouts(bytes.mid(7), {});
    ASSERT_FALSE(candidatos.empty());
    const LayoutDetectado& l = candidatos.front();
    EXPECT_TRUE(l.falta.isEmpty()) << l.falta.join("; ").toStdString();
    TParametrizacaoPeriferico base;
    base.Parametrizado = true;
    LeitorQuadros leitor(l.aplicadoA(base), false);
    EXPECT_EQ(pesosGravados(leitor.receber(c.bytes())), f.pesos) << l.descricao().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formatos, CorpusIndicadores, ::testing::ValuesIn(lerCorpus()),
                         [](const ::testing::TestParamInfo<FormatoCorpus>& i) {
                             return i.param.nome.toStdString();
                         });

TEST(CorpusIndicadores, temDezFormatosLegiveisEAlgunsQueNao) {
    int legiveis = 0, nao = 0;
    for (const FormatoCorpus& f : lerCorpus())
        (f.espera.contains("INEXPRIMIVEL") ? nao : legiveis)++;
    EXPECT_GE(legiveis, 10);
    EXPECT_GE(nao, 1);
}

// A known weight is what the scale showed: the corpus format with a relay digit beside the
// weight decides with it; a check digit that varies beside the weight makes no reading show it,
// where a tolerance took 212.41 for 212.4.
TEST(Deteccao, pesoConhecidoSoComAsCasasQueABalancaMostra) {
    const auto corpus = lerCorpus();
    const auto f = std::find_if(corpus.begin(), corpus.end(),
                                [](const FormatoCorpus& c) { return c.nome == "reles_checksum"; });
    ASSERT_NE(f, corpus.end());
    OpcoesDeteccao o;
    o.pesoConhecido = f->pesos.first();
    auto l = detectarLayouts(CapturaBalanca::ler(f->arquivo).bytes(), o);
    ASSERT_FALSE(l.empty());
    EXPECT_TRUE(l.front().falta.isEmpty()) << l.front().falta.join("; ").toStdString();
    EXPECT_EQ(l.front().decimais, 1);
    EXPECT_EQ(l.front().tamanhoPeso, 5);

    QByteArray b;
    auto quadro = [&](int decimos, char estado, int n) {
        const QByteArray d = QByteArray::number(decimos).rightJustified(5, '0');
        int soma = 0;
        for (char c : d) soma += c - '0';
        for (int i = 0; i < n; ++i)
            b += "\x02" + QByteArray(1, estado) + d + char('0' + soma % 10) + "\r\n";
    };
    for (int decimos : {2124, 2515, 1980}) {
        quadro(0, 'S', 30);
        quadro(decimos / 2, 'M', 5);
        quadro(decimos - 33, 'M', 5);
        quadro(decimos, 'M', 2);
        quadro(decimos, 'S', 30);
    }
    o.pesoConhecido = 212.4;
    l = detectarLayouts(b, o);
    ASSERT_FALSE(l.empty());
    EXPECT_TRUE(l.front().falta.join(" ").contains("peso conhecido"))
        << l.front().descricao().toStdString();
}

// A decimal point in the frames that makes the settled weight no carcass weight is no answer.
TEST(Deteccao, pontoDecimalQueNaoDaPesoDeCarcacaFicaIndeciso) {
    QByteArray b;
    auto quadro = [&](const char* peso, bool estavel, int n) {
        for (int i = 0; i < n; ++i)
            b += QByteArray("\x02") + (estavel ? "S" : "D") + " " + peso + " kg\r\n";
    };
    for (int k = 0; k < 3; ++k) {
        quadro("  0.000", true, 30);
        quadro("  1.105", false, 5);
        quadro("  2.124", false, 3);
        quadro("  2.124", true, 30);
    }
    const auto l = detectarLayouts(b, {});
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front().decimais, 3);
    EXPECT_TRUE(l.front().falta.join(" ").contains("não é peso de carcaça"))
        << l.front().descricao().toStdString() << l.front().falta.join("; ").toStdString();
}

// ---- stability as one bit of a status byte

// "<STX><status><weight 6> kg<CR><LF>" while carcasses above and below 240 kg cross the scale;
// the status byte from the weight, whether it moves, and the frame's place in a settled stretch
// (-1 outside one).
using StatusQuadro = std::function<int(double peso, bool movendo, int k)>;
const QList<double> kPesosBit = {262.3, 214.8, 251.6};

QByteArray fluxoStatus(const StatusQuadro& status) {
    QByteArray b;
    auto quadros = [&](double peso, bool movendo, int n, bool assentado = false) {
        for (int i = 0; i < n; ++i)
            b += "\x02" + QByteArray(1, char(status(peso, movendo, assentado ? i : -1))) +
                 QByteArray::number(peso, 'f', 1).rightJustified(6, ' ') + " kg\r\n";
    };
    for (double p : kPesosBit) {
        quadros(0, false, 30);
        for (double f : {0.5, 0.8, 0.95}) quadros(std::round(p * f * 10) / 10, true, 5);
        quadros(p, true, 3);  // the flag clears a moment after the weight settles
        quadros(p, false, 30, true);
        quadros(p, true, 2);
        for (double f : {0.6, 0.2}) quadros(std::round(p * f * 10) / 10, true, 5);
        quadros(0, true, 3);
        quadros(0, false, 22);
    }
    return b;
}

struct CasoBit {
    const char* nome;
    StatusQuadro status;
    int posicaoByte, mascara;  // expected: 0 = no bit
    bool movimento;
    QString caracter;  // expected whole stability character, or empty
};

void PrintTo(const CasoBit& c, std::ostream* os) { *os << c.nome; }

class DeteccaoBit : public ::testing::TestWithParam<CasoBit> {};

TEST_P(DeteccaoBit, achaOBitQueAcompanhaOMovimentoSoOndeOCaracterNaoBasta) {
    const CasoBit& c = GetParam();
    const auto candidatos = detectarLayouts(fluxoStatus(c.status), {});
    ASSERT_FALSE(candidatos.empty());
    const LayoutDetectado& l = candidatos.front();
    SCOPED_TRACE(l.descricao().toStdString() + "\n" + l.falta.join("\n").toStdString());
    EXPECT_EQ(l.posicaoByteEstab, c.posicaoByte);
    EXPECT_EQ(l.mascaraBitEstab, c.mascara);
    EXPECT_EQ(l.bitMovimento, c.movimento);
    EXPECT_EQ(l.caracterEstab, c.caracter);
    if (c.posicaoByte == 0 && c.caracter.isEmpty()) {
        // Nothing marks the settled frames: said so, never a moving weight taken as settled.
        EXPECT_TRUE(l.falta.join(" ").contains("a estação não consegue ler este formato"));
        return;
    }
    EXPECT_TRUE(l.falta.isEmpty());
    EXPECT_EQ(l.estabilizacao, 1);
    EXPECT_EQ(pesosGravados(l.leituras), kPesosBit);
}

// Status 0x30 with bit 0 a set-point output from 240 kg, bit 1 centre of zero, bit 3 motion.
int statusPadrao(double peso, bool movendo, int) {
    return 0x30 | (peso >= 240 ? 0x01 : 0) | (peso == 0 ? 0x02 : 0) | (movendo ? 0x08 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DeteccaoBit,
    ::testing::Values(
        CasoBit{"bitDeMovimentoAoLadoDoPontoDeAjuste", statusPadrao, 1, 0x08, true, {}},
        // 0x40 set while settled, 0x10 a net mode switched on for the second carcass.
        CasoBit{"bitDeEstavelAoLadoDoModoLiquido",
                [](double peso, bool movendo, int) {
                    return 0x20 | (movendo ? 0 : 0x40) | (peso > 200 && peso < 240 ? 0x10 : 0);
                },
                1,
                0x40,
                false,
                {}},
        // The motion bit also blinks twice inside each settled stretch: it does not say settled.
        CasoBit{"bitQuePiscaNoRepousoEhRecusado",
                [](double peso, bool movendo, int k) {
                    return statusPadrao(peso, movendo || k == 10 || k == 20, k);
                },
                0,
                0,
                false,
                {}},
        // '0' settled and '8' moving: the byte's value says it, the character rule stays.
        CasoBit{"byteQueJaSeparaPeloValor",
                [](double peso, bool movendo, int) {
                    return 0x30 | (peso == 0 ? 0x02 : 0) | (movendo ? 0x08 : 0);
                },
                0, 0, false, "0"}),
    [](const ::testing::TestParamInfo<CasoBit>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace pesagem::teste
