#pragma once
// Printers for the label tests: a loopback raw listener, a FIFO reader, and the throwaway CUPS
// server of the test command (PESAGEM_TEST_CUPS_DIR holds what its queues printed).
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <future>

namespace pesagem::teste {

// Accepts connections and keeps each job (the bytes of one connection), in connection order.
class ImpressoraTcp {
public:
    ImpressoraTcp() { servidor.listen(QHostAddress::LocalHost, 0); }
    QString porta() const { return "tcp://127.0.0.1:" + QString::number(servidor.serverPort()); }
    // The jobs finished once n of them are, or when the time is up.
    QList<QByteArray> trabalhos(int n, int ms = 10000) {
        for (QDeadlineTimer prazo(ms); !prazo.hasExpired() && prontos() < n;) {
            servidor.waitForNewConnection(10);
            while (QTcpSocket* s = servidor.nextPendingConnection())
                conexoes.push_back({s, {}, false});
            for (Conexao& c : conexoes) {
                if (c.fim) continue;
                c.socket->waitForReadyRead(10);
                c.dados += c.socket->readAll();
                c.fim = c.socket->state() == QAbstractSocket::UnconnectedState;
            }
        }
        QList<QByteArray> r;
        for (const Conexao& c : conexoes)
            if (c.fim) r << c.dados;
        return r;
    }
    QTcpServer servidor;

private:
    struct Conexao {
        QTcpSocket* socket;
        QByteArray dados;
        bool fim;
    };
    int prontos() const {
        int n = 0;
        for (const Conexao& c : conexoes) n += c.fim;
        return n;
    }
    std::vector<Conexao> conexoes;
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
