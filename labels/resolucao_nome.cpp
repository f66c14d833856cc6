/*
 * Turns a host and port into a socket address list in two passes: the first only parses a numeric
 * address on the caller's thread, the second sends a name to a detached thread. Caller and thread
 * share one Consulta, guarded by its mutex, and meet on its condition variable. The address list
 * passes from the thread to Consulta and from there to the returned Enderecos.
 */
#include "resolucao_nome.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "db/erros.h"

namespace pesagem {

namespace {

// Shared by the waiter and the lookup thread: a lookup that answers after the waiter gave up
// leaves its result here, freed with the last owner.
struct Consulta {
    std::mutex trava;
    std::condition_variable respondida;
    bool pronta = false;
    int resultado = 0;
    addrinfo* enderecos = nullptr;
    ~Consulta() {
        if (enderecos) ::freeaddrinfo(enderecos);
    }
};

Enderecos falhaOuEnderecos(const QString& host, int resultado, addrinfo* enderecos) {
    if (resultado) throw Erro(host + ": " + QString::fromLocal8Bit(gai_strerror(resultado)));
    return Enderecos(enderecos);
}

}  // namespace

Enderecos resolverEnderecos(const QString& host, quint16 porta, const QDeadlineTimer& prazo) {
    const QByteArray nome = host.toUtf8(), servico = QByteArray::number(porta);
    addrinfo dica{};
    dica.ai_socktype = SOCK_STREAM;
    dica.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
    addrinfo* enderecos = nullptr;
    const int numerico = ::getaddrinfo(nome.constData(), servico.constData(), &dica, &enderecos);
    // With AI_NUMERICHOST, EAI_NONAME only says that the text is not a numeric address, so it
    // leads on to the name lookup; success or another error ends here.
    if (numerico != EAI_NONAME) return falhaOuEnderecos(host, numerico, enderecos);

    dica.ai_flags = AI_NUMERICSERV;
    auto consulta = std::make_shared<Consulta>();
    // Everything is captured by value, because the detached thread may outlive this call and its
    // locals.
    std::thread([consulta, nome, servico, dica] {
        addrinfo* achados = nullptr;
        const int r = ::getaddrinfo(nome.constData(), servico.constData(), &dica, &achados);
        const std::lock_guard trava(consulta->trava);
        consulta->resultado = r;
        consulta->enderecos = achados;
        consulta->pronta = true;
        consulta->respondida.notify_all();
    }).detach();

    std::unique_lock trava(consulta->trava);
    const auto respondeu = [&] { return consulta->pronta; };
    if (prazo.isForever())
        consulta->respondida.wait(trava, respondeu);
    else if (!consulta->respondida.wait_for(
                 trava, std::chrono::milliseconds(std::max<qint64>(prazo.remainingTime(), 0)),
                 respondeu))
        throw Erro(QCoreApplication::translate(
                       "pesagem::TImprimeEtqClass",
                       "O servidor de nomes não respondeu a tempo: o endereço da impressora %1 "
                       "não foi encontrado")
                       .arg(host));
    // Emptying the field keeps ~Consulta from freeing the list that the caller now owns.
    return falhaOuEnderecos(host, consulta->resultado, std::exchange(consulta->enderecos, nullptr));
}

}  // namespace pesagem
