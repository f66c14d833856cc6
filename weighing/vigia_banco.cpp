#include "vigia_banco.h"

#include "conexao.h"
#include "consulta.h"
#include "erros.h"
#include "guarda.h"

namespace pesagem {

VigiaBanco::VigiaBanco(db::TDatabase& db, QObject* pai) : QObject(pai), db_(db) {
    connect(&db_.sinais(), &db::SinaisConexao::perdida, this, &VigiaBanco::aoPerder);
    connect(&db_.sinais(), &db::SinaisConexao::restabelecida, this, &VigiaBanco::aoRestabelecer);
    tentativa_.setSingleShot(true);
    connect(&tentativa_, &QTimer::timeout, this,
            [this] { executarGuardado([this] { tentar(); }); });
    sonda_.setSingleShot(true);
    connect(&sonda_, &QTimer::timeout, this, [this] { executarGuardado([this] { sondar(); }); });
    sonda_.start(0);
    prazoRede_.setSingleShot(true);
    connect(&prazoRede_, &QTimer::timeout, this, [this] {
        rede_.abort();
        agendar();
    });
    connect(&rede_, &QTcpSocket::connected, this, [this] {
        prazoRede_.stop();
        rede_.abort();
        executarGuardado([this] { reabrir(); });
    });
    connect(&rede_, &QTcpSocket::errorOccurred, this, [this] {
        if (!prazoRede_.isActive()) return;  // already given up
        prazoRede_.stop();
        agendar();
    });
}

void VigiaBanco::aoPerder(const QString& motivo) {
    sonda_.stop();
    estado.definir(EstadoLigacao::Situacao::Desconectada, motivo);
    if (!tentativa_.isActive() && !prazoRede_.isActive()) {
        atrasoMs_ = atrasoInicialMs;
        agendar();
    }
    emit perdida(motivo);
}

void VigiaBanco::aoRestabelecer() {
    tentativa_.stop();
    recusa_.clear();
    estado.definir(EstadoLigacao::Situacao::Conectada, db_.destino());
    sonda_.start(sondaMs);
    emit restabelecida();
}

void VigiaBanco::agendar() {
    if (!db_.perdida()) return;
    estado.definir(EstadoLigacao::Situacao::Desconectada, db_.motivoPerda());
    tentativa_.start(atrasoMs_);
    // A lock is asked about without waiting, and every carcass that passes meanwhile goes
    // unweighed: it is asked about again at the first delay, not a growing one.
    if (!db_.ocupado()) atrasoMs_ = std::min(2 * atrasoMs_, atrasoMaximoMs);
}

// A server that cannot be reached is found out by a connect the event loop completes, so that a
// cut network never holds the screen for the driver's own time-out.
void VigiaBanco::tentar() {
    if (!db_.perdida()) return;
    const auto [host, porta] = db_.servidorRede();
    if (host.isEmpty()) return reabrir();
    prazoRede_.start(3000);
    rede_.abort();
    rede_.connectToHost(host, quint16(porta));
}

void VigiaBanco::reabrir() {
    if (!db_.perdida()) return;
    QString recusa;
    if (db_.reconectar(&recusa)) return;  // restabelecida() follows
    if (!recusa.isEmpty() && recusa != recusa_) {
        recusa_ = recusa;
        emit recusada(recusa);
    }
    agendar();
}

// While nothing runs on it, a lost connection would only be noticed by the next weighing. The
// connection opens with the screen's first query; until then the link is idle.
void VigiaBanco::sondar() {
    if (db_.perdida()) return;
    sonda_.start(sondaMs);
    if (!db_.Connected()) return;
    estado.definir(EstadoLigacao::Situacao::Conectada, db_.destino());
    try {
        db::TQuery q(db_, {}, QStringLiteral("SELECT 1"));
        q.ExecSQL();
    } catch (const ConexaoPerdida&) {
        // announced by the connection's own signal
    } catch (const std::exception&) {
        // any other failure is not a lost link
    }
}

}  // namespace pesagem
