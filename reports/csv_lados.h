#pragma once
// The weighed sides as a CSV file for the plant's spreadsheet or ERP: RFC 4180 (CRLF, fields
// quoted where they must be), UTF-8, a header row, a decimal point whatever the language.
#include <QList>
#include <QString>

#include "dados_relatorio.h"

namespace pesagem::relatorios {

QByteArray csvLados(const QList<LinhaLado>& lados);
// Written whole or not at all: a file that fails midway is removed. Throws pesagem::Erro.
void gravarCsv(const QString& arquivo, const QList<LinhaLado>& lados);

}  // namespace pesagem::relatorios
