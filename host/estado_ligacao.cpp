/*
 * Keeps the state of one link and limits how often it is logged. definir stores a change, emits
 * mudou and tries to log through registrarLinha. Once the interval is full, registrarLinha starts
 * a one-shot timer that calls it again, and changes made meanwhile are only counted in
 * mudancasPendentes_.
 */
#include "estado_ligacao.h"

#include <QCoreApplication>

namespace pesagem {

namespace {
// The lines follow the station's language; the links' names are in the same catalogue.
QString traduzir(const char* texto) {
    return QCoreApplication::translate("pesagem::EstadoLigacao", texto);
}
}  // namespace

EstadoLigacao::EstadoLigacao(QString nome, QObject* pai) : QObject(pai), nome_(std::move(nome)) {
    // Started before the first change, since registrarLinha measures the interval with it and a
    // timer not started has no defined elapsed time.
    relogio_.start();
    anuncio_.setSingleShot(true);
    connect(&anuncio_, &QTimer::timeout, this, &EstadoLigacao::registrarLinha);
}

QString EstadoLigacao::textoSituacao(Situacao s) {
    switch (s) {
        case Situacao::Parada:
            return traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "parada"));
        case Situacao::Conectada:
            return traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "conectada"));
        case Situacao::SemDados:
            return traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "sem dados"));
        case Situacao::Desconectada:
            return traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "desconectada"));
        case Situacao::Aguardando:
            return traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "aguardando resposta"));
    }
    return {};
}

void EstadoLigacao::definir(Situacao situacao, const QString& texto) {
    // A driver's message may hold several lines; the state is logged as one.
    const QString motivo = texto.simplified();
    // Repeating the same situation and reason is no change: nothing is emitted, counted or logged.
    if (situacao == situacao_ && motivo == motivo_) return;
    if (situacao != situacao_) desde_ = QDateTime::currentDateTime();
    situacao_ = situacao;
    motivo_ = motivo;
    ++mudancasPendentes_;
    emit mudou();
    // While the timer runs, the line it will log takes the state in force by then, so this change
    // needs no line of its own.
    if (!anuncio_.isActive()) registrarLinha();
}

QString EstadoLigacao::descricao() const {
    // All values go in with one arg call, so a "%2" inside the link's name is not taken for a
    // placeholder. The name is translated on each call and follows a change of language.
    QString t = traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao", "%1 %2 desde %3"))
                    .arg(traduzir(nome_.toUtf8().constData()), textoSituacao(situacao_),
                         desde_.toString("HH:mm:ss"));
    if (!motivo_.isEmpty()) t += " (" + motivo_ + ')';
    return t;
}

// Logs the state in force now, or, when the interval already has its lines, once it frees one.
void EstadoLigacao::registrarLinha() {
    if (mudancasPendentes_ == 0) return;
    const qint64 agora = relogio_.elapsed();
    while (!linhas_.isEmpty() && linhas_.first() <= agora - intervaloMs_) linhas_.removeFirst();
    if (linhas_.size() >= kLinhasPorIntervalo) {
        // Waits until the oldest line leaves the interval. With 10000 ms and lines at 0, 2000 and
        // 3000, a change at 4000 starts the timer for 6000; at 10000 the line from 0 is dropped
        // and the new one goes out.
        anuncio_.start(int(linhas_.first() + intervaloMs_ - agora));
        return;
    }
    QString linha = descricao();
    if (mudancasPendentes_ > 1)
        linha += traduzir(QT_TRANSLATE_NOOP("pesagem::EstadoLigacao",
                                            "; %1 mudanças desde a linha anterior"))
                     .arg(mudancasPendentes_);
    // The count and the time are updated before the signal, so a slot that calls definir again
    // finds them current.
    mudancasPendentes_ = 0;
    linhas_ << agora;
    emit anunciar(linha);
}

}  // namespace pesagem
