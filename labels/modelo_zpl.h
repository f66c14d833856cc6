#pragma once
// Filling a ZPL template with plant data. Placeholders are looked for in the template only, never
// in the values put into it, and a value prints as its characters: inside a field's data its ZPL
// command characters and control bytes go in ^FH hex escapes, elsewhere they are dropped.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace pesagem {

// A label's text in pieces: the layout's own text, and plant data.
struct TrechoZpl {
    QString texto;
    bool dado;
};

// The pieces as the printer must get them, one text per piece: data inside a field's data in
// hex escapes (the ^FH they need goes into the piece that holds the field's ^FD), data elsewhere
// without ZPL's command characters and control bytes. Ordinary data is left as it is.
QStringList protegerZpl(const QList<TrechoZpl>& trechos);

// valores: each placeholder ("<<PESO>>", "<<UNICODE NOME>>") with its value, in the order of the
// query's columns. A placeholder found in the template with its exact case is filled wherever it
// appears, case ignored; the first of two equal placeholders wins; others stay as written.
QString preencherModeloZpl(const QString& modelo, const QList<QPair<QString, QString>>& valores);

}  // namespace pesagem
