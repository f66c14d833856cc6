#pragma once
// Process-wide formats of the library: the short date format is set when the library loads.
#include <QDate>
#include <QString>

namespace pesagem {

QString formatoDataCurta();  // a QDate pattern, e.g. "dd/MM/yyyy"
void definirFormatoDataCurta(const QString& formato);
QString dataCurta(const QDate& data);

// Reads the system's time zone once for the whole process (see the definition).
void fixarFusoHorario();

}  // namespace pesagem
