/*
 * A single thread polls the listening socket, a wake-up pipe and both ends of each connection, and
 * copies bytes through unchanged. A relay function asks for a cut by returning false, and rodar
 * then closes both sockets of that pair. The test's thread sets only atomics, so pares_ needs no
 * lock: it belongs to the relay thread until the destructor has joined it.
 */
#include "proxy_pg.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace pesagem::teste {

namespace {

// The simple-query message COMMIT and the server's CommandComplete for it.
const std::string kCommit(
    "Q\0\0\0\x0b"
    "COMMIT\0",
    12);
// The explicit length keeps the zero bytes inside the text. The length field is 11, four bytes for
// itself and seven for COMMIT with its terminator; the type byte makes 12. The literal is split
// because the C of COMMIT would otherwise be read as part of the hex escape.
const std::string kCommitFeito(
    "C\0\0\0\x0b"
    "COMMIT\0",
    12);

int conectar(const std::string& host, int porta) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(porta));
    ::inet_pton(AF_INET, host.c_str(), &a.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool escreverTudo(int fd, const char* dados, size_t n) {
    while (n > 0) {
        // write may take only part of the buffer, so the loop goes on from where it stopped.
        const ssize_t k = ::write(fd, dados, n);
        if (k <= 0) return false;
        dados += k;
        n -= size_t(k);
    }
    return true;
}

// Looks for a message in what arrived, counting the tail of the previous read.
bool contem(std::string& cauda, const char* dados, size_t n, const std::string& mensagem) {
    // If COMMIT arrives as 5 bytes and then 7, the first call keeps the 5 in cauda and the second
    // finds all 12.
    const std::string janela = cauda + std::string(dados, n);
    cauda = janela.substr(janela.size() > mensagem.size() ? janela.size() - mensagem.size() : 0);
    return janela.find(mensagem) != std::string::npos;
}

}  // namespace

ProxyPg::ProxyPg(const QString& hostServidor, int portaServidor)
    : host_(hostServidor.toStdString()), portaServidor_(portaServidor) {
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one and getsockname reads it back for porta().
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (::bind(escuta_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(escuta_, 16) != 0 ||
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n) != 0 || ::pipe(despertar_) != 0)
        throw std::runtime_error("proxy: socket");
    porta_ = ntohs(a.sin_port);
    // Started last, since rodar uses the sockets and the pipe at once.
    thread_ = std::thread([this] { rodar(); });
}

ProxyPg::~ProxyPg() {
    // Set before the byte is written, so the loop that wakes up finds it true.
    fim_ = true;
    const char c = 0;
    (void)!::write(despertar_[1], &c, 1);
    thread_.join();
    for (Par& p : pares_) {
        ::close(p.cliente);
        ::close(p.servidor);
    }
    ::close(escuta_);
    ::close(despertar_[0]);
    ::close(despertar_[1]);
}

bool ProxyPg::repassarDoCliente(Par& p) {
    char b[65536];
    const ssize_t n = ::read(p.cliente, b, sizeof b);
    if (n <= 0) return false;
    if (p.cortarSeguinte) {
        ++cortes_;
        return false;  // committed and answered; what follows never reaches the server
    }
    const Corte corte = corte_;
    if (corte != Corte::Nenhum && contem(p.caudaCliente, b, size_t(n), kCommit)) {
        // Disarmed at the first match, so one call to cortarNoProximoCommit cuts one connection.
        corte_ = Corte::Nenhum;
        if (corte == Corte::AntesDoCommit) {
            ++cortes_;
            return false;  // the server never sees the COMMIT: it rolls back
        }
        if (corte == Corte::DepoisDaResposta)
            p.cortarSeguinte = true;
        else
            p.aguardandoCommit = true;
    }
    return escreverTudo(p.servidor, b, size_t(n));
}

bool ProxyPg::repassarDoServidor(Par& p) {
    char b[65536];
    const ssize_t n = ::read(p.servidor, b, sizeof b);
    if (n <= 0) return false;
    if (p.aguardandoCommit && contem(p.caudaServidor, b, size_t(n), kCommitFeito)) {
        ++cortes_;
        return false;  // committed on the server; the station never hears it
    }
    return escreverTudo(p.cliente, b, size_t(n));
}

void ProxyPg::rodar() {
    while (!fim_) {
        // exchange clears the request as it reads it, so connections accepted later are kept.
        if (derrubar_.exchange(false)) {
            for (Par& p : pares_) {
                ::close(p.cliente);
                ::close(p.servidor);
            }
            pares_.clear();
        }
        // Pair i sits at 2 + 2i for the client and 3 + 2i for the server: pair 1 is at 4 and 5.
        std::vector<pollfd> fds = {{escuta_, POLLIN, 0}, {despertar_[0], POLLIN, 0}};
        for (const Par& p : pares_) {
            fds.push_back({p.cliente, POLLIN, 0});
            fds.push_back({p.servidor, POLLIN, 0});
        }
        // derrubarTudo does not write to the pipe, so this 50 ms limit is what gets it noticed on
        // idle connections.
        if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
        if (fds[1].revents) {
            char c;
            (void)!::read(despertar_[0], &c, 1);
        }
        std::vector<Par> vivos;
        for (size_t i = 0; i < pares_.size(); ++i) {
            Par& p = pares_[i];
            bool ok = true;
            if (fds[2 + 2 * i].revents) ok = repassarDoCliente(p);
            if (ok && fds[3 + 2 * i].revents) ok = repassarDoServidor(p);
            if (ok) {
                vivos.push_back(std::move(p));
            } else {
                ::close(p.cliente);
                ::close(p.servidor);
            }
        }
        pares_ = std::move(vivos);
        // Accepted after the pairs are served, because a new pair has no entry in this round's
        // fds.
        if (fds[0].revents) {
            const int c = ::accept(escuta_, nullptr, nullptr);
            if (c < 0) continue;
            const int s = conectar(host_, portaServidor_);
            if (s < 0) {
                ::close(c);
                continue;
            }
            pares_.push_back({c, s, {}, {}, false, false});
        }
    }
}

}  // namespace pesagem::teste
