#pragma once
// Where the indicator's frames go: the master side of a pseudo-terminal it creates and every
// client of its TCP port. Requests ("{RW}") are answered on the line they came from.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

namespace simulador {

class Saidas : public QObject {
    Q_OBJECT
public:
    explicit Saidas(QObject* pai = nullptr);
    ~Saidas() override;
    // The slave device path, or an empty text with erro filled. esperarCliente: clienteConectado
    // is emitted when another program first opens the device.
    QString abrirPty(bool esperarCliente, QString& erro);
    // The port listened on, or -1 with erro filled.
    int abrirTcp(const QString& host, int porta, QString& erro);
    void enviar(const QByteArray& dados);
    // Called for every "{RW}" received; what it returns is written back.
    std::function<QByteArray()> resposta;

signals:
    void clienteConectado();

private:
    void lerPty();
    void esperarAberturaPty(const QString& dispositivo);
    void novoCliente();
    QByteArray atender(QByteArray& pendente, const QByteArray& chegou);

    int mestre_ = -1, escravo_ = -1;
    QSocketNotifier* notificador_ = nullptr;
    QByteArray pendentePty_;
    QTcpServer* servidor_ = nullptr;
    QList<QTcpSocket*> clientes_;
};

}  // namespace simulador
