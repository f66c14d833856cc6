#pragma once
// A stand-in of the EcoTrace traceability service on loopback: the authentication with
// one-time tokens, every resource the station's client knows, the replies the client relies on,
// and faults on demand (error statuses, replies that are not JSON, late answers, silence, a
// trickle). Runs in its own threads; the tool and the tests use it alike.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace servico {

// Status: an error status with a JSON error; NaoJson: 200 with an HTML page; Atraso: the usual
// reply, late; Silencio: no reply at all; Gotejamento: a reply that never ends, a byte at a
// time; Resposta: the given status and body as they are.
enum class Falha { Nenhuma, Status, NaoJson, Atraso, Silencio, Gotejamento, Resposta };
enum class AlvoFalha { Recursos, Autenticacao, Todas };

struct ConfiguracaoFalha {
    Falha falha = Falha::Nenhuma;
    AlvoFalha alvo = AlvoFalha::Recursos;
    int quantidade = 0;   // requests that fail; 0 for every one
    int status = 500;     // of Falha::Status
    int atrasoMs = 3000;  // of Falha::Atraso
    std::string corpo;    // of Falha::Resposta
};

struct Opcoes {
    std::string host = "127.0.0.1";
    int porta = 0;  // 0: any free port
    std::string cnpj, usuario, senha;
    std::string certificado, chave;  // PEM files: https when both are given
    ConfiguracaoFalha falha;
};

struct Requisicao {
    std::string metodo, caminho, consulta;
    std::vector<std::pair<std::string, std::string>> cabecalhos;  // names as received
    std::string corpo;
    int status = 0;  // 0 when no reply was given
    std::string resposta;
    std::string cabecalho(const std::string& nome) const;  // any letter case; empty when none
};

class Servico {
public:
    explicit Servico(Opcoes opcoes);
    ~Servico();
    Servico(const Servico&) = delete;
    Servico& operator=(const Servico&) = delete;

    // Binds and starts serving; returns the port. Throws std::runtime_error when it cannot.
    int iniciar();
    void parar();
    int porta() const { return porta_; }
    std::string url() const;

    void definirFalha(const ConfiguracaoFalha& falha);
    std::vector<Requisicao> requisicoes() const;
    size_t quantidadeRequisicoes() const;
    // One line per request as it is answered (method, path, the headers that matter, body,
    // status and reply); the password of an authentication is masked.
    std::function<void(const std::string&)> aoRegistrar;

private:
    struct Resposta {
        int status = 200;
        std::string corpo;
        std::string tipo = "application/json";
    };
    void atender(const httplib::Request& req, httplib::Response& res);
    bool aplicarFalha(const Requisicao& r, httplib::Response& res, Resposta& resposta);
    Resposta rotear(const Requisicao& r);
    Resposta autenticar(const Requisicao& r, bool soEmailSenha);
    Resposta recurso(const Requisicao& r);
    Resposta codigoBarras(const Requisicao& r);
    bool consumirToken(const Requisicao& r);
    void registrar(size_t indice, const Resposta* resposta);
    void esperar(int ms);  // returns early when the service stops

    Opcoes opcoes_;
    std::unique_ptr<httplib::Server> servidor_;
    std::thread thread_;
    int porta_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable parou_;
    std::atomic<bool> parando_{false};
    std::vector<Requisicao> requisicoes_;
    std::set<std::string> tokens_;
    std::set<std::string> pesos_;  // date, kill number and side of the weights reported
    unsigned long long proximoToken_ = 0;
};

}  // namespace servico
