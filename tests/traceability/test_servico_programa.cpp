// The stand-in service as a program: what it prints, the password it never shows, its faults
// from the command line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "transporte_http.h"

namespace pesagem::teste {
namespace {

class ServicoPrograma : public ::testing::Test {
protected:
    void TearDown() override {
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            p.waitForFinished(10000);
        }
    }
    // Starts the program and returns the base URL it prints first.
    QString iniciar(const QStringList& extra) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SERVICO_RASTREABILIDADE_SENHA", "segredo da planta");
        p.setProcessEnvironment(env);
        p.start(PESAGEM_BIN_DIR "/pesagem-abate-servico-rastreabilidade",
                QStringList{"--port", "0", "--cnpj", "123", "--user", "u@x"} + extra);
        if (!p.waitForReadyRead(10000)) return {};
        const QString linha = QString::fromUtf8(p.readLine()).trimmed();
        const auto m =
            QRegularExpression("escutando em (http://127\\.0\\.0\\.1:\\d+)$").match(linha);
        return m.captured(1);
    }
    QString proximaLinha() {
        while (!p.canReadLine() && p.waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(p.readLine()).trimmed();
    }
    QProcess p;
};

TEST_F(ServicoPrograma, UmaLinhaPorRequisicaoSemASenha) {
    const QString url =
        iniciar({"--fault", "status", "--fault-count", "1", "--fault-status", "503"});
    ASSERT_FALSE(url.isEmpty());
    TransporteHttp t;
    t.adicionarCabecalho("Content-Type", "application/json");
    const QByteArray resposta =
        t.enviar("POST", url + "/Ecotrace/Autenticacao",
                 R"({"cnpj":"123","email":"u@x","password":"segredo\u0020da\u0020planta"})");
    EXPECT_TRUE(resposta.startsWith("{\"token\":\"")) << resposta.toStdString();
    const QString linha = proximaLinha();
    EXPECT_TRUE(linha.startsWith(
        R"(POST /Ecotrace/Autenticacao Content-Type=application/json {"cnpj":"123","email":"u@x","password":"***"} -> 200 {"token":)"))
        << linha.toStdString();
    EXPECT_FALSE(linha.contains("segredo"));

    // The first resource request meets the fault.
    t.limparCabecalhos();
    t.adicionarCabecalho("x-access-token", "qualquer");
    try {
        t.enviar("POST", "/Ecotrace/AtualizaPeso", "{}");
        FAIL() << "devia falhar";
    } catch (const ErroStatusHttp& e) {
        EXPECT_EQ(e.status(), 503);
    }
    EXPECT_EQ(
        proximaLinha(),
        R"(POST /Ecotrace/AtualizaPeso x-access-token=qualquer {} -> 503 {"error":"Falha simulada do serviço"})");
}

TEST_F(ServicoPrograma, SemSenhaNaoInicia) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("SERVICO_RASTREABILIDADE_SENHA");
    p.setProcessEnvironment(env);
    p.start(PESAGEM_BIN_DIR "/pesagem-abate-servico-rastreabilidade",
            {"--cnpj", "1", "--user", "u", "--port", "0"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("senha da API"));
}

}  // namespace
}  // namespace pesagem::teste
