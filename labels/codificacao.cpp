/*
 * Converts text to and from a named code page through iconv, by way of little-endian UTF-32. Both
 * functions feed Conversor one unit at a time, a code point one way and a single byte the other,
 * so a unit that fails is replaced on its own and the rest still converts.
 */
#include "codificacao.h"

#include <iconv.h>

#include <QList>
#include <QtEndian>
#include <cerrno>

#include "db/erros.h"

namespace pesagem {

namespace {

class Conversor {
public:
    Conversor(const QString& para, const QString& de)
        : cd_(iconv_open(para.toLatin1().constData(), de.toLatin1().constData())) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw Erro("Página de código não suportada: " + (para == "UTF-32LE" ? de : para));
    }
    ~Conversor() { iconv_close(cd_); }
    // Converts one unit; false when the target lacks it.
    bool converter(const char* dados, size_t tamanho, QByteArray& saida) {
        char buffer[16];
        char* entrada = const_cast<char*>(dados);
        char* s = buffer;
        size_t resta = sizeof buffer;
        // Puts the descriptor back in its initial state, so a unit that failed leaves nothing
        // behind for the next.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &entrada, &tamanho, &s, &resta) == size_t(-1)) return false;
        saida.append(buffer, int(s - buffer));
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

QByteArray paraPaginaCodigo(const QString& texto, const QString& pagina) {
    Conversor c(pagina, "UTF-32LE");
    QByteArray r;
    for (char32_t u : texto.toUcs4()) {
        const char32_t le = qToLittleEndian(u);
        if (!c.converter(reinterpret_cast<const char*>(&le), 4, r)) r.append('?');
    }
    return r;
}

QString dePaginaCodigo(const QByteArray& bytes, const QString& pagina) {
    Conversor c("UTF-32LE", pagina);
    QByteArray utf32;
    // A byte that does not convert becomes U+FFFD, written as its four little-endian bytes.
    for (char b : bytes)
        if (!c.converter(&b, 1, utf32)) utf32.append("\xFD\xFF\x00\x00", 4);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(utf32.constData()),
                             utf32.size() / 4);
}

}  // namespace pesagem
