#include "saidas.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace simulador {

namespace {
const QByteArray kRequisicao = QByteArrayLiteral("{RW}");
}

Saidas::Saidas(QObject* pai) : QObject(pai) {}

Saidas::~Saidas() {
    if (mestre_ >= 0) ::close(mestre_);
    if (escravo_ >= 0) ::close(escravo_);
}

QString Saidas::abrirPty(bool esperarCliente, QString& erro) {
    termios modo{};
    cfmakeraw(&modo);  // no echo, no line editing: frames pass as they are
    cfsetispeed(&modo, B9600);
    cfsetospeed(&modo, B9600);
    char nome[256] = {};
    if (::openpty(&mestre_, &escravo_, nome, &modo, nullptr) != 0) {
        erro = QString("openpty: %1").arg(std::strerror(errno));
        return {};
    }
    ::fcntl(mestre_, F_SETFL, ::fcntl(mestre_, F_GETFL) | O_NONBLOCK);
    notificador_ = new QSocketNotifier(mestre_, QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, &Saidas::lerPty);
    const QString dispositivo = QString::fromLocal8Bit(nome);
    if (esperarCliente) esperarAberturaPty(dispositivo);
    return dispositivo;
}

// The slave stays open here too, so that the station can close and reopen it freely; but the
// station flushes what waits on opening, so a presentation that must be seen whole waits for it:
// while no one holds the slave, the master reports a hang-up.
void Saidas::esperarAberturaPty(const QString& dispositivo) {
    ::close(escravo_);
    escravo_ = -1;
    notificador_->setEnabled(false);  // a hung-up master is always "readable"
    auto* vigia = new QTimer(this);
    connect(vigia, &QTimer::timeout, this, [this, vigia, dispositivo] {
        pollfd p{mestre_, POLLIN, 0};
        if (::poll(&p, 1, 0) < 0 || (p.revents & POLLHUP)) return;
        vigia->deleteLater();
        escravo_ = ::open(dispositivo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        notificador_->setEnabled(true);
        emit clienteConectado();
    });
    vigia->start(10);
}

int Saidas::abrirTcp(const QString& host, int porta, QString& erro) {
    servidor_ = new QTcpServer(this);
    if (!servidor_->listen(QHostAddress(host), quint16(porta))) {
        erro = "tcp: " + servidor_->errorString();
        return -1;
    }
    connect(servidor_, &QTcpServer::newConnection, this, &Saidas::novoCliente);
    return servidor_->serverPort();
}

void Saidas::novoCliente() {
    while (QTcpSocket* c = servidor_->nextPendingConnection()) {
        clientes_ << c;
        connect(c, &QTcpSocket::disconnected, this, [this, c] {
            clientes_.removeAll(c);
            c->deleteLater();
        });
        auto pendente = std::make_shared<QByteArray>();
        connect(c, &QTcpSocket::readyRead, this, [this, c, pendente] {
            const QByteArray r = atender(*pendente, c->readAll());
            if (!r.isEmpty()) c->write(r);
        });
        emit clienteConectado();
    }
}

void Saidas::lerPty() {
    char dados[512];
    const ssize_t n = ::read(mestre_, dados, sizeof dados);
    if (n <= 0) return;
    const QByteArray r = atender(pendentePty_, QByteArray(dados, int(n)));
    if (!r.isEmpty() && ::write(mestre_, r.constData(), size_t(r.size())) < 0) {
        // a full line drops the reply, as a busy indicator would
    }
}

QByteArray Saidas::atender(QByteArray& pendente, const QByteArray& chegou) {
    pendente += chegou;
    QByteArray respostas;
    int i;
    while ((i = pendente.indexOf(kRequisicao)) >= 0) {
        pendente.remove(0, i + kRequisicao.size());
        if (resposta) respostas += resposta();
    }
    if (pendente.size() > 64) pendente = pendente.right(kRequisicao.size() - 1);
    return respostas;
}

void Saidas::enviar(const QByteArray& dados) {
    if (mestre_ >= 0 && ::write(mestre_, dados.constData(), size_t(dados.size())) < 0) {
        // nobody reading and the line full: the frame is lost, as on a real line
    }
    for (QTcpSocket* c : clientes_) c->write(dados);
}

}  // namespace simulador
