#pragma once
// A scale link only delivers bytes: open, close, is-open, "bytes received", error. Framing is the
// parser's job. Reading is pulled by the receiver, so that what it does not take stays waiting.
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTcpSocket>

namespace pesagem {

class LinkBalanca : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool abrir() = 0;  // false when it failed at once; errorString() tells why
    virtual void fechar() = 0;
    virtual bool aberto() const = 0;
    virtual QByteArray ler(qint64 maximo) = 0;  // at most maximo waiting bytes; all when < 0
    virtual qint64 bytesDisponiveis() const = 0;
    virtual QString errorString() const = 0;

signals:
    void bytesRecebidos();
    void ligou();  // TCP: the connection is made
    void caiu();   // the connection ended, or the device hung up and was closed
    void erro(const QString& mensagem);
};

// QSerialPort with its settings; they survive closing, so "unchanged" means the last applied.
class LinkSerial : public LinkBalanca {
    Q_OBJECT
public:
    explicit LinkSerial(QObject* pai = nullptr);
    QSerialPort& porta() { return porta_; }
    const QSerialPort& porta() const { return porta_; }
    // The device hung up or vanished: reading it again would only repeat the error.
    static bool falhaDoDispositivo(QSerialPort::SerialPortError e);
    bool abrir() override;
    void fechar() override;
    bool aberto() const override { return porta_.isOpen(); }
    QByteArray ler(qint64 maximo) override;
    qint64 bytesDisponiveis() const override { return porta_.bytesAvailable(); }
    QString errorString() const override { return porta_.errorString(); }
    void limparBuffers();
    qint64 escrever(const QByteArray& dados);

private:
    void fecharCaido();

    QSerialPort porta_;
};

// Non-blocking TCP client: abrir() starts the connection, the event loop completes it.
class LinkTcp : public LinkBalanca {
    Q_OBJECT
public:
    explicit LinkTcp(QObject* pai = nullptr);
    void definirDestino(const QString& host, int porta);
    const QString& host() const { return host_; }
    int portaDestino() const { return porta_; }
    QTcpSocket& socket() { return socket_; }
    bool abrir() override;
    void fechar() override;
    bool aberto() const override;  // connecting or connected
    bool conectado() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    bool conectando() const { return aberto() && !conectado(); }
    QByteArray ler(qint64 maximo) override;
    qint64 bytesDisponiveis() const override { return socket_.bytesAvailable(); }
    QString errorString() const override;
    qint64 escrever(const QByteArray& dados) { return socket_.write(dados); }

private:
    QTcpSocket socket_;
    QString host_;
    int porta_ = 0;
    QString erroPorta_;  // a port no socket can use: refused before connecting
};

}  // namespace pesagem
