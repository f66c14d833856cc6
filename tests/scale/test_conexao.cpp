// The scale link on a real pseudo-terminal and a real loopback TCP connection.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryFile>

#include "apoio_estacao.h"
#include "erros.h"
#include "guarda.h"
#include "parametros_periferico.h"

using namespace pesagem;
using namespace pesagem::teste;

namespace {

const QString STX(QChar(2));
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
    void ligarContador() {
        QObject::connect(&conexaoBalanca->ComPort.porta(), &QSerialPort::readyRead,
                         [this] { ++leituras; });
    }
    // Sends one frame and waits until the link has read and cut it.
    void enviar(const QString& frame) {
        const int antes = leituras;
        pty.escrever((STX + frame).toLatin1());
        ASSERT_TRUE(esperarAte([&] {
            return leituras > antes && conexaoBalanca->ComPort.bytesDisponiveis() == 0 &&
                   conexaoBalanca->objBalanca.buffer().isEmpty();
        }));
    }
    ParPty pty;
    int leituras = 0;
};

}  // namespace

TEST_P(LinkSerialBalanca, descartaCincoQuadrosDepoisDeCadaPesagem) {
    conexaoBalanca->abrirConexaoBalanca();
    ASSERT_TRUE(conexaoBalanca->ComPort.aberto());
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

TEST_P(LinkSerialBalanca, leNoMaximo50CaracteresPorEvento) {
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    QByteArray rajada;
    for (int i = 0; i < 8; ++i) rajada += (STX + quadro(5000 + i)).toLatin1();  // 104 bytes
    const int antes = leituras;
    pty.escrever(rajada);
    ASSERT_TRUE(esperarAte([&] { return leituras > antes; }));
    rodarEventos(100);
    // Each event takes at most 50 characters and gives at most one frame; the rest waits for
    // the next arrival (the burst normally arrives as one event: one frame, 54 left).
    const int eventos = leituras - antes;
    const qint64 restante = conexaoBalanca->ComPort.bytesDisponiveis();
    EXPECT_LE(rajada.size() - restante, 50 * eventos);
    EXPECT_GT(restante, 0);
    ASSERT_LE(receptor.stringbalanca.size(), eventos);
    for (int i = 0; i < receptor.stringbalanca.size(); ++i)
        EXPECT_EQ(receptor.stringbalanca[i], quadro(5000 + i));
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
        const QSerialPort& porta = conexaoBalanca->ComPort.porta();
        EXPECT_EQ(porta.portName(), pty.escravo().mid(5)) << i;  // "pts/N"
        EXPECT_EQ(porta.baudRate(), c.velocidade) << i;
        EXPECT_EQ(conexaoBalanca->BaudRate, c.velocidade) << i;
        EXPECT_EQ(porta.dataBits(), c.dados) << i;
        EXPECT_EQ(porta.stopBits(), c.parada) << i;
        EXPECT_EQ(porta.parity(), c.paridade) << i;
        EXPECT_EQ(conexaoBalanca->Parity, c.paridade) << i;
        EXPECT_EQ(porta.flowControl(), c.fluxo) << i;
        EXPECT_TRUE(conexaoBalanca->ComPort.aberto()) << i;
        ++i;
    }
    EXPECT_EQ(conexaoBalanca->StopBits, SP::OneAndHalfStop);
    EXPECT_TRUE(ui.caixas.isEmpty());
}

TEST_P(LinkSerialBalanca, portaInexistenteNaoAbreNemAvisa) {
    atualizarEstacao("SERIAL", {{"porta", "/dev/nao-existe-balanca"}});
    conexaoBalanca->abrirConexaoBalanca();
    EXPECT_FALSE(conexaoBalanca->ComPort.aberto());
    EXPECT_TRUE(ui.caixas.isEmpty());
}

TEST_P(LinkSerialBalanca, dispositivoQueSomeNaoDerrubaNada) {
    conexaoBalanca->abrirConexaoBalanca();
    receptor.pausa_leitura = false;
    enviar(quadro(1000));
    pty.escrever((STX + "E00").toLatin1());  // half a frame, then the line is gone
    pty.fechar();
    rodarEventos(200);
    conexaoBalanca->abrirConexaoBalanca();
    rodarEventos(100);
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(1000)}));
    EXPECT_TRUE(ui.caixas.isEmpty());
}

TEST_P(LinkSerialBalanca, truTestPedeLeituraSoComAPortaAberta) {
    for (int periodo : {30, 0}) {
        conexaoBalanca.reset();
        atualizarEstacao("SERIAL", {{"sleep", periodo}});
        executar("UPDATE parametro_balanca_item SET protocolo_captura_peso = 2");
        conectar("SERIAL");
        ASSERT_TRUE(conexaoBalanca->oTruTest);
        rodarEventos(120);  // the port is closed: idle turns, and the poller keeps running
        EXPECT_TRUE(pty.lerDisponivel().isEmpty());
        EXPECT_FALSE(conexaoBalanca->oTruTest->processoTerminado());
        conexaoBalanca->abrirConexaoBalanca();
        QByteArray pedidos;
        ASSERT_TRUE(esperarAte([&] {
            pedidos += pty.lerDisponivel();
            return pedidos.size() >= 12;
        })) << periodo;
        EXPECT_EQ(pedidos, QByteArray("{RW}").repeated(pedidos.size() / 4)) << periodo;
        ConexaoBalanca::fecharPortaComunicacao(conexaoBalanca->ComPort);
        rodarEventos(60);
        pty.lerDisponivel();
        rodarEventos(150);
        EXPECT_TRUE(pty.lerDisponivel().isEmpty()) << periodo;
        TTruTest* poller = conexaoBalanca->oTruTest.get();
        poller->terminarEAguardar();
        EXPECT_TRUE(poller->processoTerminado());
        conexaoBalanca->encerrarTruTest();
        EXPECT_FALSE(conexaoBalanca->oTruTest);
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
        if (!esperarAte([&] {
                return clientes.size() == 2 && conexaoBalanca->ssClientBalanca.conectado();
            }))
            return nullptr;
        return clientes.last();
    }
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
    balanca->write((STX + quadro(2505)).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return !receptor.leituras.isEmpty(); }));
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(2505)}));
    EXPECT_DOUBLE_EQ(receptor.leituras[0].peso, 250.5);
    EXPECT_EQ(receptor.vIgnorarInteracoesBufferBalanca, 0);
}

TEST_P(LinkTcpBalanca, pausadoDeixaOsDadosNoSocket) {
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = true;
    balanca->write((STX + quadro(1111)).toLatin1());
    ASSERT_TRUE(
        esperarAte([&] { return conexaoBalanca->ssClientBalanca.bytesDisponiveis() == 13; }));
    rodarEventos(50);
    EXPECT_TRUE(receptor.stringbalanca.isEmpty());
    receptor.pausa_leitura = false;
    balanca->write((STX + quadro(2222)).toLatin1());
    ASSERT_TRUE(esperarAte([&] { return !receptor.stringbalanca.isEmpty(); }));
    // The next read takes both: the older frame is dispatched, the newer waits in the parser.
    EXPECT_EQ(receptor.stringbalanca, QStringList({quadro(1111)}));
    EXPECT_EQ(conexaoBalanca->objBalanca.buffer(), STX + quadro(2222));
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
        ASSERT_LE(conexaoBalanca->objBalanca.buffer().size(), 200);
    }
    ASSERT_TRUE(esperarAte([&] { return balanca->bytesToWrite() == 0; }));
    rodarEventos(100);
    EXPECT_LE(conexaoBalanca->objBalanca.buffer().size(), 200);
    EXPECT_FALSE(receptor.stringbalanca.isEmpty());
    for (const QString& q : receptor.stringbalanca) EXPECT_EQ(q.size(), 12);
    EXPECT_TRUE(ui.caixas.isEmpty());
}

namespace {
class ReceptorQueFalha : public ReceptorTeste {
public:
    void despacharStringBalanca(const QString&) override { throw Erro("falha ao pesar"); }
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
    balanca->write((STX + quadro(1000) + STX + quadro(2000)).toLatin1());
    const bool chegou = esperarAte([&] { return !erros.isEmpty(); });
    instalarManipuladorExcecao({});
    ASSERT_TRUE(chegou);
    EXPECT_EQ(erros, QStringList({"falha ao pesar"}));
    balanca->write((STX + quadro(3000)).toLatin1());  // the link keeps reading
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
    EXPECT_EQ(ui.caixas.size(), 1);  // socket errors are swallowed
}

TEST_P(LinkTcpBalanca, conexaoDerrubadaNaoReconectaNemAvisa) {
    QTcpSocket* balanca = abrir();
    ASSERT_TRUE(balanca);
    receptor.pausa_leitura = false;
    balanca->write(("lixo" + STX + quadro(1234).left(5)).toLatin1());  // a partial frame
    balanca->flush();
    rodarEventos(50);
    balanca->abort();
    ASSERT_TRUE(esperarAte([&] { return !conexaoBalanca->ssClientBalanca.conectado(); }));
    rodarEventos(100);
    EXPECT_TRUE(ui.caixas.isEmpty());
    EXPECT_TRUE(receptor.stringbalanca.isEmpty());
    EXPECT_EQ(clientes.size(), 2);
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
        EXPECT_FALSE(conexaoBalanca->ssClientBalanca.aberto()) << c.estacao;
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
