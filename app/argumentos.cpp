/*
 * Finds mistakes in a command line and returns a sentence that describes the first one, or an
 * empty text when there is none. One check works on the raw argv bytes, which it walks sequence by
 * sequence through a UTF-8 validator; the other asks an option parser that has already parsed.
 * Neither prints or ends the program; that is left to the caller.
 */
#include "argumentos.h"

#include <QCommandLineParser>
#include <QStringList>

#include "textos.h"

namespace pesagem::programa {

QString problemaArgumentos(const QCommandLineParser& p) {
    if (!p.positionalArguments().isEmpty())
        return Textos::tr("argumento que nenhuma opção recebe: %1")
            .arg(p.positionalArguments().join(' '));
    const QStringList nomes = p.optionNames();
    // optionNames() has an entry for each time an option was typed, so a name counted twice was
    // given twice. Names are compared as typed: -h and --help together are not taken as a
    // repetition.
    for (const QString& n : nomes)
        if (nomes.count(n) > 1)
            return Textos::tr("%1 foi dada mais de uma vez").arg((n.size() > 1 ? "--" : "-") + n);
    return {};
}

namespace {
// Length of the well-formed UTF-8 sequence at t[i], 0 when there is none.
int sequenciaUtf8(const QByteArray& t, int i) {
    const auto b = [&](int k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    // The lead byte fixes the length. 0x80 to 0xC1 and anything above 0xF4 cannot begin a sequence
    // and give 0.
    const int n = c < 0x80                 ? 1
                  : c >= 0xC2 && c <= 0xDF ? 2
                  : c >= 0xE0 && c <= 0xEF ? 3
                  : c >= 0xF0 && c <= 0xF4 ? 4
                                           : 0;
    // Checked before the bytes that follow are read, so a sequence cut off by the end of the text
    // is refused.
    if (n == 0 || i + n > t.size()) return 0;
    for (int k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and codes beyond U+10FFFF.
    if ((c == 0xE0 && b(i + 1) < 0xA0) || (c == 0xED && b(i + 1) > 0x9F) ||
        (c == 0xF0 && b(i + 1) < 0x90) || (c == 0xF4 && b(i + 1) > 0x8F))
        return 0;
    return n;
}
}  // namespace

QString problemaCodificacao(int argc, char** argv, int primeiro) {
    for (int i = primeiro; i < argc; ++i) {
        const QByteArray a(argv[i]);
        QString visivel;
        bool valido = true;
        for (int k = 0; k < a.size();) {
            const int n = sequenciaUtf8(a, k);
            if (n == 0) {
                valido = false;
                // A bad byte is skipped alone and reading resumes at the next: "balan", byte E7,
                // "a" is shown as balan\xE7a.
                visivel += "\\x" + QString("%1")
                                       .arg(static_cast<unsigned char>(a[k]), 2, 16, QChar('0'))
                                       .toUpper();
                ++k;
            } else {
                visivel += QString::fromUtf8(a.mid(k, n));
                k += n;
            }
        }
        if (valido) continue;
        // The option the bytes belong to: their own name (--station=...), else the one before.
        QString opcao = a.startsWith('-') ? QString::fromUtf8(a.left(a.indexOf('=')))
                        : i > primeiro && argv[i - 1][0] == '-'
                            ? QString::fromUtf8(argv[i - 1])
                            : Textos::tr("o argumento %1").arg(i - primeiro + 1);
        return Textos::tr("%1 não é texto UTF-8: %2").arg(opcao, visivel);
    }
    return {};
}

}  // namespace pesagem::programa
