#pragma once
// A capture of what a scale sent: the raw bytes of every read, each with the milliseconds since
// the capture began. A text file an engineer can read and mail: one read per line, printable
// ASCII as it is and every other byte as \xHH, so a STX or a CR is seen where it arrived.
#include <QByteArray>
#include <QList>
#include <QString>

namespace pesagem {

struct LeituraCapturada {
    qint64 ms = 0;  // since the capture began
    QByteArray bytes;
};

struct CapturaBalanca {
    QString origem;  // where the bytes came from (a device or host:port), for the reader
    QList<LeituraCapturada> leituras;

    QByteArray bytes() const;  // everything received, in order
    // The file's text: a header line, the origin, then one "ms<TAB>bytes" line per read.
    QByteArray texto() const;
    // Throws pesagem::Erro naming the line that is not a capture line.
    static CapturaBalanca deTexto(const QByteArray& texto);
    static CapturaBalanca ler(const QString& arquivo);  // throws pesagem::Erro
};

// Control and non-ASCII bytes as \xHH, the backslash doubled.
QByteArray escaparBytes(const QByteArray& bytes);
// The inverse; false when the text holds a broken escape.
bool desescaparBytes(const QByteArray& texto, QByteArray& bytes);
// For the eyes: control characters by their names (<STX>, <CR>, <LF>), other bytes as <xHH>.
QString bytesVisiveis(const QByteArray& bytes);

// The first line of every capture file.
extern const char* const kCabecalhoCaptura;

}  // namespace pesagem
