#pragma once
// Oracle's text functions that the plant's SQL uses (TO_CHAR with number and date format models,
// RPAD, NVL), with Oracle's results. The format elements come from one table,
// sql/formato_oracle.txt, which the PostgreSQL functions read too.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace pesagem::db {

struct ElementoFormato {
    QString modelo;     // "numero" or "data"
    QString elemento;   // upper case
    QString tipo;       // kind of element (see the table)
    QString argumento;  // width of a date element; "nls" or "fixo" for group and decimal
};

// The table, longest elements first.
const QList<ElementoFormato>& elementosFormatoOracle();

// TO_CHAR(number, format[, 'NLS_NUMERIC_CHARACTERS=''dg''']). The number is decimal text
// ("-1234.5"). Empty optional = NULL. Throws pesagem::Erro for an unknown format element.
std::optional<QString> toCharNumero(const QString& numero, const QString& formato,
                                    const QString& nls = {});
// TO_CHAR(date, format).
std::optional<QString> toCharData(const QDateTime& data, const QString& formato);
// RPAD(text, size[, fill]): Oracle's empty text is NULL, and so is a size below 1.
std::optional<QString> rpad(const QString& texto, qint64 tamanho,
                            const QString& preenchimento = " ");

// The shortest decimal text that reads back as the same double ("0.1", "1234.5").
QString decimalDe(double valor);
// A date or date-time written as the databases keep it in text ("2024-03-05 14:30:00").
std::optional<QDateTime> lerDataTexto(const QString& texto);

// Statements that fill the database's copy of the table (telum.formato_oracle).
QStringList instrucoesFormatoOracle(const QString& tabela);

}  // namespace pesagem::db
