/*
 * Turns the text of a listening address into host and port, and back again. ler() splits the text
 * at its last colon, checks the port and then the host; texto() writes a form that ler() accepts.
 */
#include "metrics/endereco_metricas.h"

#include <QCoreApplication>

namespace pesagem::metricas {

namespace {
QString traduzir(const char* texto) {
    return QCoreApplication::translate("pesagem::metricas::EnderecoMetricas", texto);
}
}  // namespace

// Both empty and wrong text return nothing; only the message in erro tells them apart, being empty
// in the first case.
std::optional<EnderecoMetricas> EnderecoMetricas::ler(const QString& texto, QString* erro) {
    auto recusar = [&](const char* motivo) -> std::optional<EnderecoMetricas> {
        if (erro) *erro = traduzir(motivo).arg(texto);
        return std::nullopt;
    };
    const QString t = texto.trimmed();
    if (erro) erro->clear();
    if (t.isEmpty()) return std::nullopt;
    EnderecoMetricas e;
    QString porta = t;
    const int doisPontos = t.lastIndexOf(':');
    if (t.startsWith('[')) {
        const int fecha = t.indexOf(']');
        // The port's colon must directly follow the bracket. In [::1]:9464 the bracket is at 4 and
        // the last colon at 5, giving host ::1; in [::1] the last colon is at 2, so it is refused.
        if (fecha < 0 || fecha + 1 != doisPontos)
            return recusar(QT_TRANSLATE_NOOP("pesagem::metricas::EnderecoMetricas",
                                             "endereço de métricas inválido: %1 (use "
                                             "[ENDEREÇO-IPV6]:PORTA)"));
        e.host = t.mid(1, fecha - 1);
        porta = t.mid(doisPontos + 1);
    } else if (doisPontos >= 0) {
        // Without brackets a second colon is ambiguous: ::1:9464 could be all address.
        if (t.indexOf(':') != doisPontos)
            return recusar(QT_TRANSLATE_NOOP("pesagem::metricas::EnderecoMetricas",
                                             "endereço de métricas inválido: %1 (um endereço "
                                             "IPv6 vai entre colchetes: [::1]:9464)"));
        e.host = t.left(doisPontos);
        porta = t.mid(doisPontos + 1);
    }
    bool ok = false;
    e.porta = porta.toInt(&ok);
    // toInt() accepts a sign, so +9464 and -0 would pass the range check; an empty port already
    // fails in toInt().
    if (!ok || e.porta < 0 || e.porta > 65535 || porta.startsWith('+') || porta.startsWith('-'))
        return recusar(QT_TRANSLATE_NOOP("pesagem::metricas::EnderecoMetricas",
                                         "endereço de métricas inválido: %1 (use PORTA ou "
                                         "ENDEREÇO:PORTA, com a porta de 0 a 65535)"));
    // A bare port keeps the default host and passes, while :9464 has replaced it with an empty one
    // and is refused.
    if (e.host.isEmpty() || e.host.contains(' ') || e.host.contains('/'))
        return recusar(QT_TRANSLATE_NOOP("pesagem::metricas::EnderecoMetricas",
                                         "endereço de métricas inválido: %1 (falta o endereço "
                                         "antes da porta)"));
    return e;
}

QString EnderecoMetricas::texto() const {
    return (host.contains(':') ? '[' + host + ']' : host) + ':' + QString::number(porta);
}

}  // namespace pesagem::metricas
