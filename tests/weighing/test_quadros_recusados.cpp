// Frames that are not whole, sent on the station's real links (loopback TCP and a
// pseudo-terminal) to the weighing screen: none of them shows a settled weight, confirms or
// records anything, and the first whole settled frame after them is recorded with its weight.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>

#include "tela_teste.h"

using namespace pesagem;
using teste::TesteTela;

namespace recusados {

const QByteArray kSTX("\x02");

// The demo layout: STX, 'E' stable at 1, six digits at 2 with one decimal, twelve characters
// ending with a line feed. Each of these would have read as a settled 240.0 kg.
struct MalFormado {
    const char* nome;
    QByteArray bytes;
};
const QList<MalFormado> kMalFormados = {
    {"fim trocado", kSTX + "E002400 kg\n\r"},
    {"um byte a mais", kSTX + "E0024000 kg\r\n"},
    // The next frame's start falls inside this one: that frame is lost with it.
    {"um byte a menos", kSTX + "E02400 kg\r\n" + kSTX + "E002400 kg\r\n"},
    {"campo ilegivel", kSTX + "E0024x0 kg\r\n"},
    {"ponto fora do lugar", kSTX + "E02.400 kg\r\n"},
    {"sinal no meio", kSTX + "E00-240 kg\r\n"},
    {"quebras no lugar do peso", kSTX + "E2400\r\r\n\r\n\r\n"},
};

QByteArray quadroLink(double kg, bool estavel) {
    return kSTX + teste::quadro(kg, estavel).toLatin1();
}

class QuadrosRecusados : public TesteTela {
protected:
    // Weighs on a link that is open and sends with enviar: the malformed frames, each three
    // times and followed by a moving marker frame, then one whole settled frame.
    void pesarMalFormados(const std::function<void(const QByteArray&)>& enviar) {
        auto& t = *tela;
        QSignalSpy gravados(&t, &ControladorPesagemAbate::ladoGravado);
        QStringList verdes;  // any settled weight shown while malformed frames came
        QObject::connect(&t, &ControladorPesagemAbate::estadoMudou, [&] {
            if (t.corPeso() == ControladorPesagemAbate::CorPeso::Verde) verdes << t.pesoMostrado();
        });
        const TBalanca& parser = t.balanca().parser();
        // Frames are read in order: once the marker's weight is read, everything before it was.
        auto ate = [&](double kg) {
            return esperar([&] { return parser.processada() && parser.Peso() == kg; });
        };
        enviar(quadroLink(0, true));  // an empty scale arms the weighing
        ASSERT_TRUE(ate(0));
        verdes.clear();
        for (int i = 0; i < kMalFormados.size(); ++i) {
            const MalFormado& m = kMalFormados[i];
            for (int vez = 0; vez < 3; ++vez) enviar(m.bytes);
            const double marcador = 100.0 + i;
            enviar(quadroLink(marcador, false));
            ASSERT_TRUE(ate(marcador)) << m.nome;
            EXPECT_TRUE(verdes.isEmpty()) << m.nome << ": " << verdes.join(", ").toStdString();
            EXPECT_EQ(gravados.size(), 0) << m.nome;
        }
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca").toInt(), 0);

        enviar(quadroLink(241.0, true));
        ASSERT_TRUE(esperar([&] { return gravados.size() == 1; }))
            << (ui.caixas.isEmpty() ? "" : ui.caixas.last().texto.toStdString());
        db::TQuery c(conexao(), {},
                     "SELECT c.peso1, r.id_especie FROM carcaca_pesagem c JOIN registro_abate r"
                     " ON r.id_carcaca_pesagem = c.id_carcaca_pesagem");
        c.Open();
        ASSERT_EQ(c.RecordCount(), 1);
        EXPECT_NEAR(c.asFloat("peso1"), esperado(241.0, int(c.asInteger("id_especie"))), 1e-9);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM carcaca_pesagem_log_balanca").toInt(), 1);
        t.btnIniciarPesagemClick();
    }
    static bool esperar(const std::function<bool()>& condicao) {
        for (QDeadlineTimer prazo(10000); !prazo.hasExpired(); QThread::msleep(2)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (condicao()) return true;
        }
        return false;
    }
};
PESAGEM_AMBOS_BANCOS(QuadrosRecusados);

TEST_P(QuadrosRecusados, balancaTcp) {
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket*> clientes;
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = servidor.nextPendingConnection()) clientes << s;
    });
    executar("UPDATE parametro_balanca_item SET ip_porta = :p",
             {{"p", int(servidor.serverPort())}});
    ui.esperasReais = true;
    auto& t = abrir();
    t.btnIniciarPesagemClick();
    // The station connects, checks and connects again: the second connection stays.
    ASSERT_TRUE(esperar([&] { return clientes.size() == 2 && t.balanca().socket().conectado(); }));
    QTcpSocket* balanca = clientes.last();
    pesarMalFormados([&](const QByteArray& b) {
        balanca->write(b);
        balanca->flush();
    });
}

TEST_P(QuadrosRecusados, balancaSerialNumPseudoTerminal) {
    termios modo{};
    cfmakeraw(&modo);
    int mestre = -1, escravo = -1;
    char nome[256] = {};
    ASSERT_EQ(::openpty(&mestre, &escravo, nome, &modo, nullptr), 0);
    const auto fechar = qScopeGuard([&] {
        ::close(mestre);
        ::close(escravo);
    });
    const QString dispositivo = QString::fromLocal8Bit(nome);
    executar("UPDATE parametro_balanca_item SET comunicacao = 'S', porta = :d",
             {{"d", dispositivo}});
    executar("UPDATE parametro_balanca SET porta = :d", {{"d", dispositivo}});
    ui.esperasReais = true;
    auto& t = abrir();
    t.btnIniciarPesagemClick();
    ASSERT_TRUE(esperar([&] { return t.balanca().portaSerial().aberto(); }));
    pesarMalFormados([&](const QByteArray& b) {
        ASSERT_EQ(::write(mestre, b.constData(), size_t(b.size())), b.size());
    });
}

}  // namespace recusados
