#include "trabalhador_ecotrace.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include "autenticacao.h"
#include "conexao.h"
#include "consulta.h"
#include "erro.h"
#include "erros.h"
#include "estacao_ecotrace.h"
#include "reenvio_pesos.h"
#include "transporte_http.h"

namespace pesagem {

namespace {
const QString kConexao = QStringLiteral("DBEcotrace");

int portaInteira(const QString& porta) {
    bool ok = false;
    const int n = porta.trimmed().toInt(&ok);
    if (!ok) throw Erro("'" + porta.trimmed() + "' is not a valid integer value");
    return n;
}
// A restarted server or an ended session leaves the worker's connection dead; nobody else watches
// it, so each look at the outbox first makes sure it is alive and opens it again (with its
// session set-up) when it is not. While the server is away the events wait in the outbox.
void repararConexao(db::TDatabase& conexao) {
    if (!conexao.perdida()) {
        try {
            db::TQuery(conexao, {}, QStringLiteral("SELECT 1")).ExecSQL();
        } catch (const std::exception&) {
            // a lost connection is marked as such by the failure itself
        }
    }
    if (conexao.perdida()) conexao.reconectar();
}
}  // namespace

TrabalhadorEcoTrace::TrabalhadorEcoTrace(Parametros parametros)
    : parametros_(std::move(parametros)) {}

TrabalhadorEcoTrace::~TrabalhadorEcoTrace() {
    {
        QMutexLocker trava(&mutex_);
        encerrar_ = true;
        interromper_ = true;
        mudou_.wakeAll();
    }
    wait();
}

std::unique_ptr<TFMXAutenticacao> TrabalhadorEcoTrace::iniciar() {
    start();
    QMutexLocker trava(&mutex_);
    while (!preparado_) mudou_.wait(&mutex_);
    if (erroPreparacao_) {
        trava.unlock();
        wait();
        std::rethrow_exception(erroPreparacao_);
    }
    return std::move(credenciais_);
}

void TrabalhadorEcoTrace::acordar() {
    QMutexLocker trava(&mutex_);
    novos_ = true;
    vazio_ = false;
    mudou_.wakeAll();
}

bool TrabalhadorEcoTrace::esperarEnvio(int ms) {
    QDeadlineTimer prazo(ms);
    QMutexLocker trava(&mutex_);
    while (!vazio_ && isRunning())
        if (!mudou_.wait(&mutex_, prazo)) break;
    return vazio_;
}

bool TrabalhadorEcoTrace::preparar(std::unique_ptr<db::TDatabase>& DBEcotrace,
                                   std::unique_ptr<TFMXEcoTrace>& cliente) {
    try {
        DBEcotrace = std::make_unique<db::TDatabase>(kConexao);
        DBEcotrace->Params = parametros_.params;
        DBEcotrace->configuracao = parametros_.configuracao;
        const int empresa = parametros_.codigoEmpresa;
        DBEcotrace->AfterConnect = [empresa](db::TDatabase& c) {
            DBEcotraceAfterConnect(c, empresa);
        };
        db::Sessao::padrao().registrar(DBEcotrace.get());
        DBEcotrace->Open();
        auto credenciais = std::make_unique<TFMXAutenticacao>(kConexao, empresa, "ECOTRACE", 0);
        const int porta = portaInteira(credenciais->PORTA);
        cliente = std::make_unique<TFMXEcoTrace>(credenciais->HOST, porta);
        cliente->setDataBaseNameLog(kConexao);
        cliente->CodigoEmpresaAutenticacao = empresa;
        cliente->transporte().interromper = &interromper_;
        if (aoCriarCliente) aoCriarCliente(*cliente);
        QMutexLocker trava(&mutex_);
        credenciais_ = std::move(credenciais);
        preparado_ = true;
        mudou_.wakeAll();
        return true;
    } catch (...) {
        cliente.reset();
        DBEcotrace.reset();
        QMutexLocker trava(&mutex_);
        erroPreparacao_ = std::current_exception();
        preparado_ = true;
        mudou_.wakeAll();
        return false;
    }
}

void TrabalhadorEcoTrace::run() {
    // The connection and the client belong to this thread: created, used and freed here.
    std::unique_ptr<db::TDatabase> DBEcotrace;
    std::unique_ptr<TFMXEcoTrace> cliente;
    if (!preparar(DBEcotrace, cliente)) return;
    for (;;) {
        {
            QMutexLocker trava(&mutex_);
            if (encerrar_) break;
            novos_ = false;
        }
        int espera = 0;
        try {
            repararConexao(*DBEcotrace);
            espera = passo(*DBEcotrace, *cliente);
        } catch (const std::exception& e) {
            // The outbox cannot be read or marked (the server is away): the events wait there.
            falhaBanco_ = mensagemDe(e);
            if (aoMudar) aoMudar({-1, true, falhaBanco_});
            espera = kEsperaBloqueadoMs;
        }
        QMutexLocker trava(&mutex_);
        if (espera > 0 && !novos_ && !encerrar_) mudou_.wait(&mutex_, espera);
    }
    cliente.reset();
    DBEcotrace.reset();
    QMutexLocker trava(&mutex_);
    vazio_ = false;
    mudou_.wakeAll();
}

int TrabalhadorEcoTrace::passo(db::TDatabase& conexao, TFMXEcoTrace& cliente) {
    std::optional<EventoSaida> evento = saida::proximo(conexao, parametros_.estacao);
    falhaBanco_.clear();
    if (!evento) {
        if (reenviarProximoLado(conexao)) return 0;
        publicar(conexao);
        QMutexLocker trava(&mutex_);
        if (!novos_) {
            vazio_ = true;
            mudou_.wakeAll();
        }
        return std::min(kEsperaOciosoMs, std::max(1, intervaloReenvioMs));
    }
    if (saida::aguardaPesoAnterior(conexao, *evento)) {
        // Head of the line: the station's later events keep their order behind it.
        publicar(conexao);
        return kEsperaBloqueadoMs;
    }
    enviar(conexao, cliente, *evento);
    return 0;
}

void TrabalhadorEcoTrace::enviar(db::TDatabase& conexao, TFMXEcoTrace& cliente,
                                 EventoSaida& evento) {
    saida::marcarEnviando(conexao, evento);
    bool ok = false;
    QString motivo;
    int tentativas = 0;
    try {
        cliente.Identificador = evento.identificador();
        TClientDataSet dados = evento.dados();
        if (evento.tipo == EventoSaida::kCancelamento)
            ok = cliente.CancelaPesoEcotraceMETODO(dados);
        else if (evento.tipo == EventoSaida::kResgate)
            ok = cliente.AtualizaPesoResgateEcotraceMETODO(dados);
        else
            ok = cliente.AtualizaPesoEcotraceMETODO(dados);
        tentativas = cliente.Tentativas();
        motivo = ok ? cliente.MSGRetorno() : cliente.UltimoErro();
    } catch (const EnvioInterrompido&) {
        // stopping: the event stays as being sent, for the next start
        saida::marcarInterrompido(conexao, evento, cliente.Tentativas());
        return;
    } catch (const std::exception& e) {
        // A resource missing from the registry: nothing was sent, the event fails with why.
        motivo = mensagemDe(e);
    }
    saida::marcarResultado(conexao, evento, ok, motivo, tentativas);
    respondeu_ = true;
    falhaEnvio_ = ok ? QString() : motivo.isEmpty() ? QStringLiteral("?") : motivo;
    if (evento.tipo == EventoSaida::kResgate) {
        if (!ok) reenvio_.reset();  // still refused: the other sides wait for the interval
    } else {
        if (ok && servicoFalhou_) reenviarAgora_ = true;  // the service is back
        servicoFalhou_ = !ok;
    }
    if (!ok && aoFalhar) aoFalhar(evento);
    publicar(conexao);
}

bool TrabalhadorEcoTrace::reenviarProximoLado(db::TDatabase& conexao) {
    if (!reenvio_) {
        if (!reenviarAgora_ && !proximoReenvio_.hasExpired()) return false;
        reenviarAgora_ = false;
        proximoReenvio_.setRemainingTime(intervaloReenvioMs);
        reenvio_.emplace();
    }
    // The side tried longest ago first, so that one the service keeps refusing does not hold
    // back the others.
    QList<LadoSemPeso> lados = ladosSemPeso(conexao, QDate(), parametros_.estacao);
    std::sort(lados.begin(), lados.end(), [](const LadoSemPeso& a, const LadoSemPeso& b) {
        return std::tie(a.tentativa, a.idEvento) < std::tie(b.tentativa, b.idEvento);
    });
    for (const LadoSemPeso& lado : lados) {
        if (!reenvio_->insert({lado.data, lado.sequencia, lado.banda}).second) continue;
        enfileirarResgate(conexao, lado, parametros_.estacao);
        return true;
    }
    reenvio_.reset();
    return false;
}

// The last send decides whether the service is failing until the next send says otherwise.
void TrabalhadorEcoTrace::publicar(db::TDatabase& conexao) {
    if (!aoMudar) return;
    const ContagemSaida c = saida::contar(conexao, parametros_.estacao, QDate());
    const int aReenviar = int(ladosSemPeso(conexao, QDate(), parametros_.estacao).size());
    aoMudar({c.pendentes, !falhaEnvio_.isEmpty(), falhaEnvio_, !respondeu_, aReenviar});
}

}  // namespace pesagem
