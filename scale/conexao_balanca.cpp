#include "conexao_balanca.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <array>

#include "consulta.h"
#include "erros.h"
#include "guarda.h"
#include "interface_usuario.h"
#include "log_balanca.h"
#include "monitor_balanca.h"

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
    auto guardar = [](QStringList& lista, const QString& f) {
        lista << f;
        if (lista.size() > kQuadrosLogBalanca) lista.remove(0, lista.size() - kQuadrosLogBalanca);
    };
    guardar(receptor.stringbalanca, frame);
    if (!frame.isEmpty()) guardar(receptor.stringbalancaLog, frame);
}

QStringList cortarQuadros(TBalanca& parser, const QString& recebido) {
    // The parser keeps at most 200 characters: it is fed in pieces small enough that nothing
    // received is cut off before its frames are taken out.
    const int tamanho = parser.TamanhoBuffer > 0 ? parser.TamanhoBuffer : 25;
    const int passo = std::clamp(200 - tamanho, 1, 50);
    QStringList quadros;
    qsizetype i = 0;
    do {
        QString q = parser.geraStringLeitura(recebido.mid(i, passo));
        while (!q.isEmpty()) {
            quadros << q;
            q = parser.geraStringLeitura({});
        }
        i += passo;
    } while (i < recebido.size());
    return quadros;
}

ConfiguracaoSerial ConfiguracaoSerial::daLinha(const db::TQuery& q) {
    return {q.valor("PORTA"),       q.valor("BITS_SEGUNDOS"), q.valor("BITS_DADOS"),
            q.valor("BITS_PARADA"), q.valor("PARIDADE"),      q.valor("CONTROLE_FLUXO")};
}

ConexaoBalanca::ConexaoBalanca(ReceptorBalanca& receptor, InterfaceUsuario& ui, QObject* pai)
    : QObject(pai), receptor_(receptor), ui_(ui) {
    connect(&portaSerial_, &LinkBalanca::bytesRecebidos, this, &ConexaoBalanca::ComPortRxChar);
    connect(&socket_, &LinkBalanca::bytesRecebidos, this, &ConexaoBalanca::ssClientBalancaRead);
    connect(&socket_, &LinkBalanca::erro, this, &ConexaoBalanca::ssClientBalancaError);
    connect(&socket_, &LinkBalanca::ligou, this, [this] { ligou(); });
    connect(&socket_, &LinkBalanca::caiu, this, [this] { caiu(socket_.errorString()); });
    connect(&portaSerial_, &LinkBalanca::caiu, this, [this] { caiu(portaSerial_.errorString()); });
    reconexao_.setSingleShot(true);
    connect(&reconexao_, &QTimer::timeout, this,
            [this] { executarGuardado([this] { reconectar(); }); });
    connect(&verificacao_, &QTimer::timeout, this,
            [this] { executarGuardado([this] { verificar(); }); });
}

ConexaoBalanca::~ConexaoBalanca() {
    // Closing the links below must not reach this half-destroyed object through their signals.
    portaSerial_.disconnect(this);
    socket_.disconnect(this);
    encerrarTruTest();
    fecharPortaComunicacao(portaSerial_);
    fecharPortaComunicacao(socket_);
}

void ConexaoBalanca::configurarBalanca(const TParametrizacaoPeriferico& p) {
    parametros_ = p;
    configurarParser(parser_, p);
    if (p.protocoloCapturaPeso == 2 && !truTest_) {
        // The period is a 16-bit count of milliseconds: kept within it rather than wrapped.
        const qint16 periodo = qint16(std::clamp(p.TempoEspera, 0, 32767));
        truTest_.reset(TTruTest::SolicitarPesagens(portaSerial_, periodo));
    }
}

void ConexaoBalanca::encerrarTruTest() {
    if (!truTest_) return;
    truTest_->terminarEAguardar();
    truTest_.reset();
}

void ConexaoBalanca::encerrar() {
    encerrada_ = true;
    monitorando_ = false;
    reconexao_.stop();
    verificacao_.stop();
    encerrarTruTest();
    fecharPortaComunicacao(portaSerial_);
    fecharPortaComunicacao(socket_);
    atualizarEstado();
}

void ConexaoBalanca::abrirConexaoBalanca() {
    if (encerrada_) return;
    // Parameters that failed to load are named as such, not as an unreachable port ":0".
    const QString problema = problemaLinkBalanca(parametros_);
    if (!problema.isEmpty()) {
        ui_.mensagem(tituloAdvertencia(), problema, TipoMensagem::Aviso);
        return;
    }
    abrindo_ = true;
    const auto fim = qScopeGuard([this] { abrindo_ = false; });
    ++geracao_;
    monitorando_ = true;
    reconexao_.stop();
    atrasoMs_ = atrasoInicialMs_;
    ultimoErro_.clear();
    ultimaAtividade_.start();
    verificacao_.start(std::clamp(semDadosMs_ / 4, 20, 500));
    if (!serial()) {
        fecharPortaComunicacao(socket_);
        abrirPortaComunicacao(socket_, parametros_);
        verificarConexaoSocket(socket_);
        abrirPortaComunicacao(socket_, parametros_);
        abrindo_ = false;
        atualizarEstado();
    } else {
        const bool aberta = abrirSerial();
        abrindo_ = false;
        atualizarEstado();
        // The operator has to see to a device that is not there; it is looked for again meanwhile.
        if (!aberta)
            ui_.mensagem(kTituloAdvertencia,
                         "Porta de Comunicação parametrizada \"" + destinoLigacao() +
                             "\" não existe ou está indisponível.",
                         TipoMensagem::Aviso);
    }
}

// Opens the serial port with the workstation row's settings; false when it did not open.
bool ConexaoBalanca::abrirSerial() {
    if (!linhaEstacao_ || linhaEstacao_->Eof()) return false;
    const ConfiguracaoSerial c = ConfiguracaoSerial::daLinha(*linhaEstacao_);
    const QString porta = c.PORTA.toString();
    if (!portaSerialExiste(porta)) {
        ultimoErro_ = QStringLiteral("dispositivo ausente");
        return false;
    }
    // From here on a failure leaves the port as it is, without a message.
    try {
        portaSerial_.fechar();
        portaSerial_.porta().setPortName(porta);
        aplicarConfiguracaoSerial(c);
        if (portaSerial_.abrir()) {
            portaSerial_.limparBuffers();
            ligou();
            return true;
        }
        ultimoErro_ = portaSerial_.errorString();
    } catch (const std::exception&) {
    }
    return false;
}

QString ConexaoBalanca::destinoLigacao() const {
    if (!serial()) return parametros_.balancaIP + ":" + QString::number(parametros_.balancaIpPorta);
    if (linhaEstacao_ && !linhaEstacao_->Eof()) return linhaEstacao_->valor("PORTA").toString();
    return portaSerial_.porta().portName();
}

void ConexaoBalanca::ligou() {
    parser_.descartarRecebido();
    ultimaAtividade_.start();
    conectadoHa_.start();
    ultimoErro_.clear();
    atualizarEstado();
}

void ConexaoBalanca::caiu(const QString& motivo) {
    if (!motivo.isEmpty()) ultimoErro_ = motivo;
    // A link that held for a while starts the delays again; one that keeps dropping waits longer.
    if (conectadoHa_.isValid() && conectadoHa_.elapsed() >= 2 * atrasoMaximoMs_)
        atrasoMs_ = atrasoInicialMs_;
    conectadoHa_.invalidate();
    // Decided once whatever closed it has finished: an opening in progress is not a drop.
    QTimer::singleShot(0, this, [this] { executarGuardado([this] { verificar(); }); });
}

// The periodic look at the link while weighing runs: a stop ends the watch, a link that is down
// gets its next attempt scheduled, and a connection that never completes is given up.
void ConexaoBalanca::verificar() {
    if (!monitorando_) return;
    if (!abrindo_ && !receptor_.pesando()) {
        monitorando_ = false;
        reconexao_.stop();
        verificacao_.stop();
        atualizarEstado();
        return;
    }
    if (!serial() && socket_.conectando() && ultimaAtividade_.elapsed() > semDadosMs_) {
        socket_.fechar();  // "host unreachable" may take minutes to come by itself
        ultimoErro_ = QStringLiteral("sem resposta à conexão");
    }
    const bool aberto = serial() ? portaSerial_.aberto() : socket_.aberto();
    if (!aberto && !abrindo_ && !reconexao_.isActive()) {
        reconexao_.start(atrasoMs_);
        atrasoMs_ = std::min(2 * atrasoMs_, atrasoMaximoMs_);
    }
    // Data left waiting (reading was paused, or the read buffer was full) is taken now.
    if (serial() ? portaSerial_.bytesDisponiveis() > 0 : socket_.bytesDisponiveis() > 0)
        serial() ? ComPortRxChar() : ssClientBalancaRead();
    atualizarEstado();
}

// One more attempt, without boxes: the operator was told at the start, and the screen shows it.
void ConexaoBalanca::reconectar() {
    if (!monitorando_ || !receptor_.pesando()) return;
    ++geracao_;
    ultimaAtividade_.start();
    if (serial()) {
        if (!portaSerial_.aberto()) abrirSerial();
    } else if (!socket_.conectado()) {
        socket_.fechar();
        socket_.definirDestino(parametros_.balancaIP, parametros_.balancaIpPorta);
        if (!socket_.abrir()) ultimoErro_ = socket_.errorString();
    }
    verificar();
}

void ConexaoBalanca::atualizarEstado() {
    using S = EstadoLigacao::Situacao;
    // The opening closes and reconnects on purpose: what it passes through is no change of state.
    if (abrindo_) return;
    if (!monitorando_) return estado_.definir(S::Parada, destinoLigacao());
    if (!serial() && socket_.conectando()) return;  // stays as it was until it is decided
    const bool aberto = serial() ? portaSerial_.aberto() : socket_.conectado();
    if (!aberto)
        estado_.definir(
            S::Desconectada,
            destinoLigacao() + (ultimoErro_.isEmpty() ? QString() : ": " + ultimoErro_));
    else
        estado_.definir(ultimaAtividade_.elapsed() >= semDadosMs_ ? S::SemDados : S::Conectada,
                        destinoLigacao());
}

void ConexaoBalanca::aplicarConfiguracaoSerial(const ConfiguracaoSerial& c) {
    QSerialPort& porta = portaSerial_.porta();
    static constexpr std::array<int, 15> kVelocidades = {110,   300,   600,    1200,   2400,
                                                         4800,  9600,  14400,  19200,  38400,
                                                         56000, 57600, 115200, 128000, 256000};
    const double velocidade = c.BITS_SEGUNDOS.isNull() ? -1 : c.BITS_SEGUNDOS.toDouble();
    for (int v : kVelocidades)
        if (velocidade == v) porta.setBaudRate(v);
    const double dados = c.BITS_DADOS.isNull() ? -1 : c.BITS_DADOS.toDouble();
    if (dados >= 5 && dados <= 8 && dados == int(dados))
        porta.setDataBits(QSerialPort::DataBits(int(dados)));
    // 1.5 as well: a POSIX line has no setting of its own for it; its two-stop-bit setting is
    // what makes a UART send 1.5 with five data bits, and asking QSerialPort for 1.5 would fail
    // the opening.
    const double parada = c.BITS_PARADA.isNull() ? -1 : c.BITS_PARADA.toDouble();
    porta.setStopBits(parada == 1 ? QSerialPort::OneStop : QSerialPort::TwoStop);
    const QString paridade = c.PARIDADE.toString();  // compared exactly, case included
    porta.setParity(paridade == QStringLiteral("Nenhum")  ? QSerialPort::NoParity
                    : paridade == QStringLiteral("Par")   ? QSerialPort::EvenParity
                    : paridade == QStringLiteral("Ímpar") ? QSerialPort::OddParity
                    : paridade == QStringLiteral("Marca") ? QSerialPort::MarkParity
                                                          : QSerialPort::SpaceParity);
    const QString fluxo = c.CONTROLE_FLUXO.toString();
    if (fluxo == QStringLiteral("Nenhum"))
        porta.setFlowControl(QSerialPort::NoFlowControl);
    else if (fluxo == QStringLiteral("Hardware"))
        porta.setFlowControl(QSerialPort::HardwareControl);
    else if (fluxo == QStringLiteral("Software"))
        porta.setFlowControl(QSerialPort::SoftwareControl);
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
    executarGuardado([this] { receber(portaSerial_, true); });
}

void ConexaoBalanca::ssClientBalancaRead() {
    executarGuardado([this] { receber(socket_, false); });
}

// Takes what is waiting and hands on every whole frame in it, oldest first, so that the last
// weight shown is the newest the scale sent. The dispatch lets the event loop run: an arrival
// meanwhile is left for the next turn instead of being read in between, or frames would pass
// one another.
void ConexaoBalanca::receber(LinkBalanca& link, bool serial) {
    if (recebendo_) return;
    recebendo_ = true;
    const auto fim = qScopeGuard([this] { recebendo_ = false; });
    if (!serial && receptor_.pausa_leitura) return;  // the data waits in the socket
    if (!link.aberto() || link.bytesDisponiveis() <= 0) return;
    const int geracao = geracao_;
    const QByteArray bytes = link.ler(-1);
    if (aoReceber_) aoReceber_(bytes);
    const QStringList quadros = cortarQuadros(parser_, QString::fromLatin1(bytes));
    for (const QString& q : quadros) {
        if (geracao != geracao_) break;  // reopened: what the old link held is gone
        entregar(q, serial);
    }
    if (link.aberto() && link.bytesDisponiveis() > 0)
        QMetaObject::invokeMethod(
            this, serial ? &ConexaoBalanca::ComPortRxChar : &ConexaoBalanca::ssClientBalancaRead,
            Qt::QueuedConnection);
}

LeituraQuadro ConexaoBalanca::lerQuadro(const QString& frame) {
    LeituraQuadro l = parser_.ler(frame);
    l.hora = QDateTime::currentDateTimeUtc();
    return l;
}

// A frame is read only when it is handed on: the parser's count towards stability sees exactly
// the frames the screen weighs.
void ConexaoBalanca::entregar(const QString& frame, bool serial) {
    ultimaAtividade_.start();
    if (estado_.situacao() != EstadoLigacao::Situacao::Conectada) atualizarEstado();
    if (!serial) {
        if (!frame.isEmpty() && !receptor_.pausa_leitura)
            receptor_.receberLeitura(lerQuadro(frame));
        return;
    }
    if (semConteudo(frame) || receptor_.pausa_leitura) return;  // the frame is lost
    if (receptor_.vIgnorarInteracoesBufferBalanca > 4)
        receptor_.receberLeitura(lerQuadro(frame));
    else
        ++receptor_.vIgnorarInteracoesBufferBalanca;
}

// Socket errors raise nothing and show no box: the link's state says it, and a drop is reopened.
void ConexaoBalanca::ssClientBalancaError() {
    executarGuardado([this] {
        if (!socket_.aberto()) caiu(socket_.errorString());
    });
}

}  // namespace pesagem
