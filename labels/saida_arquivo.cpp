// A port that is a file name: a device (/dev/usb/lp0, /dev/ttyUSB0), a FIFO or a plain file.
// Opened without blocking, so that a FIFO nobody reads or a device that takes nothing holds the
// screen no longer than the time-outs.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "db/erros.h"
#include "saidas.h"
#include "sem_sigpipe.h"

namespace pesagem {

namespace {

// A FIFO's reader tells one job from the next only by seeing, between them, a moment without
// writers. The next job to a FIFO therefore waits a little after the previous one closed.
constexpr int kIntervaloFifoMs = 100;
std::mutex mutexFifos;
std::map<QByteArray, QElapsedTimer> fifosFechadas;

void esperarIntervaloFifo(const QByteArray& nome) {
    qint64 falta = 0;
    {
        std::lock_guard<std::mutex> l(mutexFifos);
        const auto it = fifosFechadas.find(nome);
        if (it != fifosFechadas.end()) falta = kIntervaloFifoMs - it->second.elapsed();
    }
    if (falta > 0) QThread::msleep(ulong(falta));
}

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
        esperarIntervaloFifo(nome);
        // A FIFO whose reader is between two jobs is waited for, up to the connect time-out.
        QDeadlineTimer prazo(prazos_.conexaoMs);
        while ((fd_ = ::open(nome.constData(), flags, 0644)) < 0 && errno == ENXIO &&
               !prazo.hasExpired())
            QThread::msleep(10);
        if (fd_ < 0) falhar("abrir");
    }

    void escrever(const QString& texto) override {
        const QByteArray dados = codificarSaida(texto, codificacao_);
        const SemSigpipe semSigpipe;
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

    // A FIFO's reader that goes away before taking the whole label would lose it with the pipe:
    // the label counts as printed once the reader has read all of it.
    void fechar() override {
        struct stat st {};
        const bool fifo = ::fstat(fd_, &st) == 0 && S_ISFIFO(st.st_mode);
        if (fifo) {
            QDeadlineTimer prazo(prazos_.escritaMs);
            int pendentes = 0;
            while (::ioctl(fd_, FIONREAD, &pendentes) == 0 && pendentes > 0) {
                if (prazo.hasExpired())
                    throw Erro(QString("Tempo esgotado esperando que o leitor de %1 leia a "
                                       "etiqueta (%2 bytes não lidos)")
                                   .arg(caminho_)
                                   .arg(pendentes));
                QThread::msleep(2);
            }
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) falhar("fechar");
        if (fifo) {
            std::lock_guard<std::mutex> l(mutexFifos);
            fifosFechadas[caminho_.toLocal8Bit()].start();
        }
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
