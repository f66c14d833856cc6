#pragma once
// The station's monitoring: the registry fed from the weighing screen's signals, the HTTP
// endpoint (when an address is configured: run --metrics, metrics/listen) and the heartbeat row
// that `pesagem-abate estado` reads. One per library; each screen opened is observed in turn.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>

#include "metrics/registro_metricas.h"

namespace pesagem {

class ControladorPesagemAbate;
namespace db {
class TDatabase;
}
namespace metricas {
class Batimento;
class ServidorMetricas;
}  // namespace metricas

// Feeds the registry from one controller while it lives.
class MetricasPesagem : public QObject {
public:
    MetricasPesagem(ControladorPesagemAbate& controlador, metricas::RegistroMetricas& registro,
                    std::function<void()> aoMudar);
    ~MetricasPesagem() override;

private:
    ControladorPesagemAbate& c_;
    metricas::RegistroMetricas& registro_;
    std::function<void()> aoMudar_;  // a side or a link changed: the heartbeat writes now
    QElapsedTimer ciclo_;            // since the weight being recorded was confirmed
};

class ServicoMetricas {
public:
    ServicoMetricas();
    ~ServicoMetricas();
    ServicoMetricas(const ServicoMetricas&) = delete;
    ServicoMetricas& operator=(const ServicoMetricas&) = delete;

    // A screen was created on the connection banco: counted from now on while it lives. The
    // first one starts the heartbeat, and the endpoint when an address is configured (a wrong
    // one, or one that cannot be had, is said on standard error and weighing goes on without).
    void observar(ControladorPesagemAbate& controlador, db::TDatabase& banco);
    // The port the endpoint listens on; 0 when it does not.
    int porta() const { return porta_; }
    const metricas::RegistroMetricas& registro() const { return registro_; }
    // Tests write the heartbeat more often (before the first screen).
    int intervaloBatimentoMs = 0;

private:
    metricas::RegistroMetricas registro_;
    std::unique_ptr<metricas::ServidorMetricas> servidor_;
    std::unique_ptr<metricas::Batimento> batimento_;
    QPointer<MetricasPesagem> atual_;
    int porta_ = 0;
    bool iniciado_ = false;
};

}  // namespace pesagem
