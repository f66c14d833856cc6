// The capture file of the commissioning tools and its replay by the scale simulator.
#include <gtest/gtest.h>

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "apoio_balanca.h"
#include "captura_balanca.h"
#include "erros.h"

namespace pesagem::teste {
namespace {

// The capture file keeps every byte value, the backslash included, and refuses what it is not.
TEST(CapturaBalanca, arquivoGuardaTodoByteERecusaOQueNaoE) {
    CapturaBalanca c;
    c.origem = "127.0.0.1:4001";
    QByteArray todos;
    for (int i = 0; i < 256; ++i) todos += char(i);
    // The second read is four plain characters, backslash, x, 0, 2, and must not come back as the
    // single byte 2. The third literal is split after \x02 because a hex escape would otherwise
    // take the following E001234 as more digits.
    c.leituras = {{0, todos},
                  {15, "\\x02"},
                  {15, QByteArray("\x02"
                                  "E001234 kg\r\n")}};
    const CapturaBalanca lida = CapturaBalanca::deTexto(c.texto());
    EXPECT_EQ(lida.origem, c.origem);
    // Stops here on a wrong count, since the loop below indexes three reads.
    ASSERT_EQ(lida.leituras.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lida.leituras[i].ms, c.leituras[i].ms);
        EXPECT_EQ(lida.leituras[i].bytes, c.leituras[i].bytes);
    }
    EXPECT_EQ(bytesVisiveis(QByteArray("\x02"
                                       "E1\r\n\xff")),
              "<STX>E1<CR><LF><xFF>");
    const struct {
        const char* texto;
        const char* diz;
    } ruins[] = {{"0\t\x02\n", "primeira linha"},
                 {"# pesagem-abate captura 1\n10\tok\n5\tvolta\n", "linha 3"},
                 {"# pesagem-abate captura 1\n10\t\\xZZ\n", "linha 2"},
                 {"# pesagem-abate captura 1\nsem tempo\n", "linha 2"}};
    for (const auto& r : ruins) {
        try {
            CapturaBalanca::deTexto(r.texto);
            ADD_FAILURE() << "accepted: " << r.texto;
        } catch (const Erro& e) {
            EXPECT_TRUE(e.mensagem().contains(r.diz)) << e.mensagem().toStdString();
        }
    }
}

// The simulator plays a capture back read by read: a client receives the same bytes in order.
TEST(CapturaBalanca, simuladorReproduzACaptura) {
    CapturaBalanca c;
    // Times run from 0 to 580 ms; i = 1 gives STX, "M001001 kg", CR, LF at 20 ms.
    for (int i = 0; i < 30; ++i)
        c.leituras << LeituraCapturada{
            i * 20, QByteArray("\x02") + (i % 2 ? "M" : "E") +
                        QByteArray::number(1000 + i).rightJustified(6, '0') + " kg\r\n"};
    QTemporaryDir pasta;
    QFile f(pasta.filePath("cap.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.texto());
    // Closing flushes the data before the simulator gets the file by name.
    f.close();
    Simulador s({"--tcp", "0", "--wait-client", "--replay", f.fileName()});
    // Port 0 lets the system choose, so the real port comes from the simulator's output; toInt
    // gives 0 if that text is no number.
    const int porta = s.esperarLinha("tcp").toInt();
    ASSERT_GT(porta, 0);
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", quint16(porta));
    ASSERT_TRUE(socket.waitForConnected(5000));
    QByteArray recebido;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { recebido += socket.readAll(); });
    EXPECT_TRUE(esperarAte([&] { return s.linhas().contains("done"); }, 15000));
    // "done" does not arrive through the socket, so the last bytes may still be on their way.
    rodarEventos(100);
    EXPECT_EQ(recebido, c.bytes());
    EXPECT_TRUE(s.linhas().contains("replay 30 reads"));
}

}  // namespace
}  // namespace pesagem::teste
