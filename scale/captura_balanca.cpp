/*
 * Turns a scale capture into line-based text and back again. Writing puts each read on its own
 * line as a time, a tab and the escaped bytes; reading splits on those same separators and undoes
 * the escapes. This works because escaping leaves no raw tab or line feed in the data, so the
 * escaping and unescaping functions must change together. Loading from disk goes through the same
 * text reader and adds the file's path to its errors. The rendering with named control characters
 * is for display only and is not read back.
 */
#include "captura_balanca.h"

#include <QCoreApplication>
#include <QFile>

#include "erros.h"

namespace pesagem {

// Reading compares the whole trimmed first line with this text, so changing it makes existing
// captures unreadable.
const char* const kCabecalhoCaptura = "# pesagem-abate captura 1";

namespace {

const char* nomeControle(unsigned char c) {
    static const char* const nomes[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                          "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                          "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                          "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    return c < 32 ? nomes[c] : nullptr;
}
}  // namespace

QByteArray escaparBytes(const QByteArray& bytes) {
    QByteArray r;
    r.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and index or print wrongly
        // without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\')
            r += "\\\\";
        else if (c >= 0x20 && c < 0x7F)
            r += ch;
        else
            r += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    }
    return r;
}

// On false, the output keeps the bytes decoded before the broken escape, so callers must check the
// result.
bool desescaparBytes(const QByteArray& texto, QByteArray& bytes) {
    bytes.clear();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\\') {
            bytes += texto[i];
            continue;
        }
        if (i + 1 < texto.size() && texto[i + 1] == '\\') {
            bytes += '\\';
            ++i;
            continue;
        }
        // An escape takes four characters: for "\x02" starting at 0, index 3 must still exist.
        if (i + 3 >= texto.size() || texto[i + 1] != 'x') return false;
        bool ok = false;
        const int v = texto.mid(i + 2, 2).toInt(&ok, 16);
        if (!ok) return false;
        bytes += char(v);
        // Skips three of the four characters; the loop's own increment skips the last.
        i += 3;
    }
    return true;
}

QString bytesVisiveis(const QByteArray& bytes) {
    QString r;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (const char* nome = nomeControle(c))
            r += QStringLiteral("<%1>").arg(QLatin1String(nome));
        else if (c == 0x7F || c >= 0x80)
            r += QStringLiteral("<x%1>").arg(QString::number(c, 16).toUpper());
        else
            r += QChar(c);
    }
    return r;
}

QByteArray CapturaBalanca::bytes() const {
    QByteArray r;
    for (const LeituraCapturada& l : leituras) r += l.bytes;
    return r;
}

QByteArray CapturaBalanca::texto() const {
    QByteArray r = QByteArray(kCabecalhoCaptura) + "\n# origem " + origem.toUtf8() + "\n";
    for (const LeituraCapturada& l : leituras)
        r += QByteArray::number(l.ms) + '\t' + escaparBytes(l.bytes) + '\n';
    return r;
}

CapturaBalanca CapturaBalanca::deTexto(const QByteArray& texto) {
    const QList<QByteArray> linhas = texto.split('\n');
    if (linhas.isEmpty() || linhas[0].trimmed() != kCabecalhoCaptura)
        throw Erro(
            QCoreApplication::translate(
                "pesagem::CapturaBalanca",
                "não é um arquivo de captura da balança (a primeira linha deveria ser \"%1\")")
                .arg(QLatin1String(kCabecalhoCaptura)));
    CapturaBalanca c;
    // Starting at 0 also refuses a negative first time; equal times are accepted, since only a
    // decrease fails.
    qint64 anterior = 0;
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray& linha = linhas[i];
        // The line feed ending the last read leaves an empty piece after the split.
        if (linha.isEmpty()) continue;
        if (linha.startsWith("# origem ")) {
            c.origem = QString::fromUtf8(linha.mid(9));
            continue;
        }
        if (linha.startsWith('#')) continue;
        const qsizetype tab = linha.indexOf('\t');
        // Refuses both a missing tab (-1) and a line with no time before it (0).
        bool ok = tab > 0;
        LeituraCapturada l;
        if (ok) l.ms = linha.left(tab).toLongLong(&ok);
        if (!ok || l.ms < anterior || !desescaparBytes(linha.mid(tab + 1), l.bytes))
            throw Erro(QCoreApplication::translate(
                           "pesagem::CapturaBalanca",
                           "linha %1 da captura não é \"milissegundos<TAB>bytes\" em ordem")
                           .arg(i + 1));
        // The next line's time is checked against this one.
        anterior = l.ms;
        c.leituras << l;
    }
    return c;
}

CapturaBalanca CapturaBalanca::ler(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(QCoreApplication::translate("pesagem::CapturaBalanca",
                                               "não foi possível ler a captura %1: %2")
                       .arg(arquivo, f.errorString()));
    try {
        return deTexto(f.readAll());
    } catch (const Erro& e) {
        // Rethrown with the path in front, because the text reader knows only line numbers.
        throw Erro(arquivo + ": " + e.mensagem());
    }
}

}  // namespace pesagem
