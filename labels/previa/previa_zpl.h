#pragma once
// A picture of what a ZPL label printer would print: text fields with their position, size and
// rotation, field blocks, boxes and lines, and Code 128, EAN-13 and QR bar codes (libzint), one
// printer dot per pixel. Commands it cannot draw are named, never silently dropped.
#include <QImage>
#include <QString>
#include <QStringList>

namespace pesagem {

struct PreviaZpl {
    QImage imagem;              // the labels one under the other, white with black print
    int etiquetas = 0;          // ^XA ... ^XZ formats drawn
    QStringList naoDesenhados;  // commands not drawn, each once, as written ("^FR", "~JA")
};

PreviaZpl desenharZpl(const QString& zpl);

// The picture with the list of what was not drawn under it.
QImage comLegenda(const PreviaZpl& previa, const QString& titulo);

}  // namespace pesagem
