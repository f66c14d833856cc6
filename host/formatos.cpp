#include "formatos.h"

#include <QLocale>

namespace pesagem {

namespace {
QString& formato() {
    static QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    return f;
}
}  // namespace

QString formatoDataCurta() { return formato(); }
void definirFormatoDataCurta(const QString& f) { formato() = f; }
QString dataCurta(const QDate& data) { return data.toString(formato()); }

}  // namespace pesagem
