#include "metrics/servidor_metricas.h"

#include <httplib.h>

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "db/erros.h"
#include "metrics/registro_metricas.h"

namespace pesagem::metricas {

ServidorMetricas::ServidorMetricas(const RegistroMetricas& registro) : registro_(registro) {}

ServidorMetricas::~ServidorMetricas() {
    if (servidor_) servidor_->stop();
    if (thread_.joinable()) thread_.join();
}

int ServidorMetricas::iniciar(const EnderecoMetricas& endereco) {
    servidor_ = std::make_unique<httplib::Server>();
    httplib::Server& s = *servidor_;
    // Two workers are plenty for a scrape every few seconds; a client that sends nothing is
    // dropped after a few seconds rather than holding one.
    s.new_task_queue = [] { return new httplib::ThreadPool(2); };
    s.set_read_timeout(5, 0);
    s.set_write_timeout(5, 0);
    s.set_keep_alive_max_count(20);
    s.Get("/metrics", [this](const httplib::Request&, httplib::Response& r) {
        const QByteArray texto = registro_.textoPrometheus();
        r.set_content(texto.constData(), size_t(texto.size()),
                      "text/plain; version=0.0.4; charset=utf-8");
    });
    s.Get("/healthz", [this](const httplib::Request&, httplib::Response& r) {
        const RegistroMetricas::Saude saude = registro_.saude();
        r.status = saude.bem ? 200 : 503;
        r.set_content((saude.texto + '\n').toStdString(), "text/plain; charset=utf-8");
    });
    const std::string host = endereco.host.toStdString();
    int porta = endereco.porta;
    errno = 0;
    const bool ligou =
        porta == 0 ? (porta = s.bind_to_any_port(host)) > 0 : s.bind_to_port(host, porta);
    if (!ligou) {
        const QString motivo = errno ? QString::fromLocal8Bit(std::strerror(errno))
                                     : QStringLiteral("endereço desconhecido ou em uso");
        servidor_.reset();
        throw Erro(QCoreApplication::translate("pesagem::metricas::ServidorMetricas",
                                               "não foi possível escutar em %1: %2")
                       .arg(endereco.texto(), motivo));
    }
    thread_ = std::thread([&s] { s.listen_after_bind(); });
    // A stop before the loop runs would be lost, and the thread never joined: wait for it.
    for (int i = 0; i < 2000 && !s.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return porta;
}

}  // namespace pesagem::metricas
