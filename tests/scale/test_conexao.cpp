// The scale link on a real pseudo-terminal and a real loopback TCP connection.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "apoio_estacao.h"
#include "erros.h"
#include "guarda.h"
#include "log_balanca.h"
#include "parametros_periferico.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

const QString kSTX(QChar(2));
QString quadro(int dezenasDeGrama) {
    return "E" + QString::number(dezenasDeGrama).rightJustified(6, '0') + " kg\r\n";
}

class LinkSerialBalanca : public TesteEstacao {
protected:
    void SetUp() override {
        TesteEstacao::SetUp();
        criarEstacao("SERIAL", {{"porta", pty.escravo()}}, {{"comunicacao", "S"}});
        conectar("SERIAL");
        ligarContador();
    }
    void encurtarAtrasos() { conexaoBalanca->definirAtrasos(50, 200); }
    void ligarContador() {
        QObject::connect(&conexaoBalanca->portaSerial().porta(), &QSerialPort::readyRead,
                         [this] { ++leituras; });
    }
    // Sends one frame and waits until the link has read and cut it.
    void enviar(const QString& frame) {
        const int antes = leituras;
        pty.escrever((kSTX + frame).toLatin1());
        ASSERT_TRUE(esperarAte([&] {
            return leituras > antes && conexaoBalanca->portaSerial().bytesDisponiveis() == 0 &&
                   conexaoBalanca->parser().buffer().isEmpty();
        }));
    }
    ParPty pty;
    int leituras = 0;
};

}  // namespace

// While nothing is recorded the lists keep only the newest frames, as many as one scale-log row
// takes: the row written after a long idle spell is the one the whole history would give.
TEST(RegistrarStringBalanca, listasGuardamSoOQueOLogUsa) {
    for (const int recebidos : {10, 500}) {
        ReceptorTeste r;
        QStringList todos, naoVazios;
        for (int i = 0; i < recebidos; ++i) {
            const QString f = i % 7 == 3 ? QString() : quadro(1000 + i);
            registrarStringBalanca(r, f);
            todos << f;
            if (!f.isEmpty()) naoVazios << f;
        }
        SCOPED_TRACE(recebidos);
        EXPECT_EQ(r.stringbalanca,
                  todos.mid(std::max<qsizetype>(0, todos.size() - kQuadrosLogBalanca)));
        EXPECT_EQ(r.stringbalancaLog,
                  naoVazios.mid(std::max<qsizetype>(0, naoVazios.size() - kQuadrosLogBalanca)));
        EXPECT_EQ(textoLogBalanca(r.stringbalancaLog), textoLogBalanca(naoVazios));
    }
}

TEST_P(LinkSerialBalanca, descartaCincoQuadrosDepoisDeCadaPesagem) {
    conexaoBalanca->abrirConexaoBalanca();
    ASSERT_TRUE(conexaoBalanca->portaSerial().aberto());
    receptor.pausa_leitura = false;
    enviar(quadro(1000));  // the counter starts at 5: the first frame goes through
    receptor.vIgnorarInteracoesBufferBalanca = 0;  // as after a recorded weighing
    enviar(QString(12, ' '));                      // blanks only: dropped without counting
    EXPECT_EQ(receptor.vIgnorarInteracoesBufferBalanca, 0);
    for (int i = 1; i <= 7; ++i) enviar(quadro(2000 + i));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(1000), quadro(2006), quadro(2007)}));
    EXPECT_EQ(receptor.stringbalancaLog, receptor.stringbalanca);
    EXPECT_EQ(receptor.vIgnorarInteracoesBufferBalanca, 5);
    ASSERT_EQ(receptor.leituras.size(), 3);
    EXPECT_DOUBLE_EQ(receptor.leituras.last().peso, 200.7);
    EXPECT_TRUE(receptor.leituras.last().estavel);
    EXPECT_TRUE(ui.caixas.isEmpty());
}

TEST_P(LinkSerialBalanca, pausadoLeEPerdeOsQuadros) {
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = true;
    for (int i = 1; i <= 3; ++i) enviar(quadro(3000 + i));
    EXPECT_TRUE(receptor.stringbalanca.isEmpty());
    receptor.pausa_leitura = false;
    enviar(quadro(4000));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(4000)}));
}

// A burst in one write: every frame goes on in order, and after a recording the five dropped are
// the five oldest frames of the burst, whatever the reads it arrived in.
TEST_P(LinkSerialBalanca, rajadaEntregaCadaQuadroEmOrdem) {
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    for (const int contador : {5, 0}) {
        receptor.stringbalanca.clear();
        receptor.vIgnorarInteracoesBufferBalanca = contador;
        QByteArray rajada;
        for (int i = 0; i < 30; ++i) rajada += (kSTX + quadro(5000 + i)).toLatin1();
        pty.escrever(rajada);
        const int esperados = contador == 5 ? 30 : 25;
        ASSERT_TRUE(esperarAte([&] { return receptor.stringbalanca.size() == esperados; }))
            << contador << ": " << receptor.stringbalanca.size();
        rodarEventos(50);
        QStringList esperado;
        for (int i = 30 - esperados; i < 30; ++i) esperado << quadro(5000 + i);
        EXPECT_EQ(receptor.stringbalanca, esperado) << contador;
        EXPECT_DOUBLE_EQ(receptor.leituras.last().peso, 502.9) << contador;
    }
}

// Frames arrive while a frame is being weighed (the weighing lets the event loop run): the
// newer ones wait for the next turn, so frames never pass one another and the weight shown is
// never older than the last read.
TEST_P(LinkSerialBalanca, pesoMostradoNuncaMaisVelhoQueALeitura) {
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    int escritos = 0;
    auto escreverPar = [&] {
        QByteArray par;
        for (int k = 0; k < 2; ++k) par += (kSTX + quadro(1000 + escritos++)).toLatin1();
        pty.escrever(par);
    };
    receptor.aoDespachar = [&] {
        if (escritos < 40) escreverPar();
        rodarEventos(3);
    };
    escreverPar();
    ASSERT_TRUE(esperarAte([&] {
        return escritos == 40 && receptor.leituras.size() == 40 &&
               conexaoBalanca->portaSerial().bytesDisponiveis() == 0;
    })) << receptor.leituras.size();
    for (int i = 0; i < receptor.leituras.size(); ++i)
        EXPECT_DOUBLE_EQ(receptor.leituras[i].peso, 100.0 + i / 10.0) << i;
}

TEST_P(LinkSerialBalanca, configuracaoDaPortaVemDaLinhaDaEstacao) {
    using SP = QSerialPort;
    struct Caso {
        Linha valores;
        qint32 velocidade;
        SP::DataBits dados;
        SP::StopBits parada;
        SP::Parity paridade;
        SP::FlowControl fluxo;
    };
    // In order: "unchanged" keeps what the case before applied.
    const Caso casos[] = {
        {{{"bits_segundos", 4801}}, 9600, SP::Data8, SP::OneStop, SP::NoParity, SP::NoFlowControl},
        {{{"bits_segundos", 4800},
          {"bits_dados", 7},
          {"bits_parada", 2},
          {"paridade", "Par"},
          {"controle_fluxo", "Software"}},
         4800,
         SP::Data7,
         SP::TwoStop,
         SP::EvenParity,
         SP::SoftwareControl},
        {{{"bits_segundos", 14400},
          {"bits_dados", 9},
          {"bits_parada", 0},
          {"paridade", "ímpar"},
          {"controle_fluxo", "hardware"}},
         14400,
         SP::Data7,
         SP::TwoStop,
         SP::SpaceParity,
         SP::SoftwareControl},
        {{{"bits_segundos", QVariant()},
          {"bits_dados", 5},
          {"bits_parada", 1},
          {"paridade", "Ímpar"},
          {"controle_fluxo", "Nenhum"}},
         14400,
         SP::Data5,
         SP::OneStop,
         SP::OddParity,
         SP::NoFlowControl},
        {{{"bits_segundos", 115200},
          {"bits_dados", 8},
          {"bits_parada", QVariant()},
          {"paridade", "Marca"},
          {"controle_fluxo", "Hardware"}},
         115200,
         SP::Data8,
         SP::TwoStop,
         SP::MarkParity,
         SP::HardwareControl},
        {{{"bits_dados", 5}, {"bits_parada", 1.5}},
         115200,
         SP::Data5,
         SP::TwoStop,  // what gives 1.5 stop bits with five data bits on a POSIX line
         SP::MarkParity,
         SP::HardwareControl},
    };
    int i = 0;
    for (const Caso& c : casos) {
        Linha valores;
        for (const auto& [coluna, v] : c.valores)
            valores << qMakePair(coluna, v.isNull() ? QVariant(QMetaType(QMetaType::Int)) : v);
        atualizarEstacao("SERIAL", valores);
        conexaoBalanca->abrirConexaoBalanca();
        const QSerialPort& porta = conexaoBalanca->portaSerial().porta();
        EXPECT_EQ(porta.portName(), pty.escravo().mid(5)) << i;  // "pts/N"
        EXPECT_EQ(porta.baudRate(), c.velocidade) << i;
        EXPECT_EQ(porta.dataBits(), c.dados) << i;
        EXPECT_EQ(porta.stopBits(), c.parada) << i;
        EXPECT_EQ(porta.parity(), c.paridade) << i;
        EXPECT_EQ(porta.flowControl(), c.fluxo) << i;
        EXPECT_TRUE(conexaoBalanca->portaSerial().aberto()) << i;
        ++i;
    }
    EXPECT_TRUE(ui.caixas.isEmpty());
}

// A device that is not there at the start is the one thing the operator has to see to: one box;
// it is looked for again meanwhile and opened once it appears.
TEST_P(LinkSerialBalanca, dispositivoAusenteAvisaUmaVezEAbreQuandoAparece) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("ttyBALANCA");
    atualizarEstacao("SERIAL", {{"porta", caminho}});
    encurtarAtrasos();
    conexaoBalanca->abrirConexaoBalanca();
    EXPECT_FALSE(conexaoBalanca->portaSerial().aberto());
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_EQ(ui.caixas[0].texto, "Porta de Comunicação parametrizada \"" + caminho +
                                      "\" não existe ou está indisponível.");
    EXPECT_EQ(ui.caixas[0].titulo, ".:: Advertência ::.");
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Desconectada);
    EXPECT_TRUE(conexaoBalanca->estado().motivo().startsWith(caminho));
    rodarEventos(300);  // a few attempts, silent
    EXPECT_EQ(ui.caixas.size(), 1);
    ASSERT_TRUE(QFile::link(pty.escravo(), caminho));
    ASSERT_TRUE(esperarAte([&] { return conexaoBalanca->portaSerial().aberto(); }));
    receptor.pausa_leitura = false;
    enviar(quadro(1000));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(1000)}));
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_EQ(ui.caixas.size(), 1);
}

// A device that hangs up (a USB adapter pulled) is closed at once, not read in a loop, and
// reopened when a device is back under its name.
TEST_P(LinkSerialBalanca, dispositivoQueSomeEFechadoEReabertoQuandoVolta) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("ttyBALANCA");
    ASSERT_TRUE(QFile::link(pty.escravo(), caminho));
    atualizarEstacao("SERIAL", {{"porta", caminho}});
    encurtarAtrasos();
    int erros = 0;
    // Counted only while this test runs: the fixture's teardown closes the port again.
    QObject contador;
    QObject::connect(&conexaoBalanca->portaSerial(), &LinkBalanca::erro, &contador,
                     [&] { ++erros; });
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    enviar(quadro(1000));
    erros = 0;  // a pseudo-terminal refuses the line controls of the opening
    pty.escrever((kSTX + "E00").toLatin1());  // half a frame, then the line is gone
    pty.fechar();
    QFile::remove(caminho);
    ASSERT_TRUE(esperarAte([&] { return !conexaoBalanca->portaSerial().aberto(); }));
    rodarEventos(500);
    // A port left open on a hung-up line fails every turn of the event loop: thousands of times.
    EXPECT_LE(erros, 2);
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Desconectada);
    ParPty outra;
    ASSERT_TRUE(QFile::link(outra.escravo(), caminho));
    ASSERT_TRUE(esperarAte([&] { return conexaoBalanca->portaSerial().aberto(); }));
    const QString frame = quadro(2000);
    outra.escrever((kSTX + frame).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return receptor.stringbalanca.size() == 2; }));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(1000), frame}));
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_TRUE(ui.caixas.isEmpty());
}

// Stopping weighing ends the watch: a device that then goes is not looked for.
TEST_P(LinkSerialBalanca, semPesagemNaoReabre) {
    encurtarAtrasos();
    conexaoBalanca->abrirConexaoBalanca();
    receptor.emPesagem = false;
    ConexaoBalanca::fecharPortaComunicacao(conexaoBalanca->portaSerial());
    EXPECT_TRUE(esperarAte(
        [&] { return conexaoBalanca->estado().situacao() == EstadoLigacao::Situacao::Parada; }));
    rodarEventos(300);
    EXPECT_FALSE(conexaoBalanca->portaSerial().aberto());
}

TEST_P(LinkSerialBalanca, truTestPedeLeituraSoComAPortaAberta) {
    for (int periodo : {30, 0}) {
        conexaoBalanca.reset();
        atualizarEstacao("SERIAL", {{"sleep", periodo}});
        executar("UPDATE parametro_balanca_item SET protocolo_captura_peso = 2");
        conectar("SERIAL");
        ASSERT_TRUE(conexaoBalanca->truTest());
        rodarEventos(120);  // the port is closed: idle turns, and the poller keeps running
        EXPECT_TRUE(pty.lerDisponivel().isEmpty());
        EXPECT_FALSE(conexaoBalanca->truTest()->processoTerminado());
        conexaoBalanca->abrirConexaoBalanca();
        QByteArray pedidos;
        ASSERT_TRUE(esperarAte([&] {
            pedidos += pty.lerDisponivel();
            return pedidos.size() >= 12;
        })) << periodo;
        EXPECT_EQ(pedidos, QByteArray("{RW}").repeated(pedidos.size() / 4)) << periodo;
        ConexaoBalanca::fecharPortaComunicacao(conexaoBalanca->portaSerial());
        rodarEventos(60);
        pty.lerDisponivel();
        rodarEventos(150);
        EXPECT_TRUE(pty.lerDisponivel().isEmpty()) << periodo;
        TTruTest* poller = conexaoBalanca->truTest();
        poller->terminarEAguardar();
        EXPECT_TRUE(poller->processoTerminado());
        conexaoBalanca->encerrarTruTest();
        EXPECT_FALSE(conexaoBalanca->truTest());
        conexaoBalanca->abrirConexaoBalanca();  // weighing again: no poller, no requests
        rodarEventos(150);
        EXPECT_TRUE(pty.lerDisponivel().isEmpty()) << periodo;
    }
}

PESAGEM_AMBOS_BANCOS(LinkSerialBalanca);

TEST(PortaSerialExiste, soTerminaisQueAbrem) {
    ParPty pty;
    QTemporaryFile arquivo;
    ASSERT_TRUE(arquivo.open());
    EXPECT_TRUE(ConexaoBalanca::portaSerialExiste(pty.escravo()));
    EXPECT_TRUE(ConexaoBalanca::portaSerialExiste(pty.escravo().mid(5)));  // "pts/N" under /dev
    EXPECT_FALSE(ConexaoBalanca::portaSerialExiste("/dev/nao-existe-balanca"));
    EXPECT_FALSE(ConexaoBalanca::portaSerialExiste(""));
    EXPECT_FALSE(ConexaoBalanca::portaSerialExiste(arquivo.fileName()));
}

namespace {

class LinkTcpBalanca : public TesteEstacao {
protected:
    void SetUp() override {
        TesteEstacao::SetUp();
        porta = portaTcpLivre();
        ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, quint16(porta)));
        QObject::connect(&servidor, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = servidor.nextPendingConnection()) clientes << s;
        });
        criarEstacao("TCP", {}, {{"ip_porta", porta}});
        conectar("TCP");
    }
    // The station connects twice; the second connection is the one that stays.
    QTcpSocket* abrir() {
        conexaoBalanca->abrirConexaoBalanca();
        if (!esperarAte(
                [&] { return clientes.size() == 2 && conexaoBalanca->socket().conectado(); }))
            return nullptr;
        return clientes.last();
    }
    void encurtarAtrasos() { conexaoBalanca->definirAtrasos(50, 200); }
    QTcpServer servidor;
    QList<QTcpSocket*> clientes;
    int porta = 0;
};

}  // namespace

TEST_P(LinkTcpBalanca, entregaSemContadorDeDescartes) {
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    EXPECT_TRUE(ui.caixas.isEmpty());
    EXPECT_EQ(ui.esperasMs, 250 + 300 + 300 + 250);
    receptor.pausa_leitura = false;
    receptor.vIgnorarInteracoesBufferBalanca = 0;
    balanca->write((kSTX + quadro(2505)).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return !receptor.leituras.isEmpty(); }));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(2505)}));
    EXPECT_DOUBLE_EQ(receptor.leituras[0].peso, 250.5);
    EXPECT_EQ(receptor.vIgnorarInteracoesBufferBalanca, 0);
}

TEST_P(LinkTcpBalanca, pausadoDeixaOsDadosNoSocket) {
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = true;
    balanca->write((kSTX + quadro(1111)).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return conexaoBalanca->socket().bytesDisponiveis() == 13; }));
    rodarEventos(50);
    EXPECT_TRUE(receptor.stringbalanca.isEmpty());
    receptor.pausa_leitura = false;
    balanca->write((kSTX + quadro(2222)).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return receptor.stringbalanca.size() == 2; }));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(1111), quadro(2222)}));
    EXPECT_TRUE(conexaoBalanca->parser().buffer().isEmpty());
}

// A paused station does not read a scale's stream into memory: past its read buffer the data
// stays in the kernel, and it flows again once reading resumes, with nothing lost.
TEST_P(LinkTcpBalanca, pausadoNaoLeMaisQueOBufferDeLeitura) {
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = true;
    const QByteArray frame = (kSTX + quadro(3333)).toLatin1();
    const int quadros = 1024 * 1024 / frame.size();  // 1 MB: more than the socket buffers take
    balanca->write(frame.repeated(quadros) + (kSTX + quadro(4444)).toLatin1());
    rodarEventos(500);
    EXPECT_LE(conexaoBalanca->socket().bytesDisponiveis(), 4096);
    EXPECT_TRUE(receptor.stringbalanca.isEmpty());
    receptor.pausa_leitura = false;
    int recebidos = 0;
    receptor.aoDespachar = [&] { ++recebidos; };
    ASSERT_TRUE(esperarAte(
        [&] { return !receptor.leituras.isEmpty() && receptor.leituras.last().peso == 444.4; },
        60000))
        << recebidos;
    EXPECT_EQ(recebidos, quadros + 1);
    EXPECT_LE(receptor.stringbalanca.size(), 50);
}

TEST_P(LinkTcpBalanca, ruidoNaoPassaDe200CaracteresNemDerruba) {
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = false;
    QRandomGenerator rng(4001);
    QByteArray alfabeto(
        "\x02"
        "E0123456789 kg\r\n.,-[]U");
    alfabeto += char(0);
    alfabeto += char(0xFF);
    qint64 enviados = 0;
    for (int i = 0; i < 200; ++i) {
        QByteArray pedaco;
        const int n = int(rng.bounded(i % 20 == 0 ? 2000 : 60));
        for (int j = 0; j < n; ++j) pedaco += alfabeto[int(rng.bounded(alfabeto.size()))];
        balanca->write(pedaco);
        enviados += n;
        rodarEventos(2);
        ASSERT_LE(conexaoBalanca->parser().buffer().size(), 200);
    }
    ASSERT_TRUE(esperarAte([&] { return balanca->bytesToWrite() == 0; }));
    rodarEventos(100);
    EXPECT_LE(conexaoBalanca->parser().buffer().size(), 200);
    EXPECT_FALSE(receptor.stringbalanca.isEmpty());
    for (const QString& q : receptor.stringbalanca) EXPECT_EQ(q.size(), 12);
    EXPECT_TRUE(ui.caixas.isEmpty());
}

namespace {
class ReceptorQueFalha : public ReceptorTeste {
public:
    void receberLeitura(const LeituraQuadro&) override { throw Erro("falha ao pesar"); }
};
}  // namespace

// An error escaping the dispatch goes to the application's handler, not through the event loop.
TEST_P(LinkTcpBalanca, erroNoDespachoVaiParaOManipulador) {
    QStringList erros;
    instalarManipuladorExcecao([&](const std::exception& e) { erros << e.what(); });
    ReceptorQueFalha falha;
    falha.pausa_leitura = false;
    conexaoBalanca = std::make_unique<ConexaoBalanca>(falha, ui);
    conexaoBalanca->configurarBalanca(carregarParametrosPeriferico(1, "TCP", 0));
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    balanca->write((kSTX + quadro(1000) + kSTX + quadro(2000)).toLatin1());
    const bool chegou = esperarAte([&] { return !erros.isEmpty(); });
    instalarManipuladorExcecao({});
    ASSERT_TRUE(chegou);
    EXPECT_EQ(erros, QStringList({"falha ao pesar"}));
    balanca->write((kSTX + quadro(3000)).toLatin1());  // the link keeps reading
    instalarManipuladorExcecao([&](const std::exception& e) { erros << e.what(); });
    const bool deNovo = esperarAte([&] { return erros.size() == 2; });
    instalarManipuladorExcecao({});
    EXPECT_TRUE(deNovo);
    conexaoBalanca.reset();
}

TEST_P(LinkTcpBalanca, conexaoRecusadaAvisaETentaDeNovo) {
    servidor.close();
    conexaoBalanca->abrirConexaoBalanca();
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_EQ(ui.caixas[0].titulo, ".:: Advertência ::.");
    EXPECT_EQ(ui.caixas[0].texto, QString("Porta de Comunicação parametrizada \"127.0.0.1:%1\" "
                                          "não existe ou está indisponível.")
                                      .arg(porta));
    EXPECT_EQ(ui.caixas[0].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(ui.esperasMs, 250 + 300 + 300 + 250);  // the second attempt ran anyway
    rodarEventos(100);
    EXPECT_EQ(ui.caixas.size(), 1);  // socket errors raise no box
}

// The scale drops the connection: no box, the link says so, and it connects again by itself.
TEST_P(LinkTcpBalanca, conexaoDerrubadaVoltaSozinha) {
    encurtarAtrasos();
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = false;
    balanca->write(("lixo" + kSTX + quadro(1234).left(5)).toLatin1());  // a partial frame
    balanca->flush();
    rodarEventos(50);
    balanca->abort();
    ASSERT_TRUE(esperarAte([&] {
        return conexaoBalanca->estado().situacao() == EstadoLigacao::Situacao::Desconectada;
    }));
    EXPECT_TRUE(conexaoBalanca->estado().motivo().startsWith(QString("127.0.0.1:%1").arg(porta)));
    ASSERT_TRUE(esperarAte([&] { return clientes.size() == 3; }));
    ASSERT_TRUE(esperarAte([&] { return conexaoBalanca->socket().conectado(); }));
    clientes.last()->write((kSTX + quadro(2345)).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return !receptor.stringbalanca.isEmpty(); }));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(2345)}));
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Conectada);
    EXPECT_TRUE(ui.caixas.isEmpty());
}

// The opening closes and connects again on purpose (twice): the log says "connected" once and
// never a drop.
TEST_P(LinkTcpBalanca, aberturaAnunciaSoALigacao) {
    QStringList linhas;
    QObject::connect(&conexaoBalanca->estado(), &EstadoLigacao::anunciar,
                     [&](const QString& l) { linhas << l; });
    ASSERT_TRUE(abrir());
    ASSERT_TRUE(esperarAte(
        [&] { return conexaoBalanca->estado().situacao() == EstadoLigacao::Situacao::Conectada; }));
    rodarEventos(100);
    ASSERT_EQ(linhas.size(), 1) << linhas.join("\n").toStdString();
    EXPECT_TRUE(linhas[0].startsWith("balança conectada desde ")) << linhas[0].toStdString();
}

// Refused at the start: the warning of the opening, then attempts without boxes until the scale
// listens.
TEST_P(LinkTcpBalanca, recusadaTentaDeNovoAteABalancaOuvir) {
    servidor.close();
    encurtarAtrasos();
    conexaoBalanca->abrirConexaoBalanca();
    ASSERT_EQ(ui.caixas.size(), 1);
    rodarEventos(400);
    EXPECT_EQ(ui.caixas.size(), 1);
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Desconectada);
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, quint16(porta)));
    ASSERT_TRUE(esperarAte([&] { return conexaoBalanca->socket().conectado(); }));
    EXPECT_EQ(conexaoBalanca->estado().situacao(), EstadoLigacao::Situacao::Conectada);
}

// A scale that accepts and hangs up at once: the attempts space out, and the log gets a line
// now and the state in force after the interval, not one per drop.
TEST_P(LinkTcpBalanca, ligacaoInstavelNaoInundaNemTentaSemParar) {
    encurtarAtrasos();
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    QObject::connect(&servidor, &QTcpServer::newConnection, [this] {
        for (QTcpSocket* c : clientes) c->abort();
    });
    QStringList linhas;
    int mudancas = 0;
    QObject contador;  // the fixture's teardown changes the state again
    QObject::connect(&conexaoBalanca->estado(), &EstadoLigacao::anunciar, &contador,
                     [&](const QString& l) { linhas << l; });
    QObject::connect(&conexaoBalanca->estado(), &EstadoLigacao::mudou, &contador,
                     [&] { ++mudancas; });
    balanca->abort();
    rodarEventos(1500);
    // 50, 100, 200, 200... ms apart: a handful of attempts, not one per turn of the event loop.
    EXPECT_GE(clientes.size(), 2 + 3);
    EXPECT_LE(clientes.size(), 2 + 12);
    EXPECT_GE(mudancas, 4);
    EXPECT_LE(linhas.size(), EstadoLigacao::kLinhasPorIntervalo) << linhas.join("\n").toStdString();
    EXPECT_TRUE(ui.caixas.isEmpty());
}

// Frames that stop while the connection holds: "no data" after the interval, and back to
// "connected" with the next frame.
TEST_P(LinkTcpBalanca, balancaCaladaFicaSemDados) {
    conexaoBalanca->definirSemDadosMs(200);
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = false;
    balanca->write((kSTX + quadro(1000)).toLatin1());
    ASSERT_TRUE(esperarAte(
        [&] { return conexaoBalanca->estado().situacao() == EstadoLigacao::Situacao::SemDados; }));
    EXPECT_TRUE(conexaoBalanca->socket().conectado());
    balanca->write((kSTX + quadro(1001)).toLatin1());
    ASSERT_TRUE(esperarAte(
        [&] { return conexaoBalanca->estado().situacao() == EstadoLigacao::Situacao::Conectada; }));
    EXPECT_EQ(receptor.stringbalanca.size(), 2);
}

PESAGEM_AMBOS_BANCOS(LinkTcpBalanca);

namespace {
class LinkSemItem : public TesteEstacao {};
}  // namespace

// Parameters that cannot make a link are named in one warning, and nothing is opened.
TEST_P(LinkSemItem, parametrosQueNaoFormamLinkSaoNomeados) {
    const struct {
        const char* estacao;
        QList<QPair<QString, QVariant>> item;
        QString esperado;
    } casos[] = {
        {"SEM_ITEM",
         {},
         "Nenhuma balança padrão em PARAMETRO_BALANCA_ITEM (estação SEM_ITEM, empresa 1)."},
        {"SEM_IP",
         {{"ip", ""}, {"ip_porta", 4001}},
         "PARAMETRO_BALANCA_ITEM.IP vazio: a balança TCP não tem endereço (estação SEM_IP, empresa "
         "1)."},
        {"PORTA_NEGATIVA",
         {{"ip_porta", -1}},
         "PARAMETRO_BALANCA_ITEM.IP_PORTA = -1 não é uma porta TCP (1 a 65535) (estação "
         "PORTA_NEGATIVA, empresa 1)."},
        {"PORTA_ZERO",
         {{"ip_porta", 0}},
         "PARAMETRO_BALANCA_ITEM.IP_PORTA = 0 não é uma porta TCP (1 a 65535) (estação PORTA_ZERO, "
         "empresa 1)."},
        {"PORTA_GRANDE",
         {{"ip_porta", 65536}},
         "PARAMETRO_BALANCA_ITEM.IP_PORTA = 65536 não é uma porta TCP (1 a 65535) (estação "
         "PORTA_GRANDE, empresa 1)."},
    };
    for (const auto& c : casos) {
        criarEstacao(c.estacao, {}, c.item);
        conectar(c.estacao);
        ui.caixas.clear();
        conexaoBalanca->abrirConexaoBalanca();
        EXPECT_FALSE(conexaoBalanca->socket().aberto()) << c.estacao;
        ASSERT_EQ(ui.caixas.size(), 1) << c.estacao;
        EXPECT_EQ(ui.caixas[0].texto, c.esperado);
        EXPECT_EQ(ui.caixas[0].titulo, ".:: Advertência ::.");
        EXPECT_EQ(ui.caixas[0].tipo, TipoMensagem::Aviso);
    }
}

TEST_P(LinkSemItem, estacaoSemLinhaENomeada) {
    conectar("NENHUMA");
    conexaoBalanca->abrirConexaoBalanca();
    ASSERT_EQ(ui.caixas.size(), 1);
    EXPECT_EQ(ui.caixas[0].texto,
              "Parâmetros do Terminal não encontrados em PARAMETRO_BALANCA (estação NENHUMA, "
              "empresa 1).");
}

PESAGEM_AMBOS_BANCOS(LinkSemItem);
