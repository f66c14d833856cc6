#pragma once
// Printers for the label tests: a loopback raw listener, a FIFO reader, and the throwaway CUPS
// server of the test command (PESAGEM_TEST_CUPS_DIR holds what its queues printed).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QTcpServer>
#include <QThread>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace pesagem::teste {

// Accepts connections on a thread of its own, as a printer does while the station waits for it,
// and keeps each job (the bytes of one connection, read until the station closes its end; then
// the printer closes its own), in connection order. Its mode makes it a printer that lies.
class ImpressoraTcp {
public:
    enum class Modo {
        Normal,
        LeParte,       // reads the first 10 bytes of a job and closes
        FechaSemLer,   // closes each connection as soon as it accepts it
        AceitaSemLer,  // accepts and never reads nor closes
    };
    std::atomic<Modo> modo{Modo::Normal};

    ImpressoraTcp() {
        escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), n);
        ::listen(escuta_, 16);
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { servir(); });
    }
    ~ImpressoraTcp() {
        fim_ = true;
        thread_.join();
        ::close(escuta_);
        for (int c : abertas_) ::close(c);
    }
    int conexoes() const { return conexoes_; }
    QString porta() const { return "tcp://127.0.0.1:" + QString::number(porta_); }
    // The jobs finished once n of them are, or when the time is up.
    QList<QByteArray> trabalhos(int n, int ms = 10000) {
        for (QDeadlineTimer prazo(ms); !prazo.hasExpired(); QThread::msleep(10)) {
            std::lock_guard<std::mutex> l(mutex_);
            if (trabalhos_.size() >= n) break;
        }
        std::lock_guard<std::mutex> l(mutex_);
        return trabalhos_;
    }

private:
    void servir() {
        while (!fim_) {
            pollfd p{escuta_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(escuta_, nullptr, nullptr);
            if (c < 0) continue;
            ++conexoes_;
            QByteArray dados;
            char b[65536];
            const Modo m = modo;
            if (m == Modo::AceitaSemLer) {
                abertas_ << c;
                continue;
            }
            if (m == Modo::LeParte)
                while (dados.size() < 10) {
                    const ssize_t k = ::read(c, b, size_t(10 - dados.size()));
                    if (k <= 0) break;
                    dados.append(b, k);
                }
            if (m == Modo::Normal)
                for (ssize_t k; (k = ::read(c, b, sizeof b)) > 0;) dados.append(b, k);
            ::close(c);
            // A connection that brought nothing (the station's probe) is no job.
            if (m != Modo::Normal || dados.isEmpty()) continue;
            std::lock_guard<std::mutex> l(mutex_);
            trabalhos_ << dados;
        }
    }
    int escuta_ = -1, porta_ = 0;
    std::atomic<int> conexoes_{0};
    QList<int> abertas_;
    std::atomic<bool> fim_{false};
    std::mutex mutex_;
    QList<QByteArray> trabalhos_;
    std::thread thread_;
};

// A FIFO read by a thread until the first writer closes it.
class LeitorFifo {
public:
    explicit LeitorFifo(QString caminho) : caminho_(std::move(caminho)) {
        mkfifo(caminho_.toLocal8Bit().constData(), 0600);
    }
    void ler() {
        resultado_ = std::async(std::launch::async, [c = caminho_] {
            QFile f(c);
            if (!f.open(QIODevice::ReadOnly)) return QByteArray();
            return f.readAll();
        });
    }
    QByteArray lido() { return resultado_.get(); }
    const QString& caminho() const { return caminho_; }

private:
    QString caminho_;
    std::future<QByteArray> resultado_;
};

// What a queue of the test CUPS server printed last ("generic.out", "zebra.out"), once it is
// there and, when anterior is given, different from it.
inline QByteArray saidaCups(const QString& arquivo, const QByteArray& anterior = {},
                            int ms = 20000) {
    const QString caminho = qEnvironmentVariable("PESAGEM_TEST_CUPS_DIR") + "/out/" + arquivo;
    QDeadlineTimer prazo(ms);
    do {
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray d = f.readAll();
            if (d != anterior || ms == 0) return d;
        }
        QThread::msleep(50);
    } while (!prazo.hasExpired());
    return anterior;
}

inline QByteArray lerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace pesagem::teste
