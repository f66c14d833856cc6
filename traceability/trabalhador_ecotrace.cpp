#include "trabalhador_ecotrace.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <cstdio>

#include "autenticacao.h"
#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "estacao_ecotrace.h"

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
// it, so each event first makes sure it is alive and opens it again (with its session set-up) when
// it is not. When the server is still away, the log rows of this event are lost, not the event.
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

void TrabalhadorEcoTrace::entregar(EventoEcoTrace evento) {
    QMutexLocker trava(&mutex_);
    fila_.push_back(std::move(evento));
    mudou_.wakeAll();
}

int TrabalhadorEcoTrace::pendentes() const {
    QMutexLocker trava(&mutex_);
    return int(fila_.size()) + (enviando_ ? 1 : 0);
}

bool TrabalhadorEcoTrace::esperarEnvio(int ms) {
    QDeadlineTimer prazo(ms);
    QMutexLocker trava(&mutex_);
    while (!fila_.empty() || enviando_)
        if (!mudou_.wait(&mutex_, prazo)) break;
    return fila_.empty() && !enviando_;
}

void TrabalhadorEcoTrace::enviar(TFMXEcoTrace& cliente, EventoEcoTrace& evento) {
    try {
        cliente.Identificador = evento.identificador;
        if (evento.tipo == TIntegracao::tiCancelaPeso)
            cliente.CancelaPesoEcotraceMETODO(evento.dados);
        else
            cliente.AtualizaPesoEcotraceMETODO(evento.dados);
    } catch (const std::exception& e) {
        // The hook checked the resource and built the row before handing the event over; what
        // still fails here (the registry changed meanwhile) can only be told, not raised.
        std::fprintf(stderr, "Rastreabilidade: %s não enviado: %s\n",
                     evento.identificador.toLocal8Bit().constData(), e.what());
    }
}

void TrabalhadorEcoTrace::run() {
    // The connection and the client belong to this thread: created, used and freed here.
    auto DBEcotrace = std::make_unique<db::TDatabase>(kConexao);
    std::unique_ptr<TFMXEcoTrace> cliente;
    try {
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
        if (aoCriarCliente) aoCriarCliente(*cliente);
        QMutexLocker trava(&mutex_);
        credenciais_ = std::move(credenciais);
        preparado_ = true;
        mudou_.wakeAll();
    } catch (...) {
        cliente.reset();
        DBEcotrace.reset();
        QMutexLocker trava(&mutex_);
        erroPreparacao_ = std::current_exception();
        preparado_ = true;
        mudou_.wakeAll();
        return;
    }
    for (;;) {
        EventoEcoTrace evento;
        {
            QMutexLocker trava(&mutex_);
            while (fila_.empty() && !encerrar_) mudou_.wait(&mutex_);
            if (fila_.empty()) break;  // asked to end and nothing is left
            evento = std::move(fila_.front());
            fila_.pop_front();
            enviando_ = true;
        }
        repararConexao(*DBEcotrace);
        enviar(*cliente, evento);
        QMutexLocker trava(&mutex_);
        enviando_ = false;
        mudou_.wakeAll();
    }
    cliente.reset();
    DBEcotrace.reset();
}

}  // namespace pesagem
