/*
 * Accepts loopback connections one after another on a background thread and treats each as a
 * single request. The constructor opens the socket and starts the thread; servir then reads a
 * request, stores it, and replies, holds the connection or closes it according to modo_. The
 * test's thread reads the stored requests through requisicoes, and mutex_ guards that list. The
 * destructor stops the thread before it closes the held connections.
 */
#pragma once
// A loopback HTTP server that keeps every request's bytes as they came and answers each with a
// canned reply, or keeps the connection and says nothing, or closes it without a word.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pesagem::teste {

class ServidorBruto {
public:
    enum class Modo { Responder, Calar, Fechar };

    explicit ServidorBruto(std::string resposta = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}",
                           Modo modo = Modo::Responder)
        : resposta_(std::move(resposta)), modo_(modo) {
        escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the kernel picks a free one; getsockname reads it back below.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(escuta_, 8);
        socklen_t n = sizeof a;
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        // Started in the constructor's body, when the members declared after thread_ exist too and
        // the socket is listening.
        thread_ = std::thread([this] { servir(); });
    }
    ~ServidorBruto() {
        // Set before the shutdown below, which on Linux wakes a blocked accept. servir then
        // returns and the join can finish.
        parar_ = true;
        ::shutdown(escuta_, SHUT_RDWR);
        ::close(escuta_);
        thread_.join();
        // Needs no lock: the thread that filled this list has ended.
        for (int s : abertos_) ::close(s);
    }
    int porta() const { return porta_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(porta_); }
    // Returns a copy taken under the lock, so the caller can inspect it while the server goes on
    // receiving.
    std::vector<std::string> requisicoes() {
        std::lock_guard<std::mutex> t(mutex_);
        return requisicoes_;
    }

private:
    void servir() {
        while (!parar_) {
            const int s = ::accept(escuta_, nullptr, nullptr);
            if (s < 0) return;
            std::string dados;
            char buf[4096];
            size_t fimCabecalho = std::string::npos;
            size_t total = 0;
            while (true) {
                const ssize_t n = ::recv(s, buf, sizeof buf, 0);
                // The peer closed or failed; whatever arrived is still recorded below.
                if (n <= 0) break;
                dados.append(buf, size_t(n));
                if (fimCabecalho == std::string::npos &&
                    (fimCabecalho = dados.find("\r\n\r\n")) != std::string::npos) {
                    size_t tamanho = 0;
                    // A request without this header before the blank line counts as having no
                    // body.
                    const size_t p = dados.find("Content-Length: ");
                    if (p != std::string::npos && p < fimCabecalho)
                        tamanho = std::stoul(dados.substr(p + 16));
                    // With the blank line at offset 100 and a Content-Length of 20, the request is
                    // complete at 100 + 4 + 20 = 124 bytes.
                    total = fimCabecalho + 4 + tamanho;
                }
                if (fimCabecalho != std::string::npos && dados.size() >= total) break;
            }
            {
                // Stored before the reply goes out, so a client that has its answer will find its
                // request in the list.
                std::lock_guard<std::mutex> t(mutex_);
                requisicoes_.push_back(dados);
            }
            if (modo_ == Modo::Calar) {
                abertos_.push_back(s);  // held open and silent until the server ends
                continue;
            }
            if (modo_ == Modo::Responder)
                ::send(s, resposta_.data(), resposta_.size(), MSG_NOSIGNAL);
            ::close(s);
        }
    }

    std::string resposta_;
    Modo modo_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requisicoes_;
    std::vector<int> abertos_;
};

}  // namespace pesagem::teste
