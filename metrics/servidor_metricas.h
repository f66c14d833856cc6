#pragma once
// The station's HTTP endpoint for the plant's monitoring: /metrics in the Prometheus text format
// and /healthz (200 while the screen is up, 503 with the reason otherwise). It answers from
// threads of its own, reading only the registry: a slow or stuck client never holds the screen.
#include <memory>
#include <thread>

#include "metrics/endereco_metricas.h"

namespace httplib {
class Server;
}

namespace pesagem::metricas {

class RegistroMetricas;

class ServidorMetricas {
public:
    explicit ServidorMetricas(const RegistroMetricas& registro);
    ~ServidorMetricas();  // stops serving; a request being answered is finished first
    ServidorMetricas(const ServidorMetricas&) = delete;
    ServidorMetricas& operator=(const ServidorMetricas&) = delete;

    // Listens on the address (port 0: a free one) and serves until destroyed. Returns the port
    // bound; throws pesagem::Erro with the reason when the address cannot be had.
    int iniciar(const EnderecoMetricas& endereco);

private:
    const RegistroMetricas& registro_;
    std::unique_ptr<httplib::Server> servidor_;
    std::thread thread_;
};

}  // namespace pesagem::metricas
