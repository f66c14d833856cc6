#include "conexao_balanca.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>

#include "consulta.h"
#include "erros.h"
#include "guarda.h"
#include "interface_usuario.h"

namespace pesagem {

const QString kTituloAdvertencia = QStringLiteral(".:: Advertência ::.");

namespace {

// Leading and trailing blanks and control characters go, as the frame check wants.
bool semConteudo(const QString& frame) {
    return std::all_of(frame.begin(), frame.end(), [](QChar c) { return c.unicode() <= ' '; });
}

QString tituloAdvertencia() { return ConexaoBalanca::tr(".:: Advertência ::."); }

QString destino(const LinkTcp& socket) {
    return socket.host() + ":" + QString::number(socket.portaDestino());
}

bool abreDispositivo(const QByteArray& caminho) {
    const int fd = ::open(caminho.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    const bool terminal = ::isatty(fd) == 1;  // a serial line, not any file that happens to exist
    ::close(fd);
    return terminal;
}

}  // namespace

void registrarStringBalanca(ReceptorBalanca& receptor, const QString& frame) {
    receptor.stringbalanca << frame;
    if (!frame.isEmpty()) receptor.stringbalancaLog << frame;
}

ConfiguracaoSerial ConfiguracaoSerial::daLinha(const db::TQuery& q) {
    return {q.valor("PORTA"),       q.valor("BITS_SEGUNDOS"), q.valor("BITS_DADOS"),
            q.valor("BITS_PARADA"), q.valor("PARIDADE"),      q.valor("CONTROLE_FLUXO")};
}

ConexaoBalanca::ConexaoBalanca(ReceptorBalanca& receptor, InterfaceUsuario& ui, QObject* pai)
    : QObject(pai), receptor_(receptor), ui_(ui) {
    connect(&ComPort, &LinkBalanca::bytesRecebidos, this, &ConexaoBalanca::ComPortRxChar);
    connect(&ssClientBalanca, &LinkBalanca::bytesRecebidos, this,
            &ConexaoBalanca::ssClientBalancaRead);
    connect(&ssClientBalanca, &LinkBalanca::erro, this, &ConexaoBalanca::ssClientBalancaError);
}

ConexaoBalanca::~ConexaoBalanca() {
    encerrarTruTest();
    fecharPortaComunicacao(ComPort);
    fecharPortaComunicacao(ssClientBalanca);
}

void ConexaoBalanca::configurarBalanca(const TParametrizacaoPeriferico& p) {
    parametroPeriferico = p;
    TBalanca& b = objBalanca;
    b.PosicaoCaracterEstabilizacao = qint16(p.PosicoesInicioEstab);
    b.CaracterPesoEstavel = p.CaracterEstab;
    b.PosicaoInicioPeso = qint16(p.PosicoesInicioPeso);
    b.TamanhoPeso = qint16(p.TamanhoString);
    b.CasasDecimaisPeso = qint16(p.NumeroDecimais);
    b.UtilizaEstabilizacaoBalanca = qint16(p.UtilizaEstabilizacaoBalanca);
    b.QuantidadeVerificacoesPeso = qint16(p.QuantidadeVerificacaoPeso);
    b.ProtocoloCapturaPeso = p.protocoloCapturaPeso;
    b.CaracterInicioString = p.CaracterInicio;
    b.TamanhoBuffer = qint16(p.TamanhoBuffer);
    b.FormaEnvioPeso = qint16(p.FormaEnvioPeso);
    b.PosicaoInicioIndicadorPesagem = qint16(p.PosicaoInicioIndicadorPesagem);
    b.TamanhoIndicadorPesagem = qint16(p.TamanhoIndicadorPesagem);
    if (p.protocoloCapturaPeso == 2 && !oTruTest) {
        // The period is a 16-bit count of milliseconds: kept within it rather than wrapped.
        const qint16 periodo = qint16(std::clamp(p.TempoEspera, 0, 32767));
        oTruTest.reset(TTruTest::SolicitarPesagens(ComPort, periodo));
    }
}

void ConexaoBalanca::encerrarTruTest() {
    if (!oTruTest) return;
    oTruTest->terminarEAguardar();
    oTruTest.reset();
}

void ConexaoBalanca::abrirConexaoBalanca() {
    // Parameters that failed to load are named as such, not as an unreachable port ":0".
    const QString problema = problemaLinkBalanca(parametroPeriferico);
    if (!problema.isEmpty()) {
        ui_.mensagem(tituloAdvertencia(), problema, TipoMensagem::Aviso);
        return;
    }
    if (parametroPeriferico.balancaComunicacao != QStringLiteral("S")) {
        fecharPortaComunicacao(ssClientBalanca);
        abrirPortaComunicacao(ssClientBalanca, parametroPeriferico);
        verificarConexaoSocket(ssClientBalanca);
        abrirPortaComunicacao(ssClientBalanca, parametroPeriferico);
    } else {
        abrirSerial();
    }
}

void ConexaoBalanca::abrirSerial() {
    if (!Q_Parametro_Balanca || Q_Parametro_Balanca->Eof()) return;
    const ConfiguracaoSerial c = ConfiguracaoSerial::daLinha(*Q_Parametro_Balanca);
    const QString porta = c.PORTA.toString();
    if (!portaSerialExiste(porta)) return;
    // From here on a failure leaves the port as it is, without a message.
    try {
        ComPort.fechar();
        ComPort.porta().setPortName(porta);
        aplicarConfiguracaoSerial(c);
        if (ComPort.abrir()) ComPort.limparBuffers();
    } catch (const std::exception&) {
    }
}

void ConexaoBalanca::aplicarConfiguracaoSerial(const ConfiguracaoSerial& c) {
    QSerialPort& porta = ComPort.porta();
    static constexpr std::array<int, 15> kVelocidades = {110,   300,   600,    1200,   2400,
                                                         4800,  9600,  14400,  19200,  38400,
                                                         56000, 57600, 115200, 128000, 256000};
    const double velocidade = c.BITS_SEGUNDOS.isNull() ? -1 : c.BITS_SEGUNDOS.toDouble();
    for (int v : kVelocidades)
        if (velocidade == v && porta.setBaudRate(v)) BaudRate = v;
    const double dados = c.BITS_DADOS.isNull() ? -1 : c.BITS_DADOS.toDouble();
    if (dados >= 5 && dados <= 8 && dados == int(dados)) {
        DataBits = QSerialPort::DataBits(int(dados));
        porta.setDataBits(DataBits);
    }
    const double parada = c.BITS_PARADA.isNull() ? -1 : c.BITS_PARADA.toDouble();
    StopBits = parada == 1     ? QSerialPort::OneStop
               : parada == 1.5 ? QSerialPort::OneAndHalfStop
                               : QSerialPort::TwoStop;
    // A POSIX line has no setting of its own for 1.5: its two-stop-bit setting is what makes a
    // UART send 1.5 with five data bits, and asking QSerialPort for 1.5 would fail the opening.
    porta.setStopBits(StopBits == QSerialPort::OneAndHalfStop ? QSerialPort::TwoStop : StopBits);
    const QString paridade = c.PARIDADE.toString();  // compared exactly, case included
    Parity = paridade == QStringLiteral("Nenhum")  ? QSerialPort::NoParity
             : paridade == QStringLiteral("Par")   ? QSerialPort::EvenParity
             : paridade == QStringLiteral("Ímpar") ? QSerialPort::OddParity
             : paridade == QStringLiteral("Marca") ? QSerialPort::MarkParity
                                                   : QSerialPort::SpaceParity;
    porta.setParity(Parity);
    const QString fluxo = c.CONTROLE_FLUXO.toString();
    if (fluxo == QStringLiteral("Nenhum"))
        FlowControl = QSerialPort::NoFlowControl;
    else if (fluxo == QStringLiteral("Hardware"))
        FlowControl = QSerialPort::HardwareControl;
    else if (fluxo == QStringLiteral("Software"))
        FlowControl = QSerialPort::SoftwareControl;
    else
        return;
    porta.setFlowControl(FlowControl);
}

void ConexaoBalanca::abrirPortaComunicacao(LinkTcp& socket, const TParametrizacaoPeriferico& p) {
    try {
        socket.fechar();
        ui_.esperar(250);
        socket.definirDestino(p.balancaIP, p.balancaIpPorta);
        if (!socket.abrir()) throw Erro(socket.errorString());
    } catch (const std::exception& e) {
        ui_.mensagem(tituloAdvertencia(),
                     tr("Não foi possível abrir a porta de comunicação \"%1").arg(destino(socket)) +
                         "\r" + QString::fromUtf8(e.what()),
                     TipoMensagem::Aviso);
    }
}

void ConexaoBalanca::verificarConexaoSocket(LinkTcp& socket) {
    ui_.esperar(300);
    ui_.processarEventos();
    ui_.esperar(300);
    ui_.processarEventos();
    if (socket.conectado()) return;
    ui_.mensagem(tituloAdvertencia(),
                 tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                     .arg(destino(socket)),
                 TipoMensagem::Aviso);
}

void ConexaoBalanca::fecharPortaComunicacao(LinkBalanca& componente) {
    try {
        componente.fechar();
    } catch (const std::exception&) {
    }
}

bool ConexaoBalanca::portaSerialExiste(const QString& nome) {
    if (nome.isEmpty()) return false;
    return abreDispositivo(QFile::encodeName(nome)) ||
           abreDispositivo(QFile::encodeName("/dev/" + nome));
}

void ConexaoBalanca::ComPortRxChar() {
    executarGuardado([this] {
        const QString recebido = QString::fromLatin1(ComPort.ler(50));
        const QString frame = objBalanca.geraStringLeitura(recebido);
        if (semConteudo(frame) || receptor_.pausa_leitura) return;  // the frame is lost
        if (receptor_.vIgnorarInteracoesBufferBalanca > 4)
            receptor_.despacharStringBalanca(frame);
        else
            ++receptor_.vIgnorarInteracoesBufferBalanca;
    });
}

void ConexaoBalanca::ssClientBalancaRead() {
    executarGuardado([this] {
        if (receptor_.pausa_leitura) return;  // the data waits in the socket
        const QString frame =
            objBalanca.geraStringLeitura(QString::fromLatin1(ssClientBalanca.ler(-1)));
        if (!frame.isEmpty()) receptor_.despacharStringBalanca(frame);
    });
}

// Socket errors are swallowed: no message, no reconnection until the next opening.
void ConexaoBalanca::ssClientBalancaError() {
    executarGuardado([] {});
}

}  // namespace pesagem
