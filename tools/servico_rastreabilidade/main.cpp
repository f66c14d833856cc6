// pesagem-abate-servico-rastreabilidade: a stand-in of the EcoTrace traceability service on
// loopback, for trying and testing the station's reports without the real service. The API password
// it accepts comes from the environment (SERVICO_RASTREABILIDADE_SENHA), a file or the plant's own
// registry (--plant), never from the command line, and is never printed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "planta.h"
#include "servico.h"
#include "versao.h"

using namespace servico;

namespace {

const char* const kUso =
    "uso: pesagem-abate-servico-rastreabilidade --cnpj DIGITOS --user USUARIO\n"
    "         [--password-file ARQUIVO] [opções]\n"
    "     pesagem-abate-servico-rastreabilidade --plant [--database URL] [opções]\n"
    "     pesagem-abate-servico-rastreabilidade --help|--version\n"
    "opções: [--host 127.0.0.1] [--port 4002] [--cert PEM --key PEM]\n"
    "        [--fault none|status|non-json|late|silent|trickle|reply]\n"
    "        [--fault-on resource|auth|all] [--fault-count N] [--fault-status CODIGO]\n"
    "        [--delay-ms MS] [--reply-body TEXTO]\n"
    "\n"
    "Um substituto do serviço de rastreabilidade EcoTrace em 127.0.0.1, para experimentar\n"
    "e testar os relatórios da estação. A senha da API vem de SERVICO_RASTREABILIDADE_SENHA\n"
    "ou de --password-file, nunca da linha de comando. Com --plant, o CNPJ da empresa 1, o\n"
    "usuário, a senha e a porta vêm do cadastro da API ECOTRACE da planta (a configurada,\n"
    "ou --database URL), que pesagem-abate init-db --demo grava; --cnpj, --user e --port\n"
    "valem sobre ele. Rode-o então como um usuário que lê a planta (instalado pelo pacote:\n"
    "runuser -u pesagem -- pesagem-abate-servico-rastreabilidade --plant).\n";

// Returns 2, which main passes on as the exit status both for bad options and for a service that
// cannot start.
int falhar(const std::string& erro) {
    std::fprintf(stderr, "pesagem-abate-servico-rastreabilidade: %s\n%s", erro.c_str(), kUso);
    return 2;
}

// std::stoi stops at the first character that is not part of the number, so the end position is
// compared with the length: "4002" gives 4002, while "40x" stops at 2 of 3 and gives nothing.
// Empty text and values beyond int make stoi throw, and that also ends as nullopt.
std::optional<int> numero(const std::string& t) {
    try {
        size_t fim = 0;
        const int n = std::stoi(t, &fim);
        if (fim == t.size()) return n;
    } catch (...) {
    }
    return std::nullopt;
}

// Returns nullopt once o is complete. Otherwise the text is either the flag itself (--help, -h,
// --version), which main compares literally, or a message for falhar. The command line is read in
// full first, then the plant's registry fills the gaps, and the checks on the combined result come
// last.
std::optional<std::string> lerOpcoes(int argc, char** argv, Opcoes& o) {
    static const std::map<std::string, Falha> falhas = {
        {"none", Falha::Nenhuma},  {"status", Falha::Status},   {"non-json", Falha::NaoJson},
        {"late", Falha::Atraso},   {"silent", Falha::Silencio}, {"trickle", Falha::Gotejamento},
        {"reply", Falha::Resposta}};
    static const std::map<std::string, AlvoFalha> alvos = {{"resource", AlvoFalha::Recursos},
                                                           {"auth", AlvoFalha::Autenticacao},
                                                           {"all", AlvoFalha::Todas}};
    std::string arquivoSenha, banco;
    // portaDada is needed because o.porta already holds main's default when parsing begins, so its
    // value cannot tell whether --port was given.
    bool daPlanta = false, portaDada = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h" || a == "--version") return a;
        if (a == "--plant") {
            daPlanta = true;
            continue;
        }
        if (i + 1 >= argc) return a + " precisa de um valor";
        const std::string v = argv[++i];
        // Converted for every option, but only the numeric ones look at it. A number that is
        // missing or out of range fails its branch's condition and falls through to the final
        // else, so --port 70000 is reported as an invalid option.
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
        else if (a == "--database")
            banco = v;
        else if (a == "--port" && n && *n >= 0 && *n < 65536)
            o.porta = *n, portaDada = true;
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
    // Checked after the loop so that --plant and --database may come in either order.
    if (!banco.empty() && !daPlanta) return std::string("--database vai com --plant");
    if (daPlanta) {
        try {
            const CadastroPlanta c = lerCadastroPlanta(banco);
            // Only fields still empty are filled, which is how --cnpj and --user win over the
            // registry.
            if (o.cnpj.empty()) o.cnpj = c.cnpj;
            if (o.usuario.empty()) o.usuario = c.usuario;
            // A registered URL without a port gives -1, and then main's default stays.
            if (!portaDada && c.porta >= 0) o.porta = c.porta;
            o.senha = c.senha;
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    }
    // Has to follow the registry step, which may have supplied both values.
    if (o.cnpj.empty() || o.usuario.empty()) return std::string("--cnpj e --user são obrigatórios");
    // The two are unequal exactly when one of the pair is given without the other.
    if (o.certificado.empty() != o.chave.empty()) return std::string("--cert e --key vão juntos");
    if (daPlanta) {
        if (!arquivoSenha.empty()) return std::string("--password-file não vai com --plant");
    } else if (!arquivoSenha.empty()) {
        std::ifstream f(arquivoSenha);
        // Only the first line is the password, without its newline. A file with no line at all
        // fails here, while a blank first line passes and is refused by the check for an empty
        // password below.
        if (!f || !std::getline(f, o.senha)) return "não foi possível ler " + arquivoSenha;
    } else if (const char* s = std::getenv("SERVICO_RASTREABILIDADE_SENHA")) {
        o.senha = s;
    }
    // One check for all three sources: registry, file and environment.
    if (o.senha.empty()) return std::string("senha da API não informada");
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Opcoes o;
    // Opcoes itself defaults to 0, which means any free port. Parsing may still put 0 back through
    // --port 0.
    o.porta = 4002;
    if (const auto erro = lerOpcoes(argc, argv, o)) {
        if (*erro == "--version") {
            std::puts("pesagem-abate-servico-rastreabilidade " PESAGEM_VERSAO);
            return 0;
        }
        if (*erro == "--help" || *erro == "-h") {
            std::fputs(kUso, stdout);
            return 0;
        }
        return falhar(*erro);
    }
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    // Blocking is also what lets sigwait below receive SIGINT and SIGTERM; unblocked, their
    // default action would end the process before parar runs. It must come before iniciar creates
    // threads.
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);  // the serving threads inherit the mask

    Servico s(o);
    std::mutex saida;
    // Set before iniciar, because the serving threads read aoRegistrar without a lock. Requests
    // are answered in parallel, so the mutex keeps their lines whole. The lambda refers to saida,
    // which is destroyed before s, so the threads must have ended by then; parar below sees to
    // that.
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
        // Requests may already be arriving when iniciar returns, so this line takes the same mutex
        // as theirs.
        std::lock_guard<std::mutex> trava(saida);
        std::cout << "pesagem-abate-servico-rastreabilidade: escutando em " << s.url() << std::endl;
    }
    int sinal = 0;
    // The main thread sleeps here for the service's whole life, and either signal leads to the
    // orderly stop.
    sigwait(&sinais, &sinal);
    s.parar();
    return 0;
}
