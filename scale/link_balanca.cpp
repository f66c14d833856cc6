#include "link_balanca.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace pesagem {

namespace {
// The links keep what the receiver has not taken yet up to this; beyond it the kernel holds it,
// so a paused station never reads a scale's stream into memory.
constexpr qint64 kBufferLeitura = 4096;

// A scale never writes to us, so only keep-alive probes tell a dead peer (a converter that
// rebooted, a cut cable) from a silent one: idle 5 s, then 3 probes 1 s apart.
void ligarKeepAlive(QTcpSocket& s) {
    s.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const qintptr fd = s.socketDescriptor();
    if (fd < 0) return;
    const int ocioso = 5, intervalo = 1, sondas = 3;
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPIDLE, &ocioso, sizeof ocioso);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPINTVL, &intervalo, sizeof intervalo);
    ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPCNT, &sondas, sizeof sondas);
}
}  // namespace

LinkSerial::LinkSerial(QObject* pai) : LinkBalanca(pai) {
    porta_.setPortName(QStringLiteral("COM1"));
    porta_.setBaudRate(QSerialPort::Baud9600);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setParity(QSerialPort::NoParity);
    porta_.setFlowControl(QSerialPort::NoFlowControl);
    porta_.setReadBufferSize(kBufferLeitura);
    connect(&porta_, &QSerialPort::readyRead, this, &LinkBalanca::bytesRecebidos);
    connect(&porta_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::NoError) return;
        emit erro(porta_.errorString());
        // A device that hung up keeps its descriptor readable: left open, every turn of the event
        // loop would read it again and fail again. It is closed once the error is delivered.
        if (falhaDoDispositivo(e) && porta_.isOpen())
            QMetaObject::invokeMethod(this, &LinkSerial::fecharCaido, Qt::QueuedConnection);
    });
}

void LinkSerial::fecharCaido() {
    if (!porta_.isOpen()) return;
    porta_.close();
    emit caiu();
}

bool LinkSerial::falhaDoDispositivo(QSerialPort::SerialPortError e) {
    return e == QSerialPort::ResourceError || e == QSerialPort::ReadError ||
           e == QSerialPort::DeviceNotFoundError || e == QSerialPort::PermissionError;
}

bool LinkSerial::abrir() {
    if (!porta_.open(QIODevice::ReadWrite)) return false;
    // DTR and RTS held inactive; a line that cannot drive them (a pseudo-terminal) is fine.
    porta_.setDataTerminalReady(false);
    if (porta_.flowControl() != QSerialPort::HardwareControl) porta_.setRequestToSend(false);
    porta_.clearError();
    return true;
}

void LinkSerial::fechar() {
    if (!porta_.isOpen()) return;
    porta_.clear(QSerialPort::AllDirections);
    porta_.close();
}

QByteArray LinkSerial::ler(qint64 maximo) {
    return maximo < 0 ? porta_.readAll() : porta_.read(maximo);
}

void LinkSerial::limparBuffers() {
    if (porta_.isOpen()) porta_.clear(QSerialPort::AllDirections);
}

qint64 LinkSerial::escrever(const QByteArray& dados) { return porta_.write(dados); }

LinkTcp::LinkTcp(QObject* pai) : LinkBalanca(pai) {
    socket_.setReadBufferSize(kBufferLeitura);
    connect(&socket_, &QTcpSocket::readyRead, this, &LinkBalanca::bytesRecebidos);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        ligarKeepAlive(socket_);
        emit ligou();
    });
    connect(&socket_, &QTcpSocket::disconnected, this, &LinkBalanca::caiu);
    connect(&socket_, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError) { emit erro(socket_.errorString()); });
}

void LinkTcp::definirDestino(const QString& host, int porta) {
    host_ = host;
    porta_ = porta;
}

bool LinkTcp::abrir() {
    erroPorta_.clear();
    if (porta_ < 0 || porta_ > 65535) {
        erroPorta_ = QStringLiteral("Invalid port %1").arg(porta_);
        return false;
    }
    socket_.connectToHost(host_, quint16(porta_));
    return socket_.state() != QAbstractSocket::UnconnectedState;
}

void LinkTcp::fechar() {
    if (socket_.state() == QAbstractSocket::UnconnectedState) return;
    socket_.abort();
}

QString LinkTcp::errorString() const {
    return erroPorta_.isEmpty() ? socket_.errorString() : erroPorta_;
}

bool LinkTcp::aberto() const { return socket_.state() != QAbstractSocket::UnconnectedState; }

QByteArray LinkTcp::ler(qint64 maximo) {
    return maximo < 0 ? socket_.readAll() : socket_.read(maximo);
}

}  // namespace pesagem
