#include "formatos.h"

#include <QLocale>
#include <ctime>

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

// Without TZ the C library looks at /etc/localtime again at every local-time conversion: a file
// lookup for each timestamp the PostgreSQL driver reads, a quarter of a recording's CPU. Naming
// that same file keeps the system's zone and reads it once; a TZ already set is left alone.
void fixarFusoHorario() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

}  // namespace pesagem
