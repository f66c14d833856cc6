#include "situacao_impressoras.h"

#include <fcntl.h>
#include <sys/socket.h>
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
    for (auto& [porta, f] : fora_) descartarSonda(f);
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
    descartarSonda(it->second);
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
        texto += " - " + traduzir(QT_TRANSLATE_NOOP("pesagem::TImprimeEtqClass",
                                                    "%1 lado(s) sem etiqueta, o último: %2"))
                             .arg(semEtiqueta_.size())
                             .arg(semEtiqueta_.last());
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

// A network printer is back once it reads again: the probe is an empty job, and a printer that
// reads sees its end and closes the connection. One that only accepts stays down.
void SituacaoImpressoras::sondarTcp(const QString& porta, Fora& f) {
    // A probe still open since the last one is the printer that never accepts or never reads.
    descartarSonda(f);
    auto* sonda = new QTcpSocket(this);
    f.sonda = sonda;
    connect(sonda, &QTcpSocket::connected, sonda, [sonda] {
        sonda->setProperty("conectada", true);
        ::shutdown(int(sonda->socketDescriptor()), SHUT_WR);
    });
    connect(sonda, &QTcpSocket::disconnected, this, [this, porta, sonda] {
        const auto it = fora_.find(porta);
        if (it == fora_.end() || it->second.sonda != sonda ||
            !sonda->property("conectada").toBool())
            return;
        descartarSonda(it->second);
        funcionou(porta);
    });
    const QString alvo = f.destino.alvo;
    const int doisPontos = alvo.lastIndexOf(':');
    QString host = alvo.left(doisPontos);
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    sonda->connectToHost(host, quint16(alvo.mid(doisPontos + 1).toUInt()));
}

void SituacaoImpressoras::descartarSonda(Fora& f) {
    if (!f.sonda) return;
    f.sonda->disconnect();
    f.sonda->abort();
    f.sonda->deleteLater();
    f.sonda = nullptr;
}

}  // namespace pesagem
