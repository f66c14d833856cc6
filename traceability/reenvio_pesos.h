#pragma once
// The weight reports the service never received: a side whose last event in the outbox is a
// weight report that failed all its attempts, and that is still weighed now, is sent again as a
// rescue weight with the weight stored now. A side reversed since, or never stored, is not.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace pesagem {

namespace db {
class TDatabase;
}
class TFMXEcoTrace;
class TClientDataSet;

struct LadoSemPeso {
    QDate data;
    qint64 sequencia = 0;
    int banda = 0;    // 1 side A, 2 side B
    double peso = 0;  // as stored now
    QString lote;     // the lot's traceability id, "-" when the side has none
    // The failed event that is the side's newest.
    qint64 idEvento = 0;
    QString tipo, estacao;
    int codigoEmpresa = 0;
    QDateTime tentativa;  // its last attempt
};

// The sides of the day (every day when data is invalid), in kill order, read from the outbox and
// the stored sides on banco; only those whose failed event a given station queued, when given.
QList<LadoSemPeso> ladosSemPeso(db::TDatabase& banco, const QDate& data,
                                const QString& estacao = {});

// Queues a side's rescue weight in the outbox for estacao's worker to send. A failed rescue of
// that station is queued again as it is rather than repeated, so a side refused again and again
// keeps one row.
void enfileirarResgate(db::TDatabase& banco, const LadoSemPeso& lado, const QString& estacao);

// The rescue-weight dataset of one side.
TClientDataSet dadosPesoResgate(const LadoSemPeso& lado);

// The log label of a side, as the station writes it.
QString identificadorLado(const LadoSemPeso& lado);

struct ResultadoReenvio {
    int lados = 0, reenviados = 0, falharam = 0;
};

// Sends each side of ladosSemPeso again with the rescue-weight operation (simular: only says
// what would be sent), one line per side through linha, and returns the counts. Each rescue
// goes into the outbox as sent or failed, so that a side once received is not sent again.
ResultadoReenvio reenviarPesos(TFMXEcoTrace& cliente, db::TDatabase& banco, const QDate& data,
                               bool simular, const std::function<void(const QString&)>& linha);
// The summary line of a re-sending.
QString resumoReenvio(const ResultadoReenvio& r, bool simular);

}  // namespace pesagem
