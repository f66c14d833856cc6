// A network label printer reached as tcp://HOST:PORT (raw, like port 9100), with connect and
// write time-outs. A label counts as printed only once the printer took all of it: every byte
// acknowledged and the connection closed in order after the station closed its end. A printer
// that closes early or reads part resets the connection instead; one that never reads costs the
// time-out. The printer's name is looked up within the connect time-out.
#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "db/erros.h"
#include "resolucao_nome.h"
#include "saidas.h"

namespace pesagem {

namespace {

QString textoErro(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

class SaidaTcp final : public SaidaImpressora {
public:
    SaidaTcp(QString hostPorta, QString codificacao, PrazosImpressora prazos)
        : hostPorta_(std::move(hostPorta)), codificacao_(std::move(codificacao)), prazos_(prazos) {}
    ~SaidaTcp() override {
        if (fd_ < 0) return;
        // A job not finished is dropped at once: a printer that reads it late must not print half
        // a label, or one the operator reprints.
        const linger agora{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &agora, sizeof agora);
        ::close(fd_);
    }

    void abrir() override {
        const int doisPontos = hostPorta_.lastIndexOf(':');
        bool ok = false;
        const uint porta = hostPorta_.mid(doisPontos + 1).toUInt(&ok);
        QString host = hostPorta_.left(doisPontos);
        if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
        if (doisPontos <= 0 || !ok || porta == 0 || porta > 65535)
            throw Erro("Endereço de impressora inválido: tcp://" + hostPorta_);
        // One deadline for finding the printer and reaching it.
        const QDeadlineTimer prazo(prazos_.conexaoMs);
        const Enderecos enderecos = resolverEnderecos(host, quint16(porta), prazo);
        int erro = ETIMEDOUT;
        for (addrinfo* a = enderecos.get(); a && fd_ < 0; a = a->ai_next)
            erro = conectar(*a, prazo);
        if (fd_ < 0) throw Erro(textoErro(erro));
    }

    void escrever(const QString& texto) override {
        const QByteArray dados = codificarSaida(texto, codificacao_);
        const QDeadlineTimer prazo(prazos_.escritaMs);
        for (qsizetype enviados = 0; enviados < dados.size();) {
            const ssize_t n = ::send(fd_, dados.constData() + enviados,
                                     size_t(dados.size() - enviados), MSG_NOSIGNAL);
            if (n > 0) {
                enviados += n;
                continue;
            }
            if (errno == EINTR) continue;
            if (errno != EAGAIN)
                throw Erro(QString("A impressora tcp://%1 fechou a conexão com %2 de %3 bytes da "
                                   "etiqueta enviados: %4")
                               .arg(hostPorta_)
                               .arg(enviados)
                               .arg(dados.size())
                               .arg(textoErro(errno)));
            pollfd p{fd_, POLLOUT, 0};
            if (prazo.hasExpired() || ::poll(&p, 1, int(prazo.remainingTime())) == 0)
                throw Erro("Tempo esgotado enviando a tcp://" + hostPorta_ + ": a impressora não " +
                           "lê a etiqueta");
        }
    }

    // The station closes its end; the printer, once it has read the whole job, closes its own.
    void fechar() override {
        ::shutdown(fd_, SHUT_WR);
        const QDeadlineTimer prazo(prazos_.escritaMs);
        bool fimLido = false;
        for (;;) {
            // What a printer says back is read and not kept; its end or a reset are noted.
            int erro = 0;
            char resposta[512];
            while (!fimLido && !erro) {
                const ssize_t k = ::recv(fd_, resposta, sizeof resposta, MSG_DONTWAIT);
                if (k == 0) fimLido = true;
                if (k < 0 && errno == EAGAIN) break;
                if (k < 0 && errno != EINTR) erro = errno;
            }
            socklen_t n = sizeof erro;
            if (!erro) ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &erro, &n);
            if (erro)
                throw Erro(QString("A impressora tcp://%1 fechou a conexão sem ler a etiqueta "
                                   "inteira (%2)")
                               .arg(hostPorta_, textoErro(erro)));
            int pendentes = 0;
            ::ioctl(fd_, SIOCOUTQ, &pendentes);
            if (fimLido && pendentes == 0) break;
            if (prazo.hasExpired())
                throw Erro("A impressora tcp://" + hostPorta_ +
                           " não recebeu a etiqueta: tempo esgotado esperando que ela a aceite");
            // The printer's end still to come, or the last bytes still to be acknowledged.
            if (fimLido) {
                QThread::msleep(5);
                continue;
            }
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, int(prazo.remainingTime()));
        }
        ::close(fd_);
        fd_ = -1;
    }

private:
    // Returns 0 with fd_ connected, else the error of this address.
    int conectar(const addrinfo& a, const QDeadlineTimer& prazo) {
        const int fd =
            ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
        if (fd < 0) return errno;
        int erro = 0;
        if (::connect(fd, a.ai_addr, a.ai_addrlen) != 0) {
            erro = errno;
            if (erro == EINPROGRESS) {
                pollfd p{fd, POLLOUT, 0};
                if (::poll(&p, 1, int(prazo.remainingTime())) <= 0) {
                    erro = ETIMEDOUT;
                } else {
                    socklen_t n = sizeof erro;
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &n);
                }
            }
        }
        if (erro) {
            ::close(fd);
            return erro;
        }
        fd_ = fd;
        return 0;
    }

    QString hostPorta_, codificacao_;
    PrazosImpressora prazos_;
    int fd_ = -1;
};

}  // namespace

std::unique_ptr<SaidaImpressora> saidaTcp(const QString& hostPorta, const QString& codificacao,
                                          const PrazosImpressora& prazos) {
    return std::make_unique<SaidaTcp>(hostPorta, codificacao, prazos);
}

}  // namespace pesagem
