#pragma once
// The station's heartbeat: every few seconds, and at once after a side or a change of a link, a
// thread of its own writes the station's row of the day (its sides, the last one, its links as it
// sees them) on a connection of its own, and reads the station's outbox counts back for the
// metrics. Whatever the database does, the screen never waits on it; a station whose row stops
// changing is a station that stopped answering.
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QThread>
#include <condition_variable>
#include <mutex>

#include "configuracao.h"

namespace pesagem::db {
class TDatabase;
}

namespace pesagem::metricas {

class RegistroMetricas;

class Batimento : public QThread {
public:
    struct Parametros {
        QStringList params;  // the screen's connection's NAME=value list
        db::Configuracao configuracao;
        QString versao;
        int intervaloMs = kIntervaloMs;
    };
    static constexpr int kIntervaloMs = 5000;

    // Reads the station from the registry and gives it back the outbox counts.
    Batimento(Parametros parametros, RegistroMetricas& registro);
    // Writes the last row (unless the database is lost) and ends the thread.
    ~Batimento() override;

    // Something changed: write now rather than at the next interval.
    void acordar();

protected:
    void run() override;

private:
    void bater(db::TDatabase& conexao);

    const Parametros parametros_;
    RegistroMetricas& registro_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    bool acordado_ = false, encerrar_ = false;
    // The worker's own thread only: the day the count is for, the sides of that day counted
    // before this run, and the run's count when the day began.
    QDate dia_;
    qint64 semente_ = 0, base_ = 0;
    QDateTime inicio_;
};

}  // namespace pesagem::metricas
