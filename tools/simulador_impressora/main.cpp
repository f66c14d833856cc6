// The label printer simulator: takes raw print jobs on a TCP port (like port 9100 of a network
// label printer) and/or from a FIFO (like a printer device), saves each job as a numbered file
// in a folder and prints one line per job.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "trabalhos.h"
#include "versao.h"

namespace {

// Each connection is one job, finished when the client closes it.
void servirTcp(QTcpServer& servidor, Trabalhos& trabalhos) {
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = servidor.nextPendingConnection()) {
            auto* dados = new QByteArray;
            QObject::connect(s, &QTcpSocket::readyRead, [s, dados] { *dados += s->readAll(); });
            QObject::connect(s, &QTcpSocket::disconnected, [s, dados, &trabalhos] {
                *dados += s->readAll();
                if (!dados->isEmpty()) trabalhos.guardar(*dados, "tcp");
                delete dados;
                s->deleteLater();
                if (trabalhos.completo()) QCoreApplication::quit();
            });
        }
    });
}

// Each writer of the FIFO is one job, finished when it closes its end. The FIFO is never left
// without a reader: a writer that comes while a job is saved finds one, and what it writes is
// never thrown away with the pipe. After each job a new descriptor is opened before the old one
// is closed, so that the end of the job just read does not end the next one too.
void lerFifo(const QString& caminho, Trabalhos& trabalhos) {
    const QByteArray nome = caminho.toLocal8Bit();
    int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd >= 0 && !trabalhos.completo()) {
        QByteArray dados;
        for (;;) {
            // A writer that came before this descriptor was opened ends without a hang-up on it:
            // the time-out looks again.
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 100);
            char b[65536];
            const ssize_t n = ::read(fd, b, sizeof b);
            if (n > 0) {
                dados.append(b, n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // No writer now: the job is over, unless none has come yet.
            if (n == 0 && dados.isEmpty() && !(p.revents & POLLHUP)) continue;
            break;
        }
        const int proximo = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ::close(fd);
        fd = proximo;
        if (!dados.isEmpty()) trabalhos.guardar(dados, "fifo");
    }
    if (fd < 0)
        std::fprintf(stderr, "pesagem-abate-simulador-impressora: não foi possível abrir %s\n",
                     qPrintable(caminho));
    else
        ::close(fd);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(PESAGEM_VERSAO);
    QCommandLineParser p;
    p.setApplicationDescription(
        "Simula uma impressora de etiquetas: recebe trabalhos brutos por TCP e/ou por uma FIFO, "
        "grava cada um em um arquivo numerado e mostra uma linha por trabalho.");
    p.addHelpOption();
    p.addVersionOption();
    p.addOption({"tcp", "Porta TCP a escutar em 127.0.0.1 (0: uma porta livre).", "porta"});
    p.addOption({"fifo", "FIFO a ler (criada quando não existe).", "caminho"});
    p.addOption({"dir", "Pasta dos trabalhos (padrão: etiquetas).", "pasta", "etiquetas"});
    p.addOption({"jobs", "Termina depois de N trabalhos.", "n", "0"});
    p.process(app);
    if (!p.isSet("tcp") && !p.isSet("fifo")) {
        std::fprintf(
            stderr,
            "pesagem-abate-simulador-impressora: informe --tcp PORTA e/ou --fifo CAMINHO\n");
        return 2;
    }
    bool ok = true;
    const int limite = p.value("jobs").toInt(&ok);
    if (!ok || limite < 0) {
        std::fprintf(stderr, "pesagem-abate-simulador-impressora: --jobs inválido\n");
        return 2;
    }
    Trabalhos trabalhos(p.value("dir"), limite);
    QTcpServer servidor;
    if (p.isSet("tcp")) {
        const uint porta = p.value("tcp").toUInt(&ok);
        if (!ok || porta > 65535 || !servidor.listen(QHostAddress::LocalHost, quint16(porta))) {
            std::fprintf(
                stderr,
                "pesagem-abate-simulador-impressora: não foi possível escutar na porta %s: %s\n",
                qPrintable(p.value("tcp")), qPrintable(servidor.errorString()));
            return 1;
        }
        servirTcp(servidor, trabalhos);
        std::printf("tcp %u\n", servidor.serverPort());
    }
    std::thread fifo;
    if (p.isSet("fifo")) {
        const QString caminho = p.value("fifo");
        struct stat st {};
        if (stat(caminho.toLocal8Bit().constData(), &st) != 0 &&
            mkfifo(caminho.toLocal8Bit().constData(), 0660) != 0) {
            std::fprintf(stderr,
                         "pesagem-abate-simulador-impressora: não foi possível criar a FIFO %s\n",
                         qPrintable(caminho));
            return 1;
        }
        std::printf("fifo %s\n", qPrintable(caminho));
        fifo = std::thread(lerFifo, caminho, std::ref(trabalhos));
        fifo.detach();
    }
    std::fflush(stdout);
    return app.exec();
}
