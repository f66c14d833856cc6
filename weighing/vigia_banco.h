#pragma once
// Watches the screen's database connection. A loss is noticed when a statement fails on a dead
// connection, or by a light probe while nothing runs; the connection is then tried again with a
// growing delay (first a plain network connect that never holds the screen, then the reopening
// with the session set-up). The link's state is kept for the screen and the log.
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include "estado_ligacao.h"
#include "url.h"

namespace pesagem {

namespace db {
class TDatabase;
}

class VigiaBanco : public QObject {
    Q_OBJECT
public:
    explicit VigiaBanco(db::TDatabase& db, QObject* pai = nullptr);

    EstadoLigacao estado{QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "banco de dados")};
    int atrasoInicialMs = 1000, atrasoMaximoMs = 10000;  // between attempts, doubling
    int sondaMs = 5000;                                  // the probe while connected

signals:
    void perdida(const QString& motivo);
    void restabelecida();
    // The database answered but cannot be used (another schema version): once per message.
    void recusada(const QString& mensagem);

private:
    void aoPerder(const QString& motivo);
    void aoRestabelecer();
    void agendar();
    void tentar();
    void proximoServidor();
    void reabrir();
    void sondar();

    db::TDatabase& db_;
    QTimer tentativa_, sonda_, prazoRede_;
    QTcpSocket rede_;
    QList<db::ServidorBanco> servidores_;  // still to try in this attempt
    int atrasoMs_ = 0;
    QString recusa_;
};

}  // namespace pesagem
