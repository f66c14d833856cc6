/*
 * Runs an HTTP or HTTPS server on its own thread and passes every GET, POST and PUT to one
 * handler. That handler records the request, lets a configured fault replace or delay the reply,
 * and otherwise routes by path. Authentication issues a token that the next resource request uses
 * up, so the two calls go in pairs. Handlers run in parallel, and one mutex guards what they
 * share: the request log, the current fault, the unused tokens and the reported weights. Stopping
 * wakes the handlers that are waiting before it joins the server's thread.
 */
#include "servico.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace servico {

namespace {

using nlohmann::json;

const char* const kAutenticacao = "/Ecotrace/Autenticacao";
const char* const kTokenIA = "/auth/get-token";

// Used for header names, which HTTP treats without regard to case. The cast matters because
// std::tolower is undefined for negative char values.
bool igualSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "success" goes out as the text "true" or "false", not as a JSON boolean.
std::string respostaJson(const char* chave, const std::string& mensagem, bool sucesso) {
    return json{{chave, mensagem}, {"success", sucesso ? "true" : "false"}}.dump();
}

// The false argument makes the parser return a discarded value instead of throwing. Anything that
// is not an object, including arrays and plain values, comes back as null, so callers test only
// is_null.
json lerObjeto(const std::string& corpo) {
    json j = json::parse(corpo, nullptr, false);
    return j.is_object() ? j : json();
}

// Checks the type and the shape of the date, not the calendar. The contains test must come first:
// operator[] on a const json requires the key to exist. On a body that is not an object contains
// is false, so such bodies are refused without an exception.
bool textoData(const json& j, const char* m) {
    static const std::regex data(R"(\d{4}-\d{2}-\d{2})");
    return j.contains(m) && j[m].is_string() && std::regex_match(j[m].get<std::string>(), data);
}

// Accepts 12 but neither "12" nor 12.0.
bool inteiro(const json& j, const char* m) { return j.contains(m) && j[m].is_number_integer(); }

// What the station's weight reports carry: the date, the kill number and the side.
std::string chavePeso(const json& j) {
    // The caller must have checked all three fields, since get throws on a wrong type. Date
    // 2024-05-10, number 12 and side 1 give "2024-05-10|12|1"; the separators keep 1 and 12 apart
    // from 11 and 2.
    return j["in_dt_abate"].get<std::string>() + "|" + j["in_nr_sequencial"].dump() + "|" +
           j["in_nr_banda"].dump();
}

// The parameters of a query string, undecoded (the client sends them as they are).
std::map<std::string, std::string> parametros(const std::string& consulta) {
    std::map<std::string, std::string> p;
    std::istringstream s(consulta);
    for (std::string par; std::getline(s, par, '&');) {
        const size_t igual = par.find('=');
        // Only the first '=' splits, so a value may contain more of them. A part without '=' is
        // dropped, and a repeated name keeps its last value.
        if (igual != std::string::npos) p[par.substr(0, igual)] = par.substr(igual + 1);
    }
    return p;
}

// A body that is not a JSON object or has no "password" is returned unchanged.
std::string mascararSenha(const std::string& corpo) {
    json j = json::parse(corpo, nullptr, false);
    if (!j.is_object() || !j.contains("password")) return corpo;
    j["password"] = "***";
    return j.dump();
}

}  // namespace

std::string Requisicao::cabecalho(const std::string& nome) const {
    for (const auto& [n, v] : cabecalhos)
        if (igualSemCaixa(n, nome)) return v;
    return {};
}

Servico::Servico(Opcoes opcoes) : opcoes_(std::move(opcoes)) {}

// Needed even when nobody called parar: destroying a std::thread that is still joinable terminates
// the program.
Servico::~Servico() { parar(); }

// Uses the port actually bound, so with port 0 configured the address is meaningful only after
// iniciar.
std::string Servico::url() const {
    const bool https = !opcoes_.certificado.empty();
    return std::string(https ? "https://" : "http://") + opcoes_.host + ":" +
           std::to_string(porta_);
}

int Servico::iniciar() {
    if (!opcoes_.certificado.empty())
        servidor_ = std::make_unique<httplib::SSLServer>(opcoes_.certificado.c_str(),
                                                         opcoes_.chave.c_str());
    else
        servidor_ = std::make_unique<httplib::Server>();
    // The server is invalid when the certificate or the key cannot be loaded; this must be known
    // before binding.
    if (!servidor_->is_valid())
        throw std::runtime_error("certificado ou chave inválidos: " + opcoes_.certificado);
    auto h = [this](const httplib::Request& req, httplib::Response& res) { atender(req, res); };
    servidor_->Get(".*", h);
    servidor_->Post(".*", h);
    servidor_->Put(".*", h);
    servidor_->set_keep_alive_timeout(5);
    // Binding is separate from listening so that a taken port is reported to the caller as an
    // exception rather than lost in the thread. Both ways of binding yield -1 on failure.
    porta_ = opcoes_.porta == 0
                 ? servidor_->bind_to_any_port(opcoes_.host)
                 : (servidor_->bind_to_port(opcoes_.host, opcoes_.porta) ? opcoes_.porta : -1);
    if (porta_ <= 0)
        throw std::runtime_error("não foi possível escutar em " + opcoes_.host + ":" +
                                 std::to_string(opcoes_.porta));
    // The loop after this returns only when the server reports that it is running, so a caller can
    // connect as soon as it has the port.
    thread_ = std::thread([this] { servidor_->listen_after_bind(); });
    while (!servidor_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return porta_;
}

// May be called repeatedly: once servidor_ is reset, later calls return at once. The order
// matters. Handlers sleeping in esperar are told to finish first, because otherwise the join could
// wait for as long as a simulated silence lasts. The server is destroyed only after its thread has
// ended.
void Servico::parar() {
    if (!servidor_) return;
    parando_ = true;
    parou_.notify_all();
    servidor_->stop();
    if (thread_.joinable()) thread_.join();
    servidor_.reset();
}

// Works while serving: requests that reach the fault check afterwards use the new setting, with
// its count starting afresh.
void Servico::definirFalha(const ConfiguracaoFalha& falha) {
    std::lock_guard<std::mutex> trava(mutex_);
    opcoes_.falha = falha;
}

std::vector<Requisicao> Servico::requisicoes() const {
    std::lock_guard<std::mutex> trava(mutex_);
    // A copy made under the lock, so the caller can go through it while new requests are being
    // added.
    return requisicoes_;
}

size_t Servico::quantidadeRequisicoes() const {
    std::lock_guard<std::mutex> trava(mutex_);
    return requisicoes_.size();
}

void Servico::esperar(int ms) {
    std::unique_lock<std::mutex> trava(mutex_);
    // wait_for releases the mutex while it sleeps, so a delayed request does not hold up the
    // others. The caller must not already hold mutex_, which is not recursive.
    parou_.wait_for(trava, std::chrono::milliseconds(ms), [this] { return parando_.load(); });
}

void Servico::atender(const httplib::Request& req, httplib::Response& res) {
    Requisicao r;
    r.metodo = req.method;
    r.caminho = req.path;
    // The query as it came in the address (the parsed parameters mix in form bodies).
    const size_t interrogacao = req.target.find('?');
    if (interrogacao != std::string::npos) r.consulta = req.target.substr(interrogacao + 1);
    for (const auto& [n, v] : req.headers)
        if (n != "REMOTE_ADDR" && n != "REMOTE_PORT" && n != "LOCAL_ADDR" && n != "LOCAL_PORT")
            r.cabecalhos.emplace_back(n, v);  // what came on the wire, not the server's notes
    r.corpo = req.body;
    size_t indice;
    {
        std::lock_guard<std::mutex> trava(mutex_);
        // Stored before any fault or delay, so a request being held back is already visible, with
        // status 0.
        requisicoes_.push_back(r);
        // An index is kept instead of a reference because later insertions may move the vector's
        // elements. Entries are never removed, so it stays valid.
        indice = requisicoes_.size() - 1;
    }
    Resposta resposta;
    if (!aplicarFalha(r, res, resposta)) resposta = rotear(r);
    if (resposta.status == 0) {  // silent or trickling: the reply, if any, went its own way
        registrar(indice, nullptr);
        return;
    }
    res.status = resposta.status;
    res.set_content(resposta.corpo, resposta.tipo.c_str());
    registrar(indice, &resposta);
}

// Applies the configured fault when it covers this request; true when it replaced the reply.
bool Servico::aplicarFalha(const Requisicao& r, httplib::Response& res, Resposta& resposta) {
    ConfiguracaoFalha f;
    {
        std::lock_guard<std::mutex> trava(mutex_);
        // f is copied before the count goes down, so the last counted request still fails. With a
        // count of 2, the first leaves 1, the second leaves 0 and switches the fault off but fails
        // by its own copy, and the third is answered normally. A count of 0 is never decremented
        // and lasts until the fault is changed.
        f = opcoes_.falha;
        const bool autenticacao = r.caminho == kAutenticacao || r.caminho == kTokenIA;
        // Comparing the two booleans covers both narrow targets: authentication faults match
        // authentication paths, and resource faults match every other path, unknown ones included.
        const bool cobre =
            f.alvo == AlvoFalha::Todas || (f.alvo == AlvoFalha::Autenticacao) == autenticacao;
        if (f.falha == Falha::Nenhuma || !cobre) return false;
        if (f.quantidade > 0 && --opcoes_.falha.quantidade == 0)
            opcoes_.falha.falha = Falha::Nenhuma;
    }
    switch (f.falha) {
        case Falha::Status:
            resposta = {f.status, json{{"error", "Falha simulada do serviço"}}.dump()};
            return true;
        case Falha::Resposta:
            // Shares the status field with Falha::Status, so the given body goes out with 500
            // unless another status is configured.
            resposta = {f.status, f.corpo, "application/json"};
            return true;
        case Falha::NaoJson:
            // The status is a successful 200, so only the content type and the body show that
            // something is wrong.
            resposta = {200, "<html><body>Servico em manutencao</body></html>", "text/html"};
            return true;
        case Falha::Atraso:
            // The wait comes before routing, so the request's token is still unused while the
            // delay lasts.
            esperar(f.atrasoMs);
            return false;  // then the usual reply, late
        case Falha::Silencio:
            esperar(30000);
            resposta.status = 0;
            return true;
        case Falha::Gotejamento:
            // One byte every half second of a long reply: slow enough never to finish in time.
            res.set_chunked_content_provider("application/json",
                                             [this](size_t, httplib::DataSink& sink) {
                                                 // httplib calls this after atender has returned,
                                                 // while it writes the response, so it captures only
                                                 // this and no locals. 120 spaces at 500 ms make
                                                 // about a minute. It ends sooner when the service
                                                 // stops or when a write fails because the client has
                                                 // gone.
                                                 for (int i = 0; i < 120 && !parando_; ++i) {
                                                     if (!sink.write(" ", 1)) return false;
                                                     esperar(500);
                                                 }
                                                 sink.done();
                                                 return true;
                                             });
            // Status 0 makes atender skip set_content, which would replace the chunked provider
            // installed above.
            resposta.status = 0;
            return true;
        case Falha::Nenhuma:
            break;
    }
    return false;
}

Servico::Resposta Servico::rotear(const Requisicao& r) {
    // Another method on either authentication path goes on to recurso, which answers 404.
    if (r.caminho == kAutenticacao && r.metodo == "POST") return autenticar(r, false);
    if (r.caminho == kTokenIA && r.metodo == "POST") return autenticar(r, true);
    return recurso(r);
}

// soEmailSenha leaves the CNPJ out of the comparison, for the second authentication path. The CNPJ
// is compared as text, so punctuation counts.
Servico::Resposta Servico::autenticar(const Requisicao& r, bool soEmailSenha) {
    const json j = lerObjeto(r.corpo);
    if (j.is_null()) return {400, json{{"error", "Corpo da autenticação não é JSON"}}.dump()};
    auto campo = [&j](const char* m) {
        // A missing field or one that is not text becomes this marker, so it compares as a
        // mismatch instead of throwing.
        return j.contains(m) && j[m].is_string() ? j[m].get<std::string>() : std::string("\x01");
    };
    const bool ok = campo("email") == opcoes_.usuario && campo("password") == opcoes_.senha &&
                    (soEmailSenha || campo("cnpj") == opcoes_.cnpj);
    if (!ok) return {401, json{{"error", "Credenciais inválidas"}}.dump()};
    std::string token;
    {
        std::lock_guard<std::mutex> trava(mutex_);
        static std::mt19937_64 gerador{std::random_device{}()};
        std::ostringstream s;
        // The running counter follows the random number, both in hexadecimal. The token stays in
        // tokens_ until a request uses it; there is no expiry.
        s << std::hex << gerador() << ++proximoToken_;
        token = s.str();
        tokens_.insert(token);
    }
    return {200, json{{"token", token}}.dump()};
}

// A token serves one request: known and unused, or refused.
bool Servico::consumirToken(const Requisicao& r) {
    // x-access-token takes precedence, and the Authorization header is read only when it is empty.
    // 7 is the length of "Bearer " with its space.
    std::string token = r.cabecalho("x-access-token");
    const std::string autorizacao = r.cabecalho("Authorization");
    if (token.empty() && autorizacao.rfind("Bearer ", 0) == 0) token = autorizacao.substr(7);
    std::lock_guard<std::mutex> trava(mutex_);
    // Looking up and removing are one step under the lock, so of two simultaneous requests with
    // the same token only one gets through.
    return tokens_.erase(token) == 1;
}

// The order decides what a token is spent on. An unknown path or a wrong method gets 404 before
// the token is touched, while a malformed body is found afterwards and has already used it up.
Servico::Resposta Servico::recurso(const Requisicao& r) {
    static const std::set<std::string> post = {"/Ecotrace/AtualizaPeso",
                                               "/Ecotrace/AtualizaPesoResgate",
                                               "/Ecotrace/CancelaPeso",
                                               "/Ecotrace/CancelaPesoMorto",
                                               "/Ecotrace/EnviaClassificacaoAbate",
                                               "/Ecotrace/EnviaCorrelacionamentoAbate",
                                               "/Ecotrace/EscalaAbate"};
    static const std::set<std::string> get = {"/Ecotrace/SolicitaCodigoBarras",
                                              "/Ecotrace/ConsultaSequencial"};
    const bool conhecido = (r.metodo == "POST" && post.count(r.caminho)) ||
                           (r.metodo == "GET" && get.count(r.caminho));
    if (!conhecido) return {404, json{{"error", "Recurso não encontrado: " + r.caminho}}.dump()};
    if (!consumirToken(r)) return {401, json{{"error", "Token inválido ou já utilizado"}}.dump()};

    if (r.caminho == "/Ecotrace/SolicitaCodigoBarras") return codigoBarras(r);
    if (r.caminho == "/Ecotrace/ConsultaSequencial")
        return {200,
                json{{"msg", "Consulta realizada"}, {"success", "true"}, {"consulta", r.consulta}}
                    .dump()};
    if (r.caminho == "/Ecotrace/CancelaPesoMorto")
        return {200, respostaJson("msg", "Cancelado", true)};

    const json j = json::parse(r.corpo, nullptr, false);
    if (j.is_discarded()) return {400, json{{"error", "Corpo da requisição não é JSON"}}.dump()};
    const bool evento =
        r.caminho == "/Ecotrace/AtualizaPeso" || r.caminho == "/Ecotrace/CancelaPeso";
    // The remaining resources accept any valid JSON and keep nothing beyond the request log. In
    // particular, AtualizaPesoResgate adds no weight that CancelaPeso could later find.
    if (!evento) return {200, respostaJson("msg", "Recebido", true)};
    // Errors in the data are answered with 200 and success "false", unlike the 400 for a body that
    // is not JSON.
    if (!textoData(j, "in_dt_abate") || !inteiro(j, "in_nr_sequencial") ||
        !inteiro(j, "in_nr_banda"))
        return {200, respostaJson("msg", "Data, sequencial ou banda inválidos", false)};
    // Held to the end of the function, so checking and changing pesos_ cannot interleave with
    // another request.
    std::lock_guard<std::mutex> trava(mutex_);
    if (r.caminho == "/Ecotrace/AtualizaPeso") {
        if (!j.contains("in_peso") || !j["in_peso"].is_string())
            return {200, respostaJson("msg", "Peso inválido", false)};
        // Being a set, pesos_ keeps one entry when the same side is reported again, and the repeat
        // succeeds too.
        pesos_.insert(chavePeso(j));
        return {200, respostaJson("msg", "Peso atualizado com sucesso", true)};
    }
    // Removes the entry, so cancelling the same side twice fails the second time until its weight
    // is reported again.
    if (pesos_.erase(chavePeso(j)) == 0)
        return {200, respostaJson("msg", "Peso não encontrado para cancelamento", false)};
    return {200, respostaJson("msg", "Peso cancelado com sucesso", true)};
}

// A code per side: the date's digits, the kill number and the side. "msg" is the code's object.
Servico::Resposta Servico::codigoBarras(const Requisicao& r) {
    // Not const because operator[] adds an empty value for a missing name. The patterns below
    // refuse that for the three required fields, while nr_lote_abate is simply returned empty.
    auto p = parametros(r.consulta);
    // At most nine digits keeps std::stoi within int and the formatted number within the 16-byte
    // buffer.
    static const std::regex data(R"(\d{4}-\d{2}-\d{2})"), numero(R"(\d{1,9})");
    if (!std::regex_match(p["in_dt_abate"], data) ||
        !std::regex_match(p["in_nr_sequencial"], numero) ||
        !std::regex_match(p["in_nr_lado"], numero))
        return {200, respostaJson("msg", "Data, sequencial ou lado inválidos", false)};
    std::string digitos = p["in_dt_abate"];
    digitos.erase(std::remove(digitos.begin(), digitos.end(), '-'), digitos.end());
    char sequencia[16];
    // Pads to five digits without cutting longer numbers. For 2024-05-10, number 42 and side 1,
    // the code is "789" + "20240510" + "00042" + "1", or 78920240510000421.
    std::snprintf(sequencia, sizeof sequencia, "%05d", std::stoi(p["in_nr_sequencial"]));
    const json codigo = {{"cod_barra", "789" + digitos + sequencia + p["in_nr_lado"]},
                         {"nr_sequencial", p["in_nr_sequencial"]},
                         {"nr_lote_abate", p["in_nr_lote_abate"]},
                         {"tipo_selo", "A"},
                         {"dt_abate", p["in_dt_abate"] + "T00:00:00"},
                         {"pesoVivo", "480.00"},
                         {"pesoCarcaca", "250.00"},
                         {"pesoPagadoria", "250.00"},
                         {"nr_lado", p["in_nr_lado"]}};
    return {200, json{{"msg", codigo}, {"success", "true"}}.dump()};
}

void Servico::registrar(size_t indice, const Resposta* resposta) {
    std::string linha;
    {
        std::lock_guard<std::mutex> trava(mutex_);
        // The reference is valid only under the lock, as another request may make the vector
        // reallocate. The line is therefore completed inside this block.
        Requisicao& r = requisicoes_[indice];
        if (resposta) {
            r.status = resposta->status;
            r.resposta = resposta->corpo;
        }
        linha = r.metodo + " " + r.caminho + (r.consulta.empty() ? "" : "?" + r.consulta);
        for (const char* h : {"Content-Type", "Cache-Control", "x-access-token", "Authorization"})
            for (const auto& [n, v] : r.cabecalhos)
                if (igualSemCaixa(n, h)) linha += " " + n + "=" + v;
        const bool autenticacao = r.caminho == kAutenticacao || r.caminho == kTokenIA;
        // Masking affects the line only; the stored request keeps its body as received.
        linha += " " + (autenticacao ? mascararSenha(r.corpo) : r.corpo);
        linha += resposta ? " -> " + std::to_string(resposta->status) + " " + resposta->corpo
                          : std::string(" -> (sem resposta)");
    }
    // Called without the mutex, so the callback may itself use requisicoes() or definirFalha().
    if (aoRegistrar) aoRegistrar(linha);
}

}  // namespace servico
