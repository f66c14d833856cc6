#include "link_balanca.h"

namespace pesagem {

namespace {
// The serial driver keeps what the receiver has not taken yet; beyond this the kernel holds it.
constexpr qint64 kBufferLeituraSerial = 4096;
}  // namespace

LinkSerial::LinkSerial(QObject* pai) : LinkBalanca(pai) {
    porta_.setPortName(QStringLiteral("COM1"));
    porta_.setBaudRate(QSerialPort::Baud9600);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setParity(QSerialPort::NoParity);
    porta_.setFlowControl(QSerialPort::NoFlowControl);
    porta_.setReadBufferSize(kBufferLeituraSerial);
    connect(&porta_, &QSerialPort::readyRead, this, &LinkBalanca::bytesRecebidos);
    connect(&porta_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError) emit erro(porta_.errorString());
    });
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
    connect(&socket_, &QTcpSocket::readyRead, this, &LinkBalanca::bytesRecebidos);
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
