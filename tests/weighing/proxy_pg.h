#pragma once
// A loopback TCP relay between the station and the PostgreSQL test server that can cut the
// connection at the worst moments of a recording: just before the COMMIT reaches the server, or
// once the server has committed but before its reply reaches the station. It runs on a thread of
// its own, since the station waits for the server on the test's thread.
#include <QString>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace pesagem::teste {

class ProxyPg {
public:
    // DepoisDaResposta: the COMMIT and its answer go through; the statement after them is cut.
    enum class Corte { Nenhum, AntesDoCommit, DepoisDoCommit, DepoisDaResposta };

    ProxyPg(const QString& hostServidor, int portaServidor);
    ~ProxyPg();
    int porta() const { return porta_; }

    // Arms a cut for the next COMMIT of any connection.
    void cortarNoProximoCommit(Corte corte) { corte_ = corte; }
    // Every connection relayed now is closed on both sides.
    void derrubarTudo() { derrubar_ = true; }
    int cortes() const { return cortes_; }

private:
    struct Par {
        int cliente, servidor;
        std::string caudaCliente, caudaServidor;  // the last bytes, for a message split by reads
        bool aguardandoCommit = false;            // the COMMIT went through: its reply is cut
        bool cortarSeguinte = false;              // the next statement is cut
    };
    void rodar();
    bool repassarDoCliente(Par& p);
    bool repassarDoServidor(Par& p);

    std::string host_;
    int portaServidor_;
    int escuta_ = -1, porta_ = 0;
    int despertar_[2] = {-1, -1};
    std::atomic<Corte> corte_{Corte::Nenhum};
    std::atomic<bool> derrubar_{false}, fim_{false};
    std::atomic<int> cortes_{0};
    std::vector<Par> pares_;
    std::thread thread_;
};

}  // namespace pesagem::teste
