#pragma once
// The traceability outbox: the events the station reports, kept in the plant database. The
// recording and the reversal queue their event inside their own transaction; the worker of the
// station that queued it sends it in order and records the outcome; the staff commands and the
// screen read what is pending or failed from here and nowhere else.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "conjunto_dados.h"

namespace pesagem {

namespace db {
class TDatabase;
}

struct EventoSaida {
    static inline const QString kPeso = QStringLiteral("AtualizaPeso");
    static inline const QString kCancelamento = QStringLiteral("CancelaPeso");
    static inline const QString kResgate = QStringLiteral("AtualizaPesoResgate");

    static inline const QString kPendente = QStringLiteral("pendente");
    static inline const QString kEnviando = QStringLiteral("enviando");
    static inline const QString kEnviado = QStringLiteral("enviado");
    static inline const QString kFalhou = QStringLiteral("falhou");

    qint64 id = 0;
    QString tipo;  // kPeso, kCancelamento or kResgate
    int codigoEmpresa = 0;
    QString estacao;  // the workstation that queued it, and whose worker sends it
    QDate dataAbate;
    qint64 sequencia = 0;
    int banda = 0;    // 1 side A, 2 side B
    double peso = 0;  // weights only
    QString lote;     // the lot's key as the service knows it
    double idCarcacaPesagem = 0;
    QString situacao = kPendente;
    int tentativas = 0;  // the client's attempts, one log record each, over every send
    QDateTime criacao, tentativa;
    QString motivo;  // the last failure, or the service's reply

    // The dataset the client's operation reads, and the event's label in the log.
    TClientDataSet dados() const;
    QString identificador() const;
};

struct ContagemSaida {
    int pendentes = 0;  // pendente or enviando
    int falharam = 0;
};

namespace saida {

// Queues an event on conexao, inside the caller's transaction. Returns its key.
qint64 enfileirar(db::TDatabase& conexao, EventoSaida evento);

// The station's oldest event not yet finished (an event caught while being sent comes again).
std::optional<EventoSaida> proximo(db::TDatabase& conexao, const QString& estacao);

// A cancellation waits while an earlier weight report of the same side, from any station, is
// still pending or being sent: the service must get the weight before its cancellation.
bool aguardaPesoAnterior(db::TDatabase& conexao, const EventoSaida& evento);

void marcarEnviando(db::TDatabase& conexao, EventoSaida& evento);
// tentativas: the attempts this send made, added to the event's.
void marcarResultado(db::TDatabase& conexao, EventoSaida& evento, bool enviado,
                     const QString& motivo, int tentativas);
// A send given up by a stop: the event stays being sent, with the attempts it made.
void marcarInterrompido(db::TDatabase& conexao, EventoSaida& evento, int tentativas);
// A failed event queued again as it is (its key, attempts and history kept).
void reenfileirar(db::TDatabase& conexao, EventoSaida& evento);

// This station's events still to send, and those of the slaughter date that failed.
ContagemSaida contar(db::TDatabase& conexao, const QString& estacao, const QDate& data);

// Every event of a slaughter date (all dates when invalid), oldest first.
QList<EventoSaida> listar(db::TDatabase& conexao, const QDate& data);

}  // namespace saida
}  // namespace pesagem
