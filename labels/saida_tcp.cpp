// A network label printer reached as tcp://HOST:PORT (raw, like port 9100), with connect and
// write time-outs.
#include <sys/socket.h>

#include <QDeadlineTimer>
#include <QTcpSocket>

#include "db/erros.h"
#include "saidas.h"
#include "sem_sigpipe.h"

namespace pesagem {

namespace {

class SaidaTcp final : public SaidaImpressora {
public:
    SaidaTcp(QString hostPorta, QString codificacao, PrazosImpressora prazos)
        : hostPorta_(std::move(hostPorta)), codificacao_(std::move(codificacao)), prazos_(prazos) {}

    void abrir() override {
        const int doisPontos = hostPorta_.lastIndexOf(':');
        bool ok = false;
        const uint porta = hostPorta_.mid(doisPontos + 1).toUInt(&ok);
        QString host = hostPorta_.left(doisPontos);
        if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
        if (doisPontos <= 0 || !ok || porta == 0 || porta > 65535)
            throw Erro("Endereço de impressora inválido: tcp://" + hostPorta_);
        socket_.connectToHost(host, quint16(porta));
        if (!socket_.waitForConnected(prazos_.conexaoMs)) throw Erro(socket_.errorString());
    }

    void escrever(const QString& texto) override {
        const SemSigpipe semSigpipe;
        socket_.write(codificarSaida(texto, codificacao_));
        QDeadlineTimer prazo(prazos_.escritaMs);
        while (socket_.bytesToWrite() > 0) {
            if (prazo.hasExpired() || !socket_.waitForBytesWritten(int(prazo.remainingTime())))
                throw Erro("Tempo esgotado enviando a tcp://" + hostPorta_ + ": " +
                           socket_.errorString());
        }
    }

    // The printer closes its end once it has the whole job. Until it does, the label may still
    // sit unread in a connection that it never accepted, so the job is done only then.
    void fechar() override {
        ::shutdown(int(socket_.socketDescriptor()), SHUT_WR);
        QDeadlineTimer prazo(prazos_.escritaMs);
        while (socket_.state() == QAbstractSocket::ConnectedState) {
            if (prazo.hasExpired())
                throw Erro("A impressora tcp://" + hostPorta_ +
                           " não recebeu a etiqueta: tempo esgotado esperando que ela a aceite");
            socket_.waitForReadyRead(int(prazo.remainingTime()));
            socket_.readAll();
        }
        socket_.abort();
    }

private:
    QString hostPorta_, codificacao_;
    PrazosImpressora prazos_;
    QTcpSocket socket_;
};

}  // namespace

std::unique_ptr<SaidaImpressora> saidaTcp(const QString& hostPorta, const QString& codificacao,
                                          const PrazosImpressora& prazos) {
    return std::make_unique<SaidaTcp>(hostPorta, codificacao, prazos);
}

}  // namespace pesagem
