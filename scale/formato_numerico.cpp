/*
 * Keeps one decimal and one thousands separator for the whole process and turns text into doubles
 * with them. A change of format affects later calls of lerNumero, which takes the decimal
 * separator from that shared state once, at its start.
 */
#include "formato_numerico.h"

#include <QByteArray>
#include <atomic>
#include <charconv>

namespace pesagem {

namespace {
// Only the UI thread converts numbers; atomics keep a stray reader from tearing them.
std::atomic<char16_t> gDecimal{u'.'};
std::atomic<char16_t> gMilhar{u','};
}  // namespace

FormatoNumerico formatoNumerico() { return {QChar(gDecimal.load()), QChar(gMilhar.load())}; }

void definirFormatoNumerico(const FormatoNumerico& formato) {
    gDecimal = formato.separadorDecimal.unicode();
    gMilhar = formato.separadorMilhar.unicode();
}

void ajustarFormatoNumerico() { definirFormatoNumerico({'.', ','}); }

double lerNumero(const QString& texto, bool* ok) {
    const QChar decimal = formatoNumerico().separadorDecimal;
    int i = 0, fim = texto.size();
    while (i < fim && texto[i] == ' ') ++i;
    while (fim > i && texto[fim - 1] == ' ') --fim;
    QByteArray c;  // the number rewritten for from_chars, which reads "." whatever the locale
    c.reserve(fim - i);
    int p = i;
    // from_chars accepts a leading minus but not a plus, so a plus is dropped here.
    if (p < fim && (texto[p] == '+' || texto[p] == '-')) {
        if (texto[p] == '-') c += '-';
        ++p;
    }
    int digitos = 0;
    bool separador = false;
    for (; p < fim; ++p) {
        const QChar ch = texto[p];
        if (ch >= '0' && ch <= '9') {
            c += char(ch.unicode());
            ++digitos;
        } else if (ch == decimal && !separador) {
            c += '.';
            separador = true;
        } else {
            // A second decimal separator or a thousands separator stops the scan short of fim, so
            // "1,234" is refused under the default format.
            break;
        }
    }
    if (digitos > 0 && p < fim && (texto[p] == 'e' || texto[p] == 'E')) {
        c += 'e';
        ++p;
        if (p < fim && (texto[p] == '+' || texto[p] == '-')) c += char(texto[p++].unicode());
        int expoente = 0;
        for (; p < fim && texto[p] >= '0' && texto[p] <= '9'; ++p, ++expoente)
            c += char(texto[p].unicode());
        // An exponent sign without digits, as in "5e", voids the whole number through the check
        // below.
        if (expoente == 0) digitos = 0;
    }
    if (digitos == 0 || p != fim) {
        if (ok) *ok = false;
        return 0;
    }
    double valor = 0;
    // A value beyond double's range, such as "1e999", leaves valor at 0 and ok false.
    const auto r = std::from_chars(c.constData(), c.constData() + c.size(), valor);
    if (ok) *ok = r.ec == std::errc() && r.ptr == c.constData() + c.size();
    return valor;
}

}  // namespace pesagem
