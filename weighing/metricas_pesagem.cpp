/*
 * Turns the weighing controller's signals into entries of a metrics registry and runs the two
 * outlets that publish it, a heartbeat and an HTTP server. An observer tied to one screen copies
 * frames, recordings, reversals and link states into the registry. The service owns that registry,
 * swaps observers as screens open and starts the outlets with the first one. A changed side or
 * link calls back into the service, which wakes the heartbeat.
 */
#include "weighing/metricas_pesagem.h"

#include <QCoreApplication>
#include <QTextStream>

#include "conexao.h"
#include "controlador_pesagem.h"
#include "erros.h"
#include "funcoes.h"
#include "metrics/batimento.h"
#include "metrics/servidor_metricas.h"
#include "versao.h"

namespace pesagem {

using metricas::Ligacao;

// Being a child of the controller, the observer dies with the screen, or earlier when the service
// replaces it.
MetricasPesagem::MetricasPesagem(ControladorPesagemAbate& controlador,
                                 metricas::RegistroMetricas& registro,
                                 std::function<void()> aoMudar)
    : QObject(&controlador), c_(controlador), registro_(registro), aoMudar_(std::move(aoMudar)) {
    auto& c = c_;
    connect(&c, &ControladorPesagemAbate::quadroLido, this,
            [this](MotivoRecusa recusa) { registro_.quadroLido(recusa); });
    connect(&c, &ControladorPesagemAbate::gravacaoIniciada, this, [this] { ciclo_.start(); });
    connect(&c, &ControladorPesagemAbate::ladoGravado, this,
            [this](const QString& lote, qint64 sequencia, const QString& banda, double peso) {
                // A side that arrives without a started cycle adds no duration, and invalidating
                // the timer keeps one start from being measured twice. Nanoseconds become seconds:
                // 2,500,000,000 gives 2.5.
                if (ciclo_.isValid()) registro_.gravacao(double(ciclo_.nsecsElapsed()) / 1e9);
                ciclo_.invalidate();
                registro_.ladoGravado({lote, banda, sequencia, peso, QDateTime::currentDateTime()});
                // Its label step is over: a failed label is counted by now.
                registro_.etiquetasFalhas(c_.impressoras().falhas());
                aoMudar_();
            });
    connect(&c, &ControladorPesagemAbate::ladoEstornado, this,
            [this](qint64 sequencia, const QString& banda) {
                registro_.estorno(sequencia, banda);
                aoMudar_();
            });
    // Each link's slot reads only the link that signalled: while the controller is destroyed,
    // the others may already be gone.
    const std::array<EstadoLigacao*, size_t(Ligacao::Quantidade)> estados{
        &c.balanca().estado(), &c.vigiaBanco().estado, &c.impressoras().estado,
        &c.ecoTrace().estado};
    // The index doubles as the Ligacao value, so the array above must keep the order of that enum.
    for (size_t i = 0; i < estados.size(); ++i) {
        EstadoLigacao* e = estados[i];
        auto copiar = [this, e, l = Ligacao(i)] {
            registro_.ligacao(l, {e->situacao(), e->desde(), e->motivo()});
        };
        // The first copy gives the registry each link's present state, since the signal reports
        // only later changes.
        copiar();
        connect(e, &EstadoLigacao::mudou, this, [this, copiar] {
            copiar();
            aoMudar_();
        });
    }
    SituacaoImpressoras* impressoras = &c.impressoras();
    connect(&impressoras->estado, &EstadoLigacao::mudou, this,
            [this, impressoras] { registro_.etiquetasFalhas(impressoras->falhas()); });
    registro_.tela(true);
}

// When the controller's destruction deletes this child, the controller's own members are already
// gone, so only the registry and the callback are used here, not c_.
MetricasPesagem::~MetricasPesagem() {
    registro_.tela(false);
    aoMudar_();
}

ServicoMetricas::ServicoMetricas() = default;
ServicoMetricas::~ServicoMetricas() {
    // The observer goes first because its destructor still writes to the registry and calls back
    // into batimento_. If its controller has already deleted it, the QPointer is null and the
    // delete does nothing.
    delete atual_.data();
    servidor_.reset();
    batimento_.reset();
}

void ServicoMetricas::observar(ControladorPesagemAbate& controlador, db::TDatabase& banco) {
    // The old observer must end before the new one starts: its destructor reports tela(false),
    // which would otherwise overwrite the new screen's tela(true).
    delete atual_.data();  // the registry follows the newest screen
    registro_.definirEstacao(maiusculasAscii(nomeEstacao()), controlador.codigoEmpresa(),
                             PESAGEM_VERSAO);
    atual_ = new MetricasPesagem(controlador, registro_, [this] {
        if (batimento_) batimento_->acordar();
    });
    // Later screens only change the observer. The heartbeat and the endpoint keep the first
    // connection's settings, and an endpoint that failed is not tried again.
    if (iniciado_) return;
    iniciado_ = true;
    metricas::Batimento::Parametros p{banco.Params, banco.configuracao, PESAGEM_VERSAO};
    if (intervaloBatimentoMs > 0) p.intervaloMs = intervaloBatimentoMs;
    batimento_ = std::make_unique<metricas::Batimento>(p, registro_);
    batimento_->start();
    const QString texto = banco.configuracao.enderecoMetricas;
    if (texto.trimmed().isEmpty()) return;
    QString erro;
    const auto endereco = metricas::EnderecoMetricas::ler(texto, &erro);
    try {
        if (!endereco) throw Erro(erro);
        servidor_ = std::make_unique<metricas::ServidorMetricas>(registro_);
        metricas::EnderecoMetricas ouvindo = *endereco;
        // porta_ is assigned only once iniciar returns, so it stays 0 after a failure, and the
        // announced address carries the port actually obtained.
        ouvindo.porta = porta_ = servidor_->iniciar(*endereco);
        QTextStream(stdout) << QCoreApplication::translate("pesagem::ServicoMetricas",
                                                           "métricas em http://%1/metrics")
                                   .arg(ouvindo.texto())
                            << Qt::endl;
    } catch (const Erro& e) {
        servidor_.reset();
        QTextStream(stderr) << "libpesagem-abate: "
                            << QCoreApplication::translate("pesagem::ServicoMetricas",
                                                           "métricas desligadas: %1")
                                   .arg(e.mensagem())
                            << Qt::endl;
    }
}

}  // namespace pesagem
