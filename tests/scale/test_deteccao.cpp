// Frame-layout detection on captures the test makes from the scale simulator, with the noise a
// real capture has: a partial first frame, a garbled frame and a frame that lost a byte.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include "apoio_balanca.h"
#include "captura_balanca.h"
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
        if (!campo("stability").isEmpty()) EXPECT_EQ(l.estabilizacao, 0);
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

}  // namespace
}  // namespace pesagem::teste
