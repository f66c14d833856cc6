#pragma once
// The library's own number format: every conversion between numbers and text inside the library
// uses it, whatever the machine's locale says.
#include <QChar>
#include <QString>

namespace pesagem {

struct FormatoNumerico {
    QChar separadorDecimal = '.';
    QChar separadorMilhar = ',';
};

FormatoNumerico formatoNumerico();
void definirFormatoNumerico(const FormatoNumerico& formato);
// "." as the decimal separator and "," as the thousands separator.
void ajustarFormatoNumerico();

// A decimal number in the library's format: optional sign, digits with at most one decimal
// separator, optional exponent; blanks allowed around it. No thousands separators.
double lerNumero(const QString& texto, bool* ok);

}  // namespace pesagem
