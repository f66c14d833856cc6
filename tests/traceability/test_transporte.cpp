// The client's HTTP against raw loopback servers: the bytes of a request, addresses relative to
// the previous one, and each kind of failure.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "servidor_bruto.h"
#include "transporte_http.h"

namespace pesagem::teste {
namespace {

// Compares the whole request, so a header the HTTP library adds by itself, such as User-Agent or
// Accept, would fail it. The requested headers must keep their order and spelling, between Host
// and Content-Length.
TEST(TransporteHttp, BytesDaRequisicaoSoComOsCabecalhosPedidos) {
    ServidorBruto s;
    TransporteHttp t;
    t.adicionarCabecalho("Cache-Control", "no-cache");
    t.adicionarCabecalho("Content-type", "application/json");
    // A header with an empty value must still be sent, as the bare "x-access-token:"; libraries
    // may drop such a header unless told otherwise.
    t.adicionarCabecalho("x-access-token", "");
    EXPECT_EQ(
        t.enviar("POST", QString::fromStdString(s.url()) + "/Ecotrace/AtualizaPeso", "{\"a\":1}"),
        "{}");
    const auto r = s.requisicoes();
    // An ASSERT, because the next check indexes r[0] and must not run on an empty list.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0],
              "POST /Ecotrace/AtualizaPeso HTTP/1.1\r\n"
              "Host: 127.0.0.1:" +
                  std::to_string(s.porta()) +
                  "\r\n"
                  "Cache-Control: no-cache\r\n"
                  "Content-type: application/json\r\n"
                  "x-access-token:\r\n"
                  "Content-Length: 7\r\n"
                  "\r\n"
                  "{\"a\":1}");
}

// The calls depend on their order: each address is resolved against the one before it, which the
// same TransporteHttp keeps.
TEST(TransporteHttp, EnderecoRelativoAoDaRequisicaoAnterior) {
    ServidorBruto s;
    TransporteHttp t;
    t.enviar("POST", QString::fromStdString(s.url()) + "/Ecotrace/Autenticacao", "{}");
    t.enviar("POST", "/Ecotrace/CancelaPeso", "{}");
    // Without a leading slash the name replaces only the last segment of the previous path: after
    // /Ecotrace/CancelaPeso it becomes /Ecotrace/AtualizaPeso.
    t.enviar("POST", "AtualizaPeso", "{}");
    t.enviar("GET", "/Ecotrace/SolicitaCodigoBarras?in_nr_lado=1", {});
    const auto r = s.requisicoes();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].substr(0, r[1].find("\r\n")), "POST /Ecotrace/CancelaPeso HTTP/1.1");
    EXPECT_EQ(r[2].substr(0, r[2].find("\r\n")), "POST /Ecotrace/AtualizaPeso HTTP/1.1");
    EXPECT_EQ(r[3].substr(0, r[3].find("\r\n")),
              "GET /Ecotrace/SolicitaCodigoBarras?in_nr_lado=1 HTTP/1.1");
    // A GET with an empty body must not announce a length, not even zero.
    EXPECT_EQ(r[3].find("Content-Length"), std::string::npos);

    // A new object has no previous address, so a path alone cannot be resolved and raises as a
    // connection error.
    TransporteHttp novo;
    EXPECT_THROW(novo.enviar("POST", "/sem/base", "{}"), ErroConexaoHttp);
}

TEST(TransporteHttp, StatusDeErroGuardaOCorpo) {
    // The length counts UTF-8 bytes: the body has 15 characters, but "ã" takes two bytes, which
    // makes 16.
    ServidorBruto s("HTTP/1.1 401 Unauthorized\r\nContent-Length: 16\r\n\r\n{\"error\":\"não\"}");
    TransporteHttp t;
    try {
        t.enviar("POST", QString::fromStdString(s.url()) + "/x", "{}");
        FAIL();
    } catch (const ErroStatusHttp& e) {
        EXPECT_EQ(e.status(), 401);
        EXPECT_EQ(e.corpo(), "{\"error\":\"não\"}");
    }
}

// Only 200 is an answer: any other status raises with the status, a redirect with where it
// points (never followed).
TEST(TransporteHttp, QualquerStatusAlemDe200Levanta) {
    const struct {
        const char* resposta;
        long status;
        const char* destino;
    } casos[] = {
        {"HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\n{}", 201, ""},
        {"HTTP/1.1 202 Accepted\r\nContent-Length: 0\r\n\r\n", 202, ""},
        {"HTTP/1.1 204 No Content\r\n\r\n", 204, ""},
        {"HTTP/1.1 302 Found\r\nLocation: https://outro.exemplo/Ecotrace/x\r\n"
         "Content-Length: 0\r\n\r\n",
         302, "https://outro.exemplo/Ecotrace/x"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        // The reply is fixed when the server is built, so each case needs a server of its own.
        ServidorBruto s(c.resposta);
        TransporteHttp t;
        try {
            t.enviar("POST", QString::fromStdString(s.url()) + "/x", "{}");
            // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "devia levantar";
        } catch (const ErroStatusHttp& e) {
            EXPECT_EQ(e.status(), c.status);
            EXPECT_EQ(e.redirecionamento(), c.status == 302);
            EXPECT_EQ(e.destino(), c.destino);
        }
        EXPECT_EQ(s.requisicoes().size(), 1u);  // the redirect was not followed
    }
}

// A reply is read up to 1 MiB, whether its length is announced or not; past that the request
// fails with its own message, and exactly 1 MiB is still read.
TEST(TransporteHttp, RespostaLimitadaA1MiB) {
    const std::string mega(size_t(TransporteHttp::kMaximoResposta), 'x');
    auto comTamanho = [](const std::string& corpo) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corpo.size()) + "\r\n\r\n" +
               corpo;
    };
    // With no length announced, the body ends when the connection closes, so the excess can be
    // noticed only while the bytes arrive.
    auto semTamanho = [](const std::string& corpo) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + corpo;
    };
    {
        ServidorBruto s(comTamanho(mega));
        TransporteHttp t;
        EXPECT_EQ(t.enviar("GET", QString::fromStdString(s.url()) + "/x", {}).size(),
                  TransporteHttp::kMaximoResposta);
    }
    // The first reply exceeds the limit by a single byte and announces it; the second sends twice
    // the limit unannounced.
    for (const std::string& resposta : {comTamanho(mega + "y"), semTamanho(mega + mega)}) {
        ServidorBruto s(resposta);
        TransporteHttp t;
        try {
            t.enviar("GET", QString::fromStdString(s.url()) + "/x", {});
            ADD_FAILURE() << "devia levantar";
        } catch (const ErroConexaoHttp& e) {
            EXPECT_TRUE(e.mensagem().startsWith("Resposta do serviço maior que 1 MiB"))
                << e.mensagem().toStdString();
        }
    }
}

TEST(TransporteHttp, CadaFalhaSemResposta) {
    // Listening and then closing yields a port number that was free a moment ago and has no
    // listener now, so the connection is refused. The 111 expected below is the Linux error number
    // for that.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const QString recusado = QString("http://127.0.0.1:%1/x").arg(fechado.serverPort());
    fechado.close();
    // This server takes the request and never answers, while the next one closes the connection
    // without a reply; the client must tell the two apart by message.
    ServidorBruto mudo({}, ServidorBruto::Modo::Calar);
    ServidorBruto fecha({}, ServidorBruto::Modo::Fechar);
    // Each call uses a new TransporteHttp, so no connection or previous address carries over from
    // one failure to the next.
    auto mensagem = [](const QString& url) {
        TransporteHttp t;
        try {
            t.enviar("POST", url, "{}");
        } catch (const ErroConexaoHttp& e) {
            return e.mensagem();
        }
        return QStringLiteral("(sem erro)");
    };
    EXPECT_TRUE(mensagem(recusado).startsWith("Socket Error # 111 "))
        << mensagem(recusado).toStdString();
    EXPECT_EQ(mensagem(QString::fromStdString(mudo.url()) + "/x"), "Read timed out.");
    EXPECT_EQ(mensagem(QString::fromStdString(fecha.url()) + "/x"),
              "Connection Closed Gracefully.");
    // A count of one also shows that the client did not send the request again after the timeout.
    EXPECT_EQ(mudo.requisicoes().size(), 1u);  // it got the request and kept silent
}

}  // namespace
}  // namespace pesagem::teste
