#pragma once
// The rows the traceability operations read, as the plant database holds them for a day: the
// schedule (one row per lot), the classification (one row per side weighed) and the correlation
// (one row per lot). Columns the plant does not record are left out and go as the defaults.
#include <QDate>
#include <QString>

#include "conjunto_dados.h"

namespace pesagem::db {
class TDatabase;
}

namespace pesagem::programa {

TClientDataSet escalaDoDia(db::TDatabase& banco, const QDate& dia, int empresa);
// The invoice rows of the schedule: the plant database keeps no supplier invoices.
TClientDataSet notasFiscaisDoDia();
// lote: the lot's number, empty for every lot of the day.
TClientDataSet classificacaoDoDia(db::TDatabase& banco, const QDate& dia, const QString& lote);
// The sides weighed on the day with their carcass, one row per side (bar code requests).
TClientDataSet ladosPesadosDoDia(db::TDatabase& banco, const QDate& dia, const QString& lote);
TClientDataSet correlacaoDoDia(db::TDatabase& banco, const QDate& dia, const QString& lote);

}  // namespace pesagem::programa
