#pragma once
// The label printers that stopped answering. Once a send to a port fails, the port counts as down:
// later labels for it fail at once instead of each waiting out the time-outs, and a probe every
// few seconds brings it back. Together they are the printer link of the screen's indicator.
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "host/estado_ligacao.h"
#include "saida_impressora.h"

class QTcpSocket;

namespace pesagem {

class SituacaoImpressoras : public QObject {
    Q_OBJECT
public:
    explicit SituacaoImpressoras(QObject* pai = nullptr);
    ~SituacaoImpressoras() override;

    EstadoLigacao estado{QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "impressora")};
    int sondaMs = 3000;

    // Throws FalhaPorta, marked foraDoAr, when the port is down.
    void exigirNoAr(const QString& porta) const;
    // After a send: a failure marks the port down (destino: how to probe it), a success up.
    void falhou(const FalhaPorta& falha, const DestinoImpressora& destino);
    void funcionou(const QString& porta);
    bool foraDoAr(const QString& porta) const { return fora_.count(porta) > 0; }
    QStringList portasForaDoAr() const;
    int falhas() const { return falhas_; }  // failed sends since the start, counting fast ones
    // The labels waiting for a reprint, shown with the printers' state.
    void definirSemEtiqueta(const QStringList& lados);

signals:
    void caiu(const QString& porta, const QString& motivo);
    void voltou(const QString& porta);

private:
    struct Fora {
        QString motivo;
        DestinoImpressora destino;
        QTcpSocket* sonda = nullptr;
    };
    void sondar();
    void sondarTcp(const QString& porta, Fora& f);
    void descartarSonda(Fora& f);
    void atualizarEstado();

    std::map<QString, Fora> fora_;
    QStringList semEtiqueta_;
    QTimer sonda_;
    mutable int falhas_ = 0;
};

}  // namespace pesagem
