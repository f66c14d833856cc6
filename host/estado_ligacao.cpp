#include "estado_ligacao.h"

namespace pesagem {

EstadoLigacao::EstadoLigacao(QString nome, QObject* pai) : QObject(pai), nome_(std::move(nome)) {
    relogio_.start();
    anuncio_.setSingleShot(true);
    connect(&anuncio_, &QTimer::timeout, this, &EstadoLigacao::registrarLinha);
}

QString EstadoLigacao::textoSituacao(Situacao s) {
    switch (s) {
        case Situacao::Parada:
            return QStringLiteral("parada");
        case Situacao::Conectada:
            return QStringLiteral("conectada");
        case Situacao::SemDados:
            return QStringLiteral("sem dados");
        case Situacao::Desconectada:
            return QStringLiteral("desconectada");
    }
    return {};
}

void EstadoLigacao::definir(Situacao situacao, const QString& motivo) {
    if (situacao == situacao_ && motivo == motivo_) return;
    if (situacao != situacao_) desde_ = QDateTime::currentDateTime();
    situacao_ = situacao;
    motivo_ = motivo;
    ++mudancasPendentes_;
    emit mudou();
    if (!anuncio_.isActive()) registrarLinha();
}

QString EstadoLigacao::descricao() const {
    QString t = nome_ + ' ' + textoSituacao(situacao_) + " desde " + desde_.toString("HH:mm:ss");
    if (!motivo_.isEmpty()) t += " (" + motivo_ + ')';
    return t;
}

// Logs the state in force now, or, when the interval already has its lines, once it frees one.
void EstadoLigacao::registrarLinha() {
    if (mudancasPendentes_ == 0) return;
    const qint64 agora = relogio_.elapsed();
    while (!linhas_.isEmpty() && linhas_.first() <= agora - intervaloMs_) linhas_.removeFirst();
    if (linhas_.size() >= kLinhasPorIntervalo) {
        anuncio_.start(int(linhas_.first() + intervaloMs_ - agora));
        return;
    }
    QString linha = descricao();
    if (mudancasPendentes_ > 1)
        linha += QString("; %1 mudanças desde a linha anterior").arg(mudancasPendentes_);
    mudancasPendentes_ = 0;
    linhas_ << agora;
    emit anunciar(linha);
}

}  // namespace pesagem
