// A port that is a file name: a device (/dev/usb/lp0, /dev/ttyUSB0), a FIFO or a plain file.
// Opened without blocking, so that a FIFO nobody reads or a device that takes nothing holds the
// screen no longer than the time-outs.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <cstring>

#include "db/erros.h"
#include "saidas.h"

namespace pesagem {

namespace {

class SaidaArquivo final : public SaidaImpressora {
public:
    SaidaArquivo(QString caminho, QString codificacao, PrazosImpressora prazos)
        : caminho_(std::move(caminho)), codificacao_(std::move(codificacao)), prazos_(prazos) {}
    ~SaidaArquivo() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void abrir() override {
        // A device is never created: a missing one is a failure, not a new file under /dev.
        const bool dispositivo = caminho_.startsWith("/dev/");
        const int flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | (dispositivo ? 0 : O_CREAT | O_TRUNC);
        const QByteArray nome = caminho_.toLocal8Bit();
        // A FIFO whose reader is between two jobs is waited for, up to the connect time-out.
        QDeadlineTimer prazo(prazos_.conexaoMs);
        while ((fd_ = ::open(nome.constData(), flags, 0644)) < 0 && errno == ENXIO &&
               !prazo.hasExpired())
            QThread::msleep(10);
        if (fd_ < 0) falhar("abrir");
    }

    void escrever(const QString& texto) override {
        const QByteArray dados = codificarSaida(texto, codificacao_);
        QDeadlineTimer prazo(prazos_.escritaMs);
        qsizetype escritos = 0;
        while (escritos < dados.size()) {
            const ssize_t n =
                ::write(fd_, dados.constData() + escritos, size_t(dados.size() - escritos));
            if (n > 0) {
                escritos += n;
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR) falhar("escrever");
            pollfd p{fd_, POLLOUT, 0};
            if (prazo.hasExpired() || ::poll(&p, 1, int(prazo.remainingTime())) == 0)
                throw Erro("Tempo esgotado escrevendo em " + caminho_);
        }
    }

    void fechar() override {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) falhar("fechar");
    }

private:
    [[noreturn]] void falhar(const char* acao) {
        throw Erro(QString("Não foi possível %1 %2: %3")
                       .arg(acao, caminho_, QString::fromLocal8Bit(strerror(errno))));
    }

    QString caminho_, codificacao_;
    PrazosImpressora prazos_;
    int fd_ = -1;
};

}  // namespace

std::unique_ptr<SaidaImpressora> saidaArquivo(const QString& caminho, const QString& codificacao,
                                              const PrazosImpressora& prazos) {
    return std::make_unique<SaidaArquivo>(caminho, codificacao, prazos);
}

}  // namespace pesagem
