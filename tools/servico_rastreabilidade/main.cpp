// pesagem-abate-servico-rastreabilidade: a stand-in of the EcoTrace traceability service on
// loopback, for trying and testing the station's reports without the real service. The API password
// it accepts comes from the environment (SERVICO_RASTREABILIDADE_SENHA) or a file, never from the
// command line, and is never printed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "servico.h"

using namespace servico;

namespace {

const char* const kUso =
    "uso: pesagem-abate-servico-rastreabilidade --cnpj DIGITOS --user USUARIO [--password-file "
    "ARQUIVO]\n"
    "       [--host 127.0.0.1] [--port 4002] [--cert PEM --key PEM]\n"
    "       [--fault none|status|non-json|late|silent|trickle|reply] [--fault-on "
    "resource|auth|all]\n"
    "       [--fault-count N] [--fault-status CODIGO] [--delay-ms MS] [--reply-body TEXTO]\n"
    "A senha da API vem de SERVICO_RASTREABILIDADE_SENHA ou de --password-file.\n";

int falhar(const std::string& erro) {
    std::fprintf(stderr, "pesagem-abate-servico-rastreabilidade: %s\n%s", erro.c_str(), kUso);
    return 2;
}

std::optional<int> numero(const std::string& t) {
    try {
        size_t fim = 0;
        const int n = std::stoi(t, &fim);
        if (fim == t.size()) return n;
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<std::string> lerOpcoes(int argc, char** argv, Opcoes& o) {
    static const std::map<std::string, Falha> falhas = {
        {"none", Falha::Nenhuma},  {"status", Falha::Status},   {"non-json", Falha::NaoJson},
        {"late", Falha::Atraso},   {"silent", Falha::Silencio}, {"trickle", Falha::Gotejamento},
        {"reply", Falha::Resposta}};
    static const std::map<std::string, AlvoFalha> alvos = {{"resource", AlvoFalha::Recursos},
                                                           {"auth", AlvoFalha::Autenticacao},
                                                           {"all", AlvoFalha::Todas}};
    std::string arquivoSenha;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return std::string();
        if (i + 1 >= argc) return a + " precisa de um valor";
        const std::string v = argv[++i];
        std::optional<int> n = numero(v);
        if (a == "--cnpj")
            o.cnpj = v;
        else if (a == "--user")
            o.usuario = v;
        else if (a == "--password-file")
            arquivoSenha = v;
        else if (a == "--host")
            o.host = v;
        else if (a == "--cert")
            o.certificado = v;
        else if (a == "--key")
            o.chave = v;
        else if (a == "--port" && n && *n >= 0 && *n < 65536)
            o.porta = *n;
        else if (a == "--fault" && falhas.count(v))
            o.falha.falha = falhas.at(v);
        else if (a == "--fault-on" && alvos.count(v))
            o.falha.alvo = alvos.at(v);
        else if (a == "--fault-count" && n && *n >= 0)
            o.falha.quantidade = *n;
        else if (a == "--fault-status" && n && *n >= 100 && *n < 600)
            o.falha.status = *n;
        else if (a == "--reply-body")
            o.falha.corpo = v;
        else if (a == "--delay-ms" && n && *n >= 0)
            o.falha.atrasoMs = *n;
        else
            return "opção inválida: " + a + " " + v;
    }
    if (o.cnpj.empty() || o.usuario.empty()) return std::string("--cnpj e --user são obrigatórios");
    if (o.certificado.empty() != o.chave.empty()) return std::string("--cert e --key vão juntos");
    if (!arquivoSenha.empty()) {
        std::ifstream f(arquivoSenha);
        if (!f || !std::getline(f, o.senha)) return "não foi possível ler " + arquivoSenha;
    } else if (const char* s = std::getenv("SERVICO_RASTREABILIDADE_SENHA")) {
        o.senha = s;
    }
    if (o.senha.empty()) return std::string("senha da API não informada");
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Opcoes o;
    o.porta = 4002;
    if (const auto erro = lerOpcoes(argc, argv, o)) {
        if (erro->empty()) {
            std::fputs(kUso, stdout);
            return 0;
        }
        return falhar(*erro);
    }
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);  // the serving threads inherit the mask

    Servico s(o);
    std::mutex saida;
    s.aoRegistrar = [&saida](const std::string& linha) {
        std::lock_guard<std::mutex> trava(saida);
        std::cout << linha << std::endl;
    };
    try {
        s.iniciar();
    } catch (const std::exception& e) {
        return falhar(e.what());
    }
    {
        std::lock_guard<std::mutex> trava(saida);
        std::cout << "pesagem-abate-servico-rastreabilidade: escutando em " << s.url() << std::endl;
    }
    int sinal = 0;
    sigwait(&sinais, &sinal);
    s.parar();
    return 0;
}
