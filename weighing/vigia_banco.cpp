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
        proximoServidor();
    });
    connect(&rede_, &QTcpSocket::connected, this, [this] {
        prazoRede_.stop();
        rede_.abort();
        executarGuardado([this] { reabrir(); });
    });
    connect(&rede_, &QTcpSocket::errorOccurred, this, [this] {
        if (!prazoRede_.isActive()) return;  // already given up
        prazoRede_.stop();
        proximoServidor();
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
    // A standby about to be promoted is asked again at the first delay, as a lock is: every
    // carcass that passes meanwhile goes unweighed.
    if (db_.semPrimario()) atrasoMs_ = atrasoInicialMs;
    tentativa_.start(atrasoMs_);
    // A lock or a full disk is asked about without waiting: at the first delay again, not a
    // growing one.
    if (!db_.ocupado() && !db_.semEspaco() && !db_.semPrimario())
        atrasoMs_ = std::min(2 * atrasoMs_, atrasoMaximoMs);
}

// A server that cannot be reached is found out by a connect the event loop completes, so that a
// cut network never holds the screen for the driver's own time-out.
// Of a primary and its standby, any one that answers is worth the reopening, which finds the one
// that takes writes.
void VigiaBanco::tentar() {
    if (!db_.perdida()) return;
    servidores_ = db_.servidoresRede();
    if (servidores_.isEmpty()) return reabrir();
    proximoServidor();
}

void VigiaBanco::proximoServidor() {
    if (servidores_.isEmpty()) return agendar();
    const db::ServidorBanco s = servidores_.takeFirst();
    prazoRede_.start(3000);
    rede_.abort();
    rede_.connectToHost(s.host, quint16(s.porta));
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
