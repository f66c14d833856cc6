/*
 * Connects the weighing screen to the traceability service through an outbox. A weighing or a
 * cancellation becomes a dataset of one row, then an event stored over the screen's own
 * connection, and the worker is woken to send it. The worker's news come back as calls queued to
 * the indicator's thread, which update the panel. criarClienteEcoTrace has to run before the first
 * event, because it sets the company code that each event carries and starts the worker. On
 * closing, enviarPendentes gives the worker a limited time and then stops it.
 */
#include "estacao_ecotrace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "autenticacao.h"
#include "backend.h"
#include "conexao.h"
#include "erro.h"
#include "erros.h"
#include "funcoes.h"
#include "guarda.h"
#include "recursos_api.h"
#include "saida_rastreabilidade.h"

namespace pesagem {

// Prepares a session in three steps: the role from the connection's configuration, the NLS
// parameters, then the company. It acts on the connection that the default session holds under
// this name.
void configurarSessaoEcoTrace(const QString& nomeConexao, int codigoEmpresa) {
    db::TDatabase& conexao = db::Sessao::padrao().database(nomeConexao);
    conexao.backend().habilitarPapel(conexao.conexao(), conexao.configuracao.papel,
                                     conexao.configuracao.senhaPapel);
    db::TQuery(conexao, {}, "SELECT set_nls_parameters()").ExecSQL();
    db::TQuery empresa(conexao, {}, "SELECT set_empresa(:codigo_empresa)");
    empresa.setParam("codigo_empresa", codigoEmpresa);
    empresa.ExecSQL();
}

void DBEcotraceAfterConnect(db::TDatabase& conexao, int codigoEmpresa) {
    configurarSessaoEcoTrace(conexao.DatabaseName, codigoEmpresa);
}

// Only the columns are defined here, while both datasets are still closed, since adicionarCampo
// throws on an open one. A lot identifier longer than 40 characters is cut by setCampo.
EcoTraceEstacao::EcoTraceEstacao(db::TDatabase& principal)
    : Q_TestaMetodo(principal, "Q_TestaMetodo",
                    "select id_integracao_api from integracao_api where nome = 'ECOTRACE'"),
      estado(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "rastreabilidade")),
      estacao(maiusculasAscii(nomeEstacao())),
      principal_(principal) {
    CDS_AtualizaPesoResgate.adicionarCampo("PESO", TipoCampoDados::Real);
    CDS_AtualizaPesoResgate.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
    CDS_AtualizaPesoResgate.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    CDS_AtualizaPesoResgate.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
    CDS_AtualizaPesoResgate.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
    CDS_CancelaPeso.adicionarCampo("CARCACA", TipoCampoDados::Inteiro);
    CDS_CancelaPeso.adicionarCampo("DATA_ABATE", TipoCampoDados::Data);
    CDS_CancelaPeso.adicionarCampo("SEQUENCIA", TipoCampoDados::Inteiro);
    CDS_CancelaPeso.adicionarCampo("ID_LOTE_ECOTRACE", TipoCampoDados::Texto, 40);
}

EcoTraceEstacao::~EcoTraceEstacao() {
    oFMXAutenticacao.reset();
    oLEcoTrace.reset();  // after the event being sent; the rest waits in the outbox
}

bool EcoTraceEstacao::possuiIntegracaoEcoTrace() {
    // Read once: a registry row added later counts for screens opened afterwards.
    if (!Q_TestaMetodo.Active()) Q_TestaMetodo.Open();
    return !Q_TestaMetodo.IsEmpty();
}

bool EcoTraceEstacao::permiteAtualizarPesoEcoTrace() {
    // Weights are reported only in mode 0. cancelarPeso does not ask for the mode, so
    // cancellations are reported in any mode.
    return possuiIntegracaoEcoTrace() && modoClassificacaoFinal_ == 0;
}

void EcoTraceEstacao::criarClienteEcoTrace(int codigoEmpresa, double modoClassificacaoFinal) {
    // Both values are stored before the guarded call because the worker's parameters and
    // permiteAtualizarPesoEcoTrace read them from the members.
    codigoEmpresa_ = codigoEmpresa;
    modoClassificacaoFinal_ = modoClassificacaoFinal;
    executarGuardado([this] { criarClienteEcoTraceOuFalhar(); });
}

void EcoTraceEstacao::criarClienteEcoTraceOuFalhar() {
    if (!possuiIntegracaoEcoTrace()) {
        estado.definir(EstadoLigacao::Situacao::Parada,
                       QCoreApplication::translate("pesagem::EcoTraceEstacao",
                                                   "integração ECOTRACE não cadastrada"));
        return;
    }
    estado.definir(EstadoLigacao::Situacao::Aguardando, {});
    // The hooks check on the screen's own connection that a cancellation's resource is there.
    recursos_ = std::make_unique<TFMXRecursosAPI>(principal_, "ECOTRACE", 0);
    auto trabalhador = std::make_unique<TrabalhadorEcoTrace>(TrabalhadorEcoTrace::Parametros{
        principal_.Params, principal_.configuracao, codigoEmpresa_, estacao});
    // The hooks and the re-send interval are set before iniciar, so the worker has them from its
    // first event.
    trabalhador->aoCriarCliente = aoCriarCliente;
    trabalhador->intervaloReenvioMs = intervaloReenvioMs;
    // The worker's news reach the screen's thread through the indicator's own object.
    trabalhador->aoMudar = [this](const TrabalhadorEcoTrace::Situacao& s) {
        // The situation is copied into the lambda because the queued call runs after the worker's
        // own call has returned. With estado as its context, Qt drops the call if the indicator is
        // destroyed first.
        QMetaObject::invokeMethod(
            &estado, [this, s] { mostrar(s); }, Qt::QueuedConnection);
    };
    trabalhador->aoFalhar = [this](const EventoSaida& e) {
        // The text is put together on the worker's side, while the event is still valid; only the
        // finished line crosses to the other thread.
        const QString linha = e.identificador() + ": " + e.tipo + " " + e.motivo;
        QMetaObject::invokeMethod(
            &estado,
            [this, linha] {
                if (aoFalharEvento) aoFalharEvento(linha);
            },
            Qt::QueuedConnection);
    };
    try {
        oFMXAutenticacao = trabalhador->iniciar();
    } catch (const std::exception& e) {
        // The panel keeps the reason of the failure, and the exception goes on to
        // executarGuardado.
        estado.definir(EstadoLigacao::Situacao::Parada, mensagemDe(e));
        throw;
    }
    // The worker becomes a member only after iniciar has returned. If it throws, the new worker is
    // destroyed with the local pointer and oLEcoTrace stays as it was.
    oLEcoTrace = std::move(trabalhador);
    CDS_AtualizaPesoResgate.Close();
    CDS_AtualizaPesoResgate.CreateDataSet();
}

// Green only once the service has accepted a report: before any answer the panel says so.
void EcoTraceEstacao::mostrar(const TrabalhadorEcoTrace::Situacao& s) {
    // With 3 pending, 1 to re-send and a failure "HTTP 500", the panel reads "3 pendente(s), 1 a
    // reenviar - HTTP 500". A negative count means no number is shown.
    QString texto;
    if (s.pendentes >= 0)
        texto = QCoreApplication::translate("pesagem::EcoTraceEstacao", "%1 pendente(s)")
                    .arg(s.pendentes);
    if (s.aReenviar > 0)
        texto += QCoreApplication::translate("pesagem::EcoTraceEstacao", ", %1 a reenviar")
                     .arg(s.aReenviar);
    if (s.falhando) texto += (texto.isEmpty() ? "" : " - ") + s.motivo;
    using S = EstadoLigacao::Situacao;
    // A failure takes precedence over waiting, so the panel shows the fault even while no report
    // has been accepted yet.
    estado.definir(s.falhando     ? S::Desconectada
                   : s.aguardando ? S::Aguardando
                                  : S::Conectada,
                   texto);
}

QString EcoTraceEstacao::idLoteEcoTrace(const db::TQuery& lote) {
    // Without a current lot the event still goes out, with "-" as its lot. Otherwise order 120 and
    // sequence 3 give "120-3".
    if (lote.IsEmpty() || lote.Eof()) return QStringLiteral("-");
    return lote.asString("ID_ORDEM_COMPRA_GADO") + "-" + lote.asString("SEQUENCIA");
}

void EcoTraceEstacao::atualizarPeso(const db::TQuery& lote, const QDate& dataAbate,
                                    const QString& banda, qint64 sequencia, double peso,
                                    double idCarcacaPesagem) {
    if (!permiteAtualizarPesoEcoTrace()) return;
    // The datasets have no column for this id, so it travels in the member; it must be set before
    // the enviar method reads it.
    idCarcacaEvento_ = idCarcacaPesagem;
    // Side "A" becomes 1 and any other text, even an empty one, becomes 2.
    prepararAtualizaPeso(banda == "A" ? 1 : 2, sequencia, peso, idLoteEcoTrace(lote), dataAbate);
    enviarAtualizaPeso(CDS_AtualizaPesoResgate);
}

void EcoTraceEstacao::cancelarPeso(const db::TQuery& lote, const QDate& dataAbate,
                                   const QString& banda, qint64 sequencia,
                                   double idCarcacaPesagem) {
    if (!possuiIntegracaoEcoTrace()) return;
    idCarcacaEvento_ = idCarcacaPesagem;
    prepararCancelaPeso(banda == "A" ? 1 : 2, sequencia, idLoteEcoTrace(lote), dataAbate);
    enviarCancelaPeso();
}

void EcoTraceEstacao::prepararAtualizaPeso(int carcaca, qint64 sequencia, double peso,
                                           const QString& idLote, const QDate& dataAbate) {
    TClientDataSet& ds = CDS_AtualizaPesoResgate;
    if (!ds.Active()) ds.CreateDataSet();
    // Emptied for each event, so the dataset holds a single row, which Post makes the current one
    // that enfileirar reads.
    ds.EmptyDataSet();
    ds.Append();
    ds.setCampo("SEQUENCIA", sequencia);
    ds.setCampo("ID_LOTE_ECOTRACE", idLote);
    ds.setCampo("CARCACA", carcaca);
    ds.setCampo("DATA_ABATE", dataAbate);
    ds.setCampo("PESO", peso);
    ds.Post();
}

void EcoTraceEstacao::prepararCancelaPeso(int carcaca, qint64 sequencia, const QString& idLote,
                                          const QDate& dataAbate) {
    TClientDataSet& ds = CDS_CancelaPeso;
    // Closing drops the row of the previous cancellation and keeps the columns for CreateDataSet.
    ds.Close();
    ds.CreateDataSet();
    ds.Append();
    ds.setCampo("ID_LOTE_ECOTRACE", idLote);
    ds.setCampo("SEQUENCIA", sequencia);
    ds.setCampo("CARCACA", carcaca);
    ds.setCampo("DATA_ABATE", dataAbate);
    ds.Post();
}

// A weight's resource is looked up when the worker sends it: a registry without it must not
// cost the plant the side being recorded. The event then fails with the reason, for a re-send.
void EcoTraceEstacao::enviarAtualizaPeso(TClientDataSet& dados) {
    enfileirar(EventoSaida::kPeso, dados, idCarcacaEvento_);
}

void EcoTraceEstacao::enviarCancelaPeso() {
    // The lookup is made for its exception: a resource that is not registered stops the
    // cancellation before it is queued. Without recursos_, the event is queued unchecked.
    if (recursos_) recursos_->CancelaPeso();
    enfileirar(EventoSaida::kCancelamento, CDS_CancelaPeso, idCarcacaEvento_);
}

// Copies the current row of dados into an event, so the dataset can be refilled at once for the
// next one. A dataset without a current row throws in valor.
void EcoTraceEstacao::enfileirar(const QString& tipo, const TClientDataSet& dados,
                                 double idCarcacaPesagem) {
    auto campo = [&dados](const char* nome) {
        const int i = dados.indiceCampo(nome);
        // A missing column reads as null: CDS_CancelaPeso has no PESO, so a cancellation is stored
        // with weight 0.
        return i < 0 ? QVariant() : dados.valor(i);
    };
    EventoSaida e;
    e.tipo = tipo;
    e.codigoEmpresa = codigoEmpresa_;
    e.estacao = estacao;
    e.dataAbate = campo("DATA_ABATE").toDate();
    e.sequencia = campo("SEQUENCIA").toLongLong();
    e.banda = campo("CARCACA").toInt();
    e.peso = campo("PESO").toDouble();
    e.lote = campo("ID_LOTE_ECOTRACE").toString();
    e.idCarcacaPesagem = idCarcacaPesagem;
    // Stored through the screen's connection, so inside a transaction the event is committed
    // together with the weighing it reports.
    saida::enfileirar(principal_, e);
    acordar();  // inside a transaction the worker sees it only after the commit's own call
}

void EcoTraceEstacao::acordar() {
    // Without a worker this does nothing, and the event stays in the outbox. Whoever commits a
    // transaction with events in it must call this afterwards.
    if (oLEcoTrace) oLEcoTrace->acordar();
}

int EcoTraceEstacao::pendentes() { return saida::contar(principal_, estacao, QDate()).pendentes; }

// Waits at most about esperaFechamentoMs for the worker to finish, then stops it in either case.
// The wait is cut into steps of 100 ms so that the message can follow the falling count.
void EcoTraceEstacao::enviarPendentes(const std::function<void(const QString&)>& exibirMensagem) {
    if (!oLEcoTrace) return;
    QDeadlineTimer prazo(esperaFechamentoMs);
    bool avisou = false;
    // The wait comes before the deadline check, so even a limit of 0 gives the worker one step to
    // finish.
    while (!oLEcoTrace->esperarEnvio(100) && !prazo.hasExpired()) {
        // The last event may have gone between the wait and the count: the worker is finishing,
        // and "0 pending" is nothing to say.
        const int n = pendentes();
        if (n == 0) continue;
        exibirMensagem(
            QCoreApplication::translate("pesagem::EcoTraceEstacao",
                                        "Enviando à rastreabilidade: %1 evento(s) pendente(s)...")
                .arg(n));
        avisou = true;
    }
    // An empty text clears the progress message, and is sent only if one was shown.
    if (avisou) exibirMensagem(QString());
    // Stopped here, not at destruction: a screen closed twice waits once.
    oLEcoTrace.reset();
}

ContagemSaida EcoTraceEstacao::contagem(const QDate& dataAbate) {
    return saida::contar(principal_, estacao, dataAbate);
}

}  // namespace pesagem
