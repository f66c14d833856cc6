/*
 * Turns frames into escaped text for a log row and back. The backslash is the escape sign and so
 * is escaped itself: a frame holding the literal text \x02 is written \\x02 and does not read back
 * as a control character.
 */
#include "log_balanca.h"

namespace pesagem {

QString quadroParaLog(const QString& quadro) {
    QString t;
    t.reserve(quadro.size());
    for (const QChar c : quadro) {
        const char16_t u = c.unicode();
        if (u == '\\')
            t += QStringLiteral("\\\\");
        else if (u < 0x20 || u == 0x7F)
            t += QString::asprintf("\\x%02X", unsigned(u));
        else
            t += c;
    }
    return t;
}

QString lerQuadroLog(const QString& texto) {
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\\' || i + 1 >= texto.size()) {
            t += texto[i];
        } else if (texto[i + 1] == '\\') {
            t += '\\';
            ++i;
        } else if (texto[i + 1] == 'x' && i + 3 < texto.size()) {
            bool ok = false;
            const int codigo = texto.mid(i + 2, 2).toInt(&ok, 16);
            // Without valid hex only the backslash is kept, and the next turns copy what follows
            // it.
            t += ok ? QChar(codigo) : texto[i];
            if (ok) i += 3;
        } else {
            t += texto[i];
        }
    }
    return t;
}

QString textoLogBalanca(const QStringList& quadros) {
    QString log;
    // Walks back from the end of the list, where the newest frame is expected.
    for (qsizetype i = quadros.size() - 1, n = 0; i >= 0 && n < kQuadrosLogBalanca; --i, ++n)
        log += quadroParaLog(quadros[i]) + '\n';
    return log;
}

}  // namespace pesagem
