#include "situacao_impressoras.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTcpSocket>

#include "textos_etiqueta.h"

namespace pesagem {

using namespace textos_etiqueta;

SituacaoImpressoras::SituacaoImpressoras(QObject* pai) : QObject(pai) {
    estado.definir(EstadoLigacao::Situacao::Parada, {});
    sonda_.setSingleShot(true);
    connect(&sonda_, &QTimer::timeout, this, &SituacaoImpressoras::sondar);
}

SituacaoImpressoras::~SituacaoImpressoras() {
    for (auto& [porta, f] : fora_) delete f.sonda;
}

void SituacaoImpressoras::exigirNoAr(const QString& porta) const {
    const auto it = fora_.find(porta);
    if (it == fora_.end()) return;
    ++falhas_;
    throw FalhaPorta(mensagemPorta(porta), porta,
                     traduzir(QT_TRANSLATE_NOOP("pesagem::TImprimeEtqClass",
                                                "impressora sem resposta desde %1: %2"))
                         .arg(estado.desde().toString("HH:mm:ss"), it->second.motivo),
                     true);
}

void SituacaoImpressoras::falhou(const FalhaPorta& falha, const DestinoImpressora& destino) {
    ++falhas_;
    if (falha.foraDoAr()) return;
    const bool nova = fora_.count(falha.porta()) == 0;
    Fora& f = fora_[falha.porta()];
    f.motivo = falha.motivo();
    f.destino = destino;
    atualizarEstado();
    if (!sonda_.isActive()) sonda_.start(sondaMs);
    if (nova) emit caiu(falha.porta(), falha.motivo());
}

void SituacaoImpressoras::funcionou(const QString& porta) {
    const auto it = fora_.find(porta);
    if (it == fora_.end()) {
        if (estado.situacao() == EstadoLigacao::Situacao::Parada)
            estado.definir(EstadoLigacao::Situacao::Conectada, porta);
        return;
    }
    delete it->second.sonda;
    fora_.erase(it);
    atualizarEstado();
    emit voltou(porta);
}

QStringList SituacaoImpressoras::portasForaDoAr() const {
    QStringList portas;
    for (const auto& [porta, f] : fora_) portas << porta;
    return portas;
}

void SituacaoImpressoras::definirSemEtiqueta(const QStringList& lados) {
    semEtiqueta_ = lados;
    if (!fora_.empty()) atualizarEstado();
}

void SituacaoImpressoras::atualizarEstado() {
    if (fora_.empty()) {
        estado.definir(EstadoLigacao::Situacao::Conectada, {});
        return;
    }
    QStringList motivos;
    for (const auto& [porta, f] : fora_) motivos << porta + ": " + f.motivo;
    QString texto = motivos.join("; ");
    if (!semEtiqueta_.isEmpty())
        texto +=
            " - " + traduzir(QT_TRANSLATE_NOOP("pesagem::TImprimeEtqClass", "sem etiqueta: %1"))
                        .arg(semEtiqueta_.join(", "));
    estado.definir(EstadoLigacao::Situacao::Desconectada, texto);
}

// A port is back once it opens again: a network printer accepts a connection, a FIFO has a
// reader, a device or file opens for writing. Nothing is written to it; a spooler queue is simply
// tried again with the next label.
void SituacaoImpressoras::sondar() {
    QStringList voltaram;
    for (auto& [porta, f] : fora_) {
        switch (f.destino.tipo) {
            case DestinoImpressora::Tipo::Tcp:
                sondarTcp(porta, f);
                break;
            case DestinoImpressora::Tipo::Arquivo: {
                const int fd = ::open(f.destino.alvo.toLocal8Bit().constData(),
                                      O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    voltaram << porta;
                }
                break;
            }
            default:
                voltaram << porta;
        }
    }
    for (const QString& porta : voltaram) funcionou(porta);
    if (!fora_.empty()) sonda_.start(sondaMs);
}

void SituacaoImpressoras::sondarTcp(const QString& porta, Fora& f) {
    if (!f.sonda) {
        f.sonda = new QTcpSocket(this);
        connect(f.sonda, &QTcpSocket::connected, this, [this, porta] {
            const auto it = fora_.find(porta);
            if (it == fora_.end()) return;
            it->second.sonda->abort();
            it->second.sonda->deleteLater();
            it->second.sonda = nullptr;
            funcionou(porta);
        });
    }
    // A connection still pending since the last probe is the printer that never accepts.
    f.sonda->abort();
    const QString alvo = f.destino.alvo;
    const int doisPontos = alvo.lastIndexOf(':');
    QString host = alvo.left(doisPontos);
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    f.sonda->connectToHost(host, quint16(alvo.mid(doisPontos + 1).toUInt()));
}

}  // namespace pesagem
