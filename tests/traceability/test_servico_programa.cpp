// The stand-in service as a program: what it prints, the password it never shows, its faults
// from the command line.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "banco_teste.h"
#include "conexao.h"
#include "consulta.h"
#include "demo.h"
#include "transporte_http.h"

namespace pesagem::teste {
namespace {

// Runs the service as a child process and reads its standard output line by line. iniciar()
// consumes the first line, the one with the address, so proximaLinha() afterwards returns the
// request lines in order. The process is a member so that TearDown() ends it even when an ASSERT
// leaves the test early.
class ServicoPrograma : public ::testing::Test {
protected:
    void TearDown() override {
        if (p.state() != QProcess::NotRunning) {
            // Asks the process to exit and waits for it up to ten seconds; otherwise the QProcess
            // destructor would kill a child that is still running.
            p.terminate();
            p.waitForFinished(10000);
        }
    }
    // Starts the program and returns the base URL it prints first.
    QString iniciar(const QStringList& extra) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SERVICO_RASTREABILIDADE_SENHA", "segredo da planta");
        p.setProcessEnvironment(env);
        // Port 0 lets the system pick a free port, so the real number is known only from the line
        // the program prints.
        p.start(PESAGEM_BIN_DIR "/pesagem-abate-servico-rastreabilidade",
                QStringList{"--port", "0", "--cnpj", "123", "--user", "u@x"} + extra);
        // Silence for ten seconds gives an empty string, and so does a first line that does not
        // match, since captured(1) is then empty. The caller has to check for that before using
        // the URL.
        if (!p.waitForReadyRead(10000)) return {};
        const QString linha = QString::fromUtf8(p.readLine()).trimmed();
        const auto m =
            QRegularExpression("escutando em (http://127\\.0\\.0\\.1:\\d+)$").match(linha);
        return m.captured(1);
    }
    QString proximaLinha() {
        // Output can arrive in pieces, so one readyRead does not mean a full line. The loop ends
        // when a line is complete or when the wait fails, by timeout or because the process ended;
        // readLine() then returns whatever was buffered, possibly nothing.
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
    // The comparison above covers only the start of the line; this one also covers the reply
    // printed after it.
    EXPECT_FALSE(linha.contains("segredo"));

    // The first resource request meets the fault.
    t.limparCabecalhos();
    t.adicionarCabecalho("x-access-token", "qualquer");
    try {
        // The address has no host: it is resolved against the authentication request made before
        // with the same object. The single fault was not spent on that authentication, so it is
        // met here.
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
    // The child inherits the environment of whoever runs the tests, where the variable may be set;
    // without this removal the program could start normally.
    env.remove("SERVICO_RASTREABILIDADE_SENHA");
    p.setProcessEnvironment(env);
    p.start(PESAGEM_BIN_DIR "/pesagem-abate-servico-rastreabilidade",
            {"--cnpj", "1", "--user", "u", "--port", "0"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(p.readAllStandardError().contains("senha da API"));
}

// --plant: the stand-in serves the demo plant with the password init-db registered in it, which
// nobody copies by hand; without the registry it says what makes it.
class ServicoDaPlanta : public ::testing::TestWithParam<TipoBanco> {
protected:
    void TearDown() override {
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            p.waitForFinished(10000);
        }
    }
    // Gives neither CNPJ, user nor password, and removes the password variable, so the credentials
    // can come only from the database. It returns without waiting, because one test expects a
    // printed address and the other an exit.
    void iniciar(const BancoTeste& banco) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("SERVICO_RASTREABILIDADE_SENHA");
        p.setProcessEnvironment(env);
        p.start(PESAGEM_BIN_DIR "/pesagem-abate-servico-rastreabilidade",
                {"--plant", "--database", banco.url(), "--port", "0"});
    }
    QProcess p;
};

TEST_P(ServicoDaPlanta, AceitaASenhaDaPlantaERecusaOutra) {
    BancoTeste banco(GetParam());
    db::TDatabase conexao("planta-servico");
    banco.apontar(conexao);
    db::OpcoesDemo demo;
    demo.animais = 3;
    demo.estacao = "ESTACAO1";
    db::criarDemo(conexao, demo);
    db::RastreabilidadeDemo r;
    // The clock makes the password differ between runs, so the service can accept it only by
    // reading what was registered.
    r.senha = "sorteada-" + QString::number(QDateTime::currentMSecsSinceEpoch());
    db::registrarRastreabilidadeDemo(conexao, r);
    db::TQuery empresa(conexao, {}, "SELECT CGC FROM EMPRESA WHERE CODIGO_EMPRESA = 1");
    empresa.Open();
    // The body carries the CNPJ without punctuation, while the column may hold it with dots, slash
    // and hyphen.
    const QString cnpj = empresa.asString("CGC").remove('/').remove('-').remove('.');
    ASSERT_FALSE(cnpj.isEmpty());

    // The plant and its registry must be in the database before this point, as the program needs
    // them to start.
    iniciar(banco);
    ASSERT_TRUE(p.waitForReadyRead(20000)) << p.readAllStandardError().toStdString();
    const auto m = QRegularExpression("escutando em (http://127\\.0\\.0\\.1:\\d+)$")
                       .match(QString::fromUtf8(p.readLine()).trimmed());
    ASSERT_TRUE(m.hasMatch());
    TransporteHttp t;
    t.adicionarCabecalho("Content-Type", "application/json");
    // The three values go in one arg() call, which replaces them together; chained calls would
    // also replace a %2 occurring inside an earlier value.
    auto corpo = [&](const QString& senha) {
        return QString(R"({"cnpj":"%1","email":"%2","password":"%3"})")
            .arg(cnpj, r.usuario, senha)
            .toUtf8();
    };
    EXPECT_TRUE(t.enviar("POST", m.captured(1) + "/Ecotrace/Autenticacao", corpo(r.senha))
                    .startsWith("{\"token\":\""));
    QByteArray recusada;
    try {
        // The refusal may come as an error status, which leaves recusada empty, or as a reply
        // without a token; both pass. A connection failure is not caught and fails the test.
        recusada = t.enviar("POST", m.captured(1) + "/Ecotrace/Autenticacao", corpo("outra"));
    } catch (const ErroStatusHttp&) {
    }
    EXPECT_FALSE(recusada.contains("token")) << recusada.toStdString();
}

// The database has no demo plant registered, so the program must exit with code 2, naming both the
// API it looked for and the command that creates it.
TEST_P(ServicoDaPlanta, SemOCadastroNaoInicia) {
    BancoTeste banco(GetParam());
    iniciar(banco);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 2);
    const QString erro = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(erro.contains("ECOTRACE") && erro.contains("init-db --demo")) << erro.toStdString();
}

PESAGEM_AMBOS_BANCOS(ServicoDaPlanta);

}  // namespace
}  // namespace pesagem::teste
