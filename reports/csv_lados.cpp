/*
 * Builds the CSV text of the sides in memory, then writes it to disk in one go through QSaveFile,
 * throwing when any step fails.
 */
#include "csv_lados.h"

#include <QRegularExpression>
#include <QSaveFile>

#include "erros.h"
#include "textos_relatorio.h"

namespace pesagem::relatorios {

namespace {

// Inner quotes are doubled before the field is wrapped: Lote "A" becomes "Lote ""A""".
QString campo(const QString& texto) {
    if (!texto.contains(QRegularExpression(QStringLiteral("[\",\r\n]")))) return texto;
    QString t = texto;
    return '"' + t.replace('"', QLatin1String("\"\"")) + '"';
}

// Grams at most, without trailing zeros: 120.5, not 120.500.
QString numeroCsv(double v) {
    QString t = QString::number(v, 'f', 3);
    while (t.endsWith('0')) t.chop(1);
    // The three decimals guarantee a point that stops the trimming, so 100.000 ends as 100 and
    // never as 1.
    if (t.endsWith('.')) t.chop(1);
    return t;
}

}  // namespace

QByteArray csvLados(const QList<LinhaLado>& lados) {
    QString t = QStringLiteral("data,lote,sequencia,lado,peso,classe,estacao,hora,estornado\r\n");
    for (const LinhaLado& l : lados) {
        // The order must match the header row above. An unknown weight stays blank, since 0 would
        // read as a weighing.
        const QStringList campos = {l.data.toString(Qt::ISODate),
                                    campo(l.lote),
                                    QString::number(l.sequencia),
                                    QString(l.banda),
                                    l.pesoConhecido ? numeroCsv(l.peso) : QString(),
                                    campo(l.classe),
                                    campo(l.estacao),
                                    l.hora.isValid() ? l.hora.toString("yyyy-MM-dd HH:mm:ss") : "",
                                    l.estornado ? "1" : "0"};
        t += campos.join(',') + "\r\n";
    }
    return t.toUtf8();
}

void gravarCsv(const QString& arquivo, const QList<LinhaLado>& lados) {
    // The target is replaced only by commit(), so a failed write leaves an earlier file as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(csvLados(lados)) < 0 || !f.commit())
        throw Erro(
            TextosRelatorio::tr("não foi possível gravar %1: %2").arg(arquivo, f.errorString()));
}

}  // namespace pesagem::relatorios
