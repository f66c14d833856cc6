#include "sinais.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace pesagem::programa {

namespace {
// The handler only writes the signal's number to a socket the event loop watches.
int canal[2] = {-1, -1};
volatile sig_atomic_t recebidos = 0;

extern "C" void aoSinal(int sinal) {
    if (recebidos != 0) _exit(128 + sinal);  // asked twice: no more waiting
    recebidos = 1;
    const char n = char(sinal);
    [[maybe_unused]] const ssize_t escrito = write(canal[0], &n, 1);
}

void instalar(void (*manipulador)(int)) {
    struct sigaction acao {};
    acao.sa_handler = manipulador;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGINT, &acao, nullptr);
    sigaction(SIGTERM, &acao, nullptr);
}
}  // namespace

ParadaPorSinal::ParadaPorSinal() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, canal) != 0) return;
    notificador_ = new QSocketNotifier(canal[1], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, &ParadaPorSinal::recebido);
    recebidos = 0;
    instalar(aoSinal);
}

ParadaPorSinal::~ParadaPorSinal() {
    instalar(SIG_DFL);
    for (int& fd : canal) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

void ParadaPorSinal::recebido() {
    char n = 0;
    if (read(canal[1], &n, 1) != 1 || sinal_ != 0) return;
    sinal_ = n;
    std::fprintf(stderr, "pesagem-abate run: %s recebido; a estação para como ao fechar a tela\n",
                 sinal_ == SIGINT ? "SIGINT" : "SIGTERM");
    std::fflush(stderr);
    pedirFechamento();
}

// Asked again until the run ends: a screen still opening, or a box in front of it, closes once
// it can.
void ParadaPorSinal::pedirFechamento() {
    QApplication::closeAllWindows();
    auto* repetir = new QTimer(this);
    connect(repetir, &QTimer::timeout, [] { QApplication::closeAllWindows(); });
    repetir->start(250);
}

}  // namespace pesagem::programa
